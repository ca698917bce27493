<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AboutForm</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Made by</source>
        <translation>Авторы</translation>
    </message>
    <message>
        <source>the Hueloom developers</source>
        <translation>разработчики Hueloom</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Версия:</translation>
    </message>
    <message>
        <source>Libraries:</source>
        <translation>Библиотеки:</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>О Qt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>%1 is a multipurpose aid for texture modding of the game. It does the hard work for you and produces files that closely match the game&apos;s own. You may load data files or bitmaps to preview, export or generate certain data files.</source>
        <translation>%1 — универсальный помощник для моддинга текстур игры. Он берёт на себя тяжёлую работу и создаёт файлы, близкие к файлам самой игры. Вы можете загружать файлы данных или изображения, чтобы просматривать, экспортировать или создавать нужные файлы данных.</translation>
    </message>
    <message>
        <source>[(Color) Palette]: is a set of 256 colors the game uses to draw all the graphics on screen.</source>
        <translation>[Палитра (цветов)]: набор из 256 цветов, которыми игра рисует всю графику на экране.</translation>
    </message>
    <message>
        <source>[BigFade]: is a table of %1 bytes. Each byte points to a color index in the color palette. This file defines the terrain colors, from the lowest point (water) to the highest (cliffs). You may import a bitmap of 112 colors, of a resolution of %2x%3. %4 will generate a color palette from the imported image.</source>
        <translation>[BigFade]: таблица размером %1 байт. Каждый байт указывает на индекс цвета в палитре. Этот файл задаёт цвета местности — от самой низкой точки (вода) до самой высокой (скалы). Можно импортировать изображение из 112 цветов размером %2x%3. %4 создаст палитру по импортированному изображению.</translation>
    </message>
    <message>
        <source>[Fade]: is a table of %1 bytes. Each byte points to a color index in the color palette. This file is responsible for the distance fade in the world view and normal view. %2 will automatically generate a fade table for you based on the current color palette</source>
        <translation>[Fade]: таблица размером %1 байт. Каждый байт указывает на индекс цвета в палитре. Этот файл отвечает за затухание с расстоянием в обзоре мира и обычном виде. %2 автоматически создаст таблицу fade по текущей палитре</translation>
    </message>
    <message>
        <source>[Sky]: is a table of %1 bytes. Each byte points to a color index in the color palette. This file, shockingly, is the sky image. You may import a bitmap of 16 or less colors, of a resolution of %2x%3. %4 will generate a color palette from the imported image.</source>
        <translation>[Sky]: таблица размером %1 байт. Каждый байт указывает на индекс цвета в палитре. Этот файл, как ни странно, и есть изображение неба. Можно импортировать изображение не более чем из 16 цветов размером %2x%3. %4 создаст палитру по импортированному изображению.</translation>
    </message>
    <message>
        <source>[Alpha]: is a table of %1 bytes. Each byte points to a color index in the color palette. This file is responsible for the alpha effects, such as influence rings &amp; spells graphics. %2 will automatically generate an alpha table for you based on the current color palette. You may change some of the generation settings.</source>
        <translation>[Alpha]: таблица размером %1 байт. Каждый байт указывает на индекс цвета в палитре. Этот файл отвечает за альфа-эффекты, например кольца влияния и графику заклинаний. %2 автоматически создаст таблицу alpha по текущей палитре. Некоторые настройки создания можно изменить.</translation>
    </message>
    <message>
        <source>[Ghost]: is a table of %1 bytes. Each byte points to a color index in the color palette. This file is responsible for transparency. %2 will automatically generate a ghost table for you based on the current color palette. You may change some of the generation settings.</source>
        <translation>[Ghost]: таблица размером %1 байт. Каждый байт указывает на индекс цвета в палитре. Этот файл отвечает за прозрачность. %2 автоматически создаст таблицу ghost по текущей палитре. Некоторые настройки создания можно изменить.</translation>
    </message>
    <message>
        <source>[Cliff]: is a table of %1 bytes. Each byte points to a color index in the color palette. This file is responsible for terrain shading, such as damaged land and lava blending. %2 will automatically generate a cliff table for you based on the current color palette.</source>
        <translation>[Cliff]: таблица размером %1 байт. Каждый байт указывает на индекс цвета в палитре. Этот файл отвечает за затенение местности, например повреждённую землю и переходы лавы. %2 автоматически создаст таблицу cliff по текущей палитре.</translation>
    </message>
</context>
<context>
    <name>AlphaTab</name>
    <message>
        <source>Save RGB</source>
        <translation>Сохранить RGB</translation>
    </message>
    <message>
        <source>Load RGB</source>
        <translation>Загрузить RGB</translation>
    </message>
    <message>
        <source>Effect colours</source>
        <translation>Цвета эффектов</translation>
    </message>
    <message>
        <source>Game palette (pal0-*.dat)</source>
        <translation>Палитра игры (pal0-*.dat)</translation>
    </message>
    <message>
        <source>Generate Alpha</source>
        <translation>Создать Alpha</translation>
    </message>
    <message>
        <source>Generate Alpha ALL</source>
        <translation>Создать все Alpha</translation>
    </message>
    <message>
        <source>Bitmap Preview</source>
        <translation>Просмотр изображения</translation>
    </message>
    <message>
        <source>Alpha table (al0-*.dat)</source>
        <translation>Таблица alpha (al0-*.dat)</translation>
    </message>
    <message>
        <source>Export Alpha</source>
        <translation>Экспорт Alpha</translation>
    </message>
    <message>
        <source>Export Alpha ALL</source>
        <translation>Экспорт всех Alpha</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>List the files of input-files again</source>
        <translation>Заново перечислить файлы в input-files</translation>
    </message>
    <message>
        <source>Pick Effect Colour</source>
        <translation>Выбрать цвет эффекта</translation>
    </message>
    <message>
        <source>Column #%1</source>
        <translation>Столбец №%1</translation>
    </message>
    <message>
        <source>Save RGB Preset</source>
        <translation>Сохранить набор RGB</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Набор</translation>
    </message>
    <message>
        <source>Open RGB Preset</source>
        <translation>Открыть набор RGB</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Alpha</translation>
    </message>
    <message>
        <source>a colour preset (.rgb)</source>
        <translation>набор цветов (.rgb)</translation>
    </message>
    <message>
        <source>The Alpha tab takes only a colour preset (.rgb). Put the game&apos;s palette and alpha files (.dat) in input-files; they are listed at the next start.</source>
        <translation>Вкладка Alpha принимает только набор цветов (.rgb). Положите файлы палитры и alpha (.dat) игры в input-files; они появятся в списке при следующем запуске.</translation>
    </message>
    <message>
        <source>Only a colour preset (.rgb) can be dropped on the Alpha tab.</source>
        <translation>На вкладку Alpha можно перетащить только набор цветов (.rgb).</translation>
    </message>
</context>
<context>
    <name>AppearanceMenus</name>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Takes effect at the next start</source>
        <translation>Вступит в силу при следующем запуске</translation>
    </message>
    <message>
        <source>System (%1)</source>
        <translation>Системный (%1)</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Системная</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Светлая</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Тёмная</translation>
    </message>
</context>
<context>
    <name>BigFadeTab</name>
    <message>
        <source>Zoom</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Show Beach Start</source>
        <translation>Показать начало пляжа</translation>
    </message>
    <message>
        <source>Show Water Start</source>
        <translation>Показать начало воды</translation>
    </message>
    <message>
        <source>Colors Found: 0</source>
        <translation>Найдено цветов: 0</translation>
    </message>
    <message>
        <source>Load BigFade</source>
        <translation>Загрузить BigFade</translation>
    </message>
    <message>
        <source>Load BigFade Bitmap</source>
        <translation>Загрузить изображение BigFade</translation>
    </message>
    <message>
        <source>Add to Palette</source>
        <translation>Добавить в палитру</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>BigFade bitmap</source>
        <translation>Изображение BigFade</translation>
    </message>
    <message>
        <source>BigFade</source>
        <translation>BigFade</translation>
    </message>
    <message>
        <source>Open BigFade</source>
        <translation>Открыть BigFade</translation>
    </message>
    <message>
        <source>Open BigFade Bitmap</source>
        <translation>Открыть изображение BigFade</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Save BigFade Bitmap</source>
        <translation>Сохранить изображение BigFade</translation>
    </message>
    <message>
        <source>No BigFade bitmap loaded!</source>
        <translation>Изображение BigFade не загружено!</translation>
    </message>
    <message>
        <source>Generate BigFade</source>
        <translation>Создать BigFade</translation>
    </message>
    <message>
        <source>a BigFade file (.dat) or a BigFade bitmap</source>
        <translation>файл BigFade (.dat) или изображение BigFade</translation>
    </message>
    <message>
        <source>Only a BigFade file (.dat) or a BigFade bitmap can be dropped on the BigFade tab.</source>
        <translation>На вкладку BigFade можно перетащить только файл BigFade (.dat) или изображение BigFade.</translation>
    </message>
</context>
<context>
    <name>BitmapImportSteps</name>
    <message>
        <source>Colors: %1</source>
        <translation>Цветов: %1</translation>
    </message>
    <message>
        <source>Colors Found: 0</source>
        <translation>Найдено цветов: 0</translation>
    </message>
</context>
<context>
    <name>CliffTab</name>
    <message>
        <source>Regenerate Cliff</source>
        <translation>Пересоздать Cliff</translation>
    </message>
    <message>
        <source>Load Cliff</source>
        <translation>Загрузить Cliff</translation>
    </message>
    <message>
        <source>Load Cliff Bitmap</source>
        <translation>Загрузить изображение Cliff</translation>
    </message>
    <message>
        <source>Export Cliff</source>
        <translation>Экспорт Cliff</translation>
    </message>
    <message>
        <source>Current Cliff generation algorithm is suboptimal.</source>
        <translation>Текущий алгоритм создания Cliff не оптимален.</translation>
    </message>
    <message>
        <source>Compare with Palette</source>
        <translation>Сравнить с палитрой</translation>
    </message>
    <message>
        <source>The palette has changed since this cliff table was made; Regenerate Cliff brings it up to date.</source>
        <translation>Палитра изменилась после создания этой таблицы cliff; «Пересоздать Cliff» обновит её.</translation>
    </message>
    <message>
        <source>Open Cliff</source>
        <translation>Открыть Cliff</translation>
    </message>
    <message>
        <source>Cliff</source>
        <translation>Cliff</translation>
    </message>
    <message>
        <source>Open Cliff Bitmap</source>
        <translation>Открыть изображение Cliff</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Generate Cliff</source>
        <translation>Создать Cliff</translation>
    </message>
    <message>
        <source>a cliff file (.dat) or a cliff bitmap</source>
        <translation>файл cliff (.dat) или изображение cliff</translation>
    </message>
    <message>
        <source>Only a cliff file (.dat) or a cliff bitmap can be dropped on the Cliff tab.</source>
        <translation>На вкладку Cliff можно перетащить только файл cliff (.dat) или изображение cliff.</translation>
    </message>
</context>
<context>
    <name>ConvertWindow</name>
    <message>
        <source>8-bit BMP</source>
        <translation>8-битный BMP</translation>
    </message>
    <message>
        <source>8-bit PNG</source>
        <translation>8-битный PNG</translation>
    </message>
    <message>
        <source>Raw indices</source>
        <translation>Сырые индексы</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Floyd-Steinberg</source>
        <translation>Флойд — Стейнберг</translation>
    </message>
    <message>
        <source>Bayer 4 x 4</source>
        <translation>Байер 4 x 4</translation>
    </message>
    <message>
        <source>Bayer 8 x 8</source>
        <translation>Байер 8 x 8</translation>
    </message>
    <message>
        <source>Convert Pictures</source>
        <translation>Преобразовать изображения</translation>
    </message>
    <message>
        <source>Convert pictures into the palette</source>
        <translation>Преобразовать изображения в палитру</translation>
    </message>
    <message>
        <source>Remap indexed pictures to the palette</source>
        <translation>Перенести индексированные изображения на палитру</translation>
    </message>
    <message>
        <source>Add Pictures…</source>
        <translation>Добавить изображения…</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Очистить список</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Формат:</translation>
    </message>
    <message>
        <source>Nearest by RGB distance</source>
        <translation>Ближайший по расстоянию RGB</translation>
    </message>
    <message>
        <source>Nearest by CIEDE2000</source>
        <translation>Ближайший по CIEDE2000</translation>
    </message>
    <message>
        <source>Match:</source>
        <translation>Подбор:</translation>
    </message>
    <message>
        <source>Dither:</source>
        <translation>Дизеринг:</translation>
    </message>
    <message>
        <source>Strength:</source>
        <translation>Сила:</translation>
    </message>
    <message>
        <source>Keep out entries:</source>
        <translation>Исключить записи:</translation>
    </message>
    <message>
        <source>Transparent pixels become entry</source>
        <translation>Прозрачные пиксели становятся записью</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Преобразовать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Remap</source>
        <translation>Перенести</translation>
    </message>
    <message>
        <source>Add Pictures</source>
        <translation>Добавить изображения</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Изображения</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no entries: give indices and ranges such as 224-239,255.</source>
        <translation>«%1» не указывает записей: укажите индексы и диапазоны, например 224-239,255.</translation>
    </message>
    <message>
        <source>Every entry is kept out: nothing is left to put the pictures into.</source>
        <translation>Исключены все записи: не осталось, куда переносить изображения.</translation>
    </message>
    <message>
        <source>output-files already holds %1. Replace?</source>
        <translation>В output-files уже есть %1. Заменить?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>Cancelled after %1 of %2 pictures.</source>
        <translation>Отменено после %1 из %2 изображений.</translation>
    </message>
    <message>
        <source>Wrote %1 of %2 pictures into output-files%3.</source>
        <translation>Записано %1 из %2 изображений в output-files%3.</translation>
    </message>
    <message>
        <source>; the log names those that failed</source>
        <translation>; журнал называет неудавшиеся</translation>
    </message>
</context>
<context>
    <name>CoreTexts</name>
    <message>
        <source>%1: %2 cells, %3 % exact, ΔE2000 mean %4, max %5 at %6</source>
        <translation>%1: ячеек %2, точных %3 %, ΔE2000 в среднем %4, макс. %5: %6</translation>
    </message>
    <message>
        <source>%1: %2 cells, %3 % exact, ΔE2000 mean %4, max %5</source>
        <translation>%1: ячеек %2, точных %3 %, ΔE2000 в среднем %4, макс. %5</translation>
    </message>
    <message>
        <source>level %1, entry %2</source>
        <translation>уровень %1, запись %2</translation>
    </message>
    <message>
        <source>under entry %1, over entry %2, opacity %3 %</source>
        <translation>снизу запись %1, сверху запись %2, непрозрачность %3 %</translation>
    </message>
    <message>
        <source>level %1, column %2</source>
        <translation>уровень %1, столбец %2</translation>
    </message>
    <message>
        <source>effect colour #%1, level %2, entry %3</source>
        <translation>цвет эффекта №%1, уровень %2, запись %3</translation>
    </message>
    <message>
        <source>pixel (%1, %2)</source>
        <translation>пиксель (%1, %2)</translation>
    </message>
    <message>
        <source>Palette check: %1, every entry used by fade, ghost or cliff, %2 (ΔE2000 below %3).</source>
        <translation>Проверка палитры: %1, каждая запись используется в fade, ghost или cliff, %2 (ΔE2000 ниже %3).</translation>
    </message>
    <message>
        <source>Palette check: %1, %2 unused by fade, ghost and cliff, %3 (ΔE2000 below %4).</source>
        <translation>Проверка палитры: %1, не используется в fade, ghost и cliff: %2, %3 (ΔE2000 ниже %4).</translation>
    </message>
    <message>
        <source>no duplicate entries</source>
        <translation>повторяющихся записей нет</translation>
    </message>
    <message>
        <source>%1 duplicate entry</source>
        <translation>повторяющихся записей: %1</translation>
    </message>
    <message>
        <source>%1 duplicate entries</source>
        <translation>повторяющихся записей: %1</translation>
    </message>
    <message>
        <source>%1 entry</source>
        <translation>записей: %1</translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation>записей: %1</translation>
    </message>
    <message>
        <source>no near-duplicate pairs</source>
        <translation>почти одинаковых пар нет</translation>
    </message>
    <message>
        <source>%1 near-duplicate pair</source>
        <translation>почти одинаковых пар: %1</translation>
    </message>
    <message>
        <source>%1 near-duplicate pairs</source>
        <translation>почти одинаковых пар: %1</translation>
    </message>
    <message>
        <source>Bitmap contains too many colors! Max. amount of colors is %1! Found: %2</source>
        <translation>В изображении слишком много цветов! Допускается не более %1! Найдено: %2</translation>
    </message>
    <message>
        <source>Bitmap contains too many colors! Max. amount of colors is %1!</source>
        <translation>В изображении слишком много цветов! Допускается не более %1!</translation>
    </message>
    <message>
        <source>Invalid bitmap! Expected %1 colors!</source>
        <translation>Недопустимое изображение! Ожидалось цветов: %1!</translation>
    </message>
    <message>
        <source>Invalid bitmap! Width and height have to be %1x%2!</source>
        <translation>Недопустимое изображение! Ширина и высота должны быть %1x%2!</translation>
    </message>
    <message>
        <source>Invalid bitmap! Expected at least 1 to%1 colors!</source>
        <translation>Недопустимое изображение! Ожидалось от 1 до %1 цветов!</translation>
    </message>
    <message>
        <source>The sky bitmap uses way too few colors. I might freak out.</source>
        <translation>В изображении неба слишком мало цветов. Я могу не выдержать.</translation>
    </message>
    <message>
        <source>This sky bitmap doesn&apos;t use a full %1 color palette!</source>
        <translation>Это изображение неба использует не всю палитру из %1 цветов!</translation>
    </message>
    <message>
        <source>There are %1 more colors available. Filling remaining colors.</source>
        <translation>Свободно ещё цветов: %1. Оставшиеся цвета будут заполнены.</translation>
    </message>
    <message>
        <source>This is not a fatal error and you may continue.</source>
        <translation>Это не критическая ошибка, можно продолжать.</translation>
    </message>
    <message>
        <source>No BigFade bitmap loaded!</source>
        <translation>Изображение BigFade не загружено!</translation>
    </message>
    <message>
        <source>No Sky bitmap loaded!</source>
        <translation>Изображение Sky не загружено!</translation>
    </message>
    <message>
        <source>%1: not an image Hueloom can read (%2)</source>
        <translation>%1: это не изображение, которое Hueloom может прочитать (%2)</translation>
    </message>
    <message>
        <source>%1 of the %2 colours of the %3 are not in the palette: press Add to Palette first.</source>
        <translation>%1 из %2 цветов (%3) нет в палитре: сначала нажмите «Добавить в палитру».</translation>
    </message>
    <message>
        <source>%1 of the %2 colours of the %3 are not in the palette: the %4 was refused for its colour count (it needs %5), so Add to Palette cannot add them; load a bitmap it takes.</source>
        <translation>%1 из %2 цветов (%3) нет в палитре: %4 отклонено из-за числа цветов (нужно: %5), поэтому «Добавить в палитру» не может их добавить; загрузите подходящее изображение.</translation>
    </message>
    <message>
        <source>BigFade bitmap</source>
        <translation>изображение BigFade</translation>
    </message>
    <message>
        <source>sky bitmap</source>
        <translation>изображение Sky</translation>
    </message>
    <message>
        <source>exactly %1</source>
        <translation>ровно %1</translation>
    </message>
    <message>
        <source>at most %1</source>
        <translation>не более %1</translation>
    </message>
    <message>
        <source>Reduced from %1 to %2 colours: ΔE2000 mean %3, max %4</source>
        <translation>Уменьшено с %1 до %2 цветов: ΔE2000 в среднем %3, макс. %4</translation>
    </message>
    <message>
        <source>%1.dat: %2</source>
        <translation>%1.dat: %2</translation>
    </message>
    <message>
        <source>the palette comes from %1, which is %2 bytes long, not %3: it is not a game palette.</source>
        <translation>палитра взята из %1, размер которого %2 байт, а не %3: это не палитра игры.</translation>
    </message>
    <message>
        <source>the ghost table shown was made at opacity %1 %, the track bar stands at %2 %: the file is made at %3 %.</source>
        <translation>показанная таблица ghost создана при непрозрачности %1 %, ползунок стоит на %2 %: файл будет создан при %3 %.</translation>
    </message>
    <message>
        <source>the cliff table was made for another palette; Regenerate Cliff brings it up to date.</source>
        <translation>таблица cliff создана для другой палитры; «Пересоздать Cliff» обновит её.</translation>
    </message>
    <message>
        <source>The picture is %1 pixels: there is nothing to show.</source>
        <translation>Размер изображения — %1 пикселей: показывать нечего.</translation>
    </message>
    <message>
        <source>The picture is %1 pixels; the Look preview takes at most %2.</source>
        <translation>Размер изображения — %1 пикселей; просмотр принимает не более %2.</translation>
    </message>
    <message>
        <source>The picture laid over (%1) is larger than the scene (%2).</source>
        <translation>Наложенное изображение (%1) больше сцены (%2).</translation>
    </message>
    <message>
        <source>The picture laid over starts at %1,%2, outside the scene (%3).</source>
        <translation>Наложенное изображение начинается в %1,%2, вне сцены (%3).</translation>
    </message>
    <message>
        <source>The alpha disc&apos;s centre %1,%2 is outside the scene (%3).</source>
        <translation>Центр %1,%2 диска alpha находится вне сцены (%3).</translation>
    </message>
    <message>
        <source>The alpha effect needs a colour #1 to #16, a level 0 to 15 and a radius of at least 0.</source>
        <translation>Для эффекта alpha нужны цвет с №1 по №16, уровень от 0 до 15 и радиус не меньше 0.</translation>
    </message>
    <message>
        <source>The light needs a fade level 0 to 63.</source>
        <translation>Для света нужен уровень fade от 0 до 63.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>  stored:   %1</source>
        <translation>  хранится:   %1</translation>
    </message>
    <message>
        <source>byte %1 names no entry, drawn as entry 255 %2</source>
        <translation>байт %1 не указывает на запись, показан как запись 255 %2</translation>
    </message>
    <message>
        <source>byte %1 = entry %2 %3</source>
        <translation>байт %1 = запись %2 %3</translation>
    </message>
    <message>
        <source>byte %1 %2</source>
        <translation>байт %1 %2</translation>
    </message>
    <message>
        <source>  target:   none, the table is made from a bitmap</source>
        <translation>  цель:       нет, таблица сделана из изображения</translation>
    </message>
    <message>
        <source>  target:   %1</source>
        <translation>  цель:       %1</translation>
    </message>
    <message>
        <source>%1, shown as %2</source>
        <translation>%1, показан как %2</translation>
    </message>
    <message>
        <source>  search:   %1</source>
        <translation>  поиск:      %1</translation>
    </message>
    <message>
        <source>gives this byte</source>
        <translation>даёт этот байт</translation>
    </message>
    <message>
        <source>gives %1 %2, not this byte</source>
        <translation>даёт %1 %2, а не этот байт</translation>
    </message>
    <message>
        <source>  distance: %1</source>
        <translation>  расстояние: %1</translation>
    </message>
    <message>
        <source>squared %1, ΔE2000 %2</source>
        <translation>в квадрате %1, ΔE2000 %2</translation>
    </message>
</context>
<context>
    <name>DesignPage</name>
    <message>
        <source>nothing</source>
        <translation>ничего</translation>
    </message>
    <message>
        <source>Nothing can be dropped on this tab.</source>
        <translation>На эту вкладку ничего нельзя перетащить.</translation>
    </message>
</context>
<context>
    <name>FadeTab</name>
    <message>
        <source>Load Fade</source>
        <translation>Загрузить Fade</translation>
    </message>
    <message>
        <source>Export Fade</source>
        <translation>Экспорт Fade</translation>
    </message>
    <message>
        <source>Compare with Palette</source>
        <translation>Сравнить с палитрой</translation>
    </message>
    <message>
        <source>Open Fade</source>
        <translation>Открыть Fade</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>Fade</translation>
    </message>
    <message>
        <source>Save Fade Bitmap</source>
        <translation>Сохранить изображение Fade</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Generate Fade</source>
        <translation>Создать Fade</translation>
    </message>
    <message>
        <source>a fade file (.dat)</source>
        <translation>файл fade (.dat)</translation>
    </message>
    <message>
        <source>Only a fade file (.dat) can be dropped on the Fade tab.</source>
        <translation>На вкладку Fade можно перетащить только файл fade (.dat).</translation>
    </message>
</context>
<context>
    <name>GhostTab</name>
    <message>
        <source>Opacity: %1</source>
        <translation>Непрозрачность: %1</translation>
    </message>
    <message>
        <source>Load Ghost</source>
        <translation>Загрузить Ghost</translation>
    </message>
    <message>
        <source>Export Ghost</source>
        <translation>Экспорт Ghost</translation>
    </message>
    <message>
        <source>Update Preview</source>
        <translation>Обновить просмотр</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Непрозрачность</translation>
    </message>
    <message>
        <source>Compare with Palette</source>
        <translation>Сравнить с палитрой</translation>
    </message>
    <message>
        <source>The palette has changed since this ghost table was made.</source>
        <translation>Палитра изменилась после создания этой таблицы ghost.</translation>
    </message>
    <message>
        <source>The table is of opacity %1, the track bar says %2.</source>
        <translation>Непрозрачность таблицы — %1, а ползунок показывает %2.</translation>
    </message>
    <message>
        <source>Update Preview brings it up to date.</source>
        <translation>«Обновить просмотр» обновит её.</translation>
    </message>
    <message>
        <source>Open Ghost</source>
        <translation>Открыть Ghost</translation>
    </message>
    <message>
        <source>Ghost</source>
        <translation>Ghost</translation>
    </message>
    <message>
        <source>Save Ghost Bitmap</source>
        <translation>Сохранить изображение Ghost</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Generate Ghost</source>
        <translation>Создать Ghost</translation>
    </message>
    <message>
        <source>a ghost file (.dat)</source>
        <translation>файл ghost (.dat)</translation>
    </message>
    <message>
        <source>Only a ghost file (.dat) can be dropped on the Ghost tab.</source>
        <translation>На вкладку Ghost можно перетащить только файл ghost (.dat).</translation>
    </message>
</context>
<context>
    <name>LookWindow</name>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Не удалось записать %1: %2</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Export Picture</source>
        <translation>Экспорт изображения</translation>
    </message>
    <message>
        <source>Open Picture…</source>
        <translation>Открыть изображение…</translation>
    </message>
    <message>
        <source>Built-in Scene</source>
        <translation>Встроенная сцена</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Свет</translation>
    </message>
    <message>
        <source>Light through the fade table</source>
        <translation>Свет через таблицу fade</translation>
    </message>
    <message>
        <source>Fade level</source>
        <translation>Уровень fade</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Уровень %1</translation>
    </message>
    <message>
        <source>Ghost</source>
        <translation>Ghost</translation>
    </message>
    <message>
        <source>Lay a picture over through the ghost table</source>
        <translation>Наложить изображение через таблицу ghost</translation>
    </message>
    <message>
        <source>Open Shape…</source>
        <translation>Открыть фигуру…</translation>
    </message>
    <message>
        <source>Built-in Shape</source>
        <translation>Встроенная фигура</translation>
    </message>
    <message>
        <source>Shape left</source>
        <translation>Фигура слева</translation>
    </message>
    <message>
        <source>Shape top</source>
        <translation>Фигура сверху</translation>
    </message>
    <message>
        <source>Top left (drag):</source>
        <translation>Левый верхний угол (перетащить):</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Alpha</translation>
    </message>
    <message>
        <source>An effect disc through the alpha table</source>
        <translation>Диск эффекта через таблицу alpha</translation>
    </message>
    <message>
        <source>Effect colour</source>
        <translation>Цвет эффекта</translation>
    </message>
    <message>
        <source>Effect colour:</source>
        <translation>Цвет эффекта:</translation>
    </message>
    <message>
        <source>Effect level</source>
        <translation>Уровень эффекта</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Уровень:</translation>
    </message>
    <message>
        <source>Disc radius</source>
        <translation>Радиус диска</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Радиус:</translation>
    </message>
    <message>
        <source>Disc centre x</source>
        <translation>Центр диска x</translation>
    </message>
    <message>
        <source>Disc centre y</source>
        <translation>Центр диска y</translation>
    </message>
    <message>
        <source>Centre (mouse):</source>
        <translation>Центр (мышь):</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Ghost table built at opacity %1%.</source>
        <translation>Таблица ghost построена при непрозрачности %1%.</translation>
    </message>
    <message>
        <source>x %1, y %2: index %3</source>
        <translation>x %1, y %2: индекс %3</translation>
    </message>
    <message>
        <source>, lit at %1: %2</source>
        <translation>, освещение %1: %2</translation>
    </message>
    <message>
        <source>, ghost: %1</source>
        <translation>, ghost: %1</translation>
    </message>
    <message>
        <source>, alpha #%1 level %2: %3</source>
        <translation>, альфа №%1 уровень %2: %3</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Открыть изображение</translation>
    </message>
    <message>
        <source>Open Shape</source>
        <translation>Открыть фигуру</translation>
    </message>
    <message>
        <source>Convert Pictures…</source>
        <translation>Преобразовать изображения…</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Palette</source>
        <translation>Палитра</translation>
    </message>
    <message>
        <source>BigFade</source>
        <translation>BigFade</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>Fade</translation>
    </message>
    <message>
        <source>Sky</source>
        <translation>Sky</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Alpha</translation>
    </message>
    <message>
        <source>Ghost</source>
        <translation>Ghost</translation>
    </message>
    <message>
        <source>Cliff</source>
        <translation>Cliff</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Look…</source>
        <translation>Просмотр…</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Проект</translation>
    </message>
    <message>
        <source>Open or save the project</source>
        <translation>Открыть или сохранить проект</translation>
    </message>
    <message>
        <source>Lo&amp;g</source>
        <translation>&amp;Журнал</translation>
    </message>
    <message>
        <source>Show or hide the log</source>
        <translation>Показать или скрыть журнал</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Отменить: %1</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Нечего отменять</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Повторить: %1</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Нечего повторять</translation>
    </message>
    <message>
        <source>%1 is a folder. The %2 tab takes %3.</source>
        <translation>%1 — это папка. Вкладка %2 принимает %3.</translation>
    </message>
    <message>
        <source>Drop %1</source>
        <translation>Перетащить %1</translation>
    </message>
    <message>
        <source>Convert Pictures…</source>
        <translation>Преобразовать…</translation>
    </message>
    <message>
        <source>Remap Pictures…</source>
        <translation>Перенести изображения…</translation>
    </message>
    <message>
        <source>Moves indexed pictures made for another palette (their own colour table) to this one</source>
        <translation>Переносит на эту палитру индексированные изображения, сделанные для другой (со своей таблицей цветов)</translation>
    </message>
</context>
<context>
    <name>PaletteEditor</name>
    <message>
        <source>%1 %2 pixels</source>
        <translation>%1: пикселей %2</translation>
    </message>
    <message>
        <source>%1 %2 cells</source>
        <translation>%1: ячеек %2</translation>
    </message>
    <message>
        <source>Edit Entries</source>
        <translation>Правка записей</translation>
    </message>
    <message>
        <source>Mark unused entries</source>
        <translation>Отметить неиспользуемые</translation>
    </message>
    <message>
        <source>Tint %</source>
        <translation>Тон %</translation>
    </message>
    <message>
        <source>Hue °</source>
        <translation>Оттенок °</translation>
    </message>
    <message>
        <source>Sat. ±</source>
        <translation>Нас. ±</translation>
    </message>
    <message>
        <source>Light ±</source>
        <translation>Ярк. ±</translation>
    </message>
    <message>
        <source>Edit Entry…</source>
        <translation>Изменить запись…</translation>
    </message>
    <message>
        <source>Gradient in RGB</source>
        <translation>Градиент в RGB</translation>
    </message>
    <message>
        <source>Gradient in CIE Lab</source>
        <translation>Градиент в CIE Lab</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Обратить порядок</translation>
    </message>
    <message>
        <source>Mark for Swap</source>
        <translation>Отметить для обмена</translation>
    </message>
    <message>
        <source>Swap with Marked Range</source>
        <translation>Обменять с отмеченным диапазоном</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Tint Towards…</source>
        <translation>Тонировать к…</translation>
    </message>
    <message>
        <source>Shift Hue, Saturation, Lightness</source>
        <translation>Сдвинуть оттенок, насыщенность, яркость</translation>
    </message>
    <message>
        <source>Greyscale</source>
        <translation>Оттенки серого</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Инвертировать</translation>
    </message>
    <message>
        <source>The clipboard holds no colours, one #RRGGBB a line: %1</source>
        <translation>В буфере обмена нет цветов, по одному #RRGGBB в строке: %1</translation>
    </message>
    <message>
        <source>Swap with Marked %1</source>
        <translation>Обменять с отмеченным %1</translation>
    </message>
    <message>
        <source>Entries %1 selected. </source>
        <translation>Выбраны записи %1. </translation>
    </message>
    <message>
        <source>%1Entry %2 is used by %3.</source>
        <translation>%1Запись %2 используется: %3.</translation>
    </message>
    <message>
        <source>Click an entry to select it, Shift+click or drag for a range.</source>
        <translation>Щёлкните запись, чтобы выбрать её; Shift+щелчок или перетаскивание — для диапазона.</translation>
    </message>
</context>
<context>
    <name>PaletteGrid</name>
    <message>
        <source>Palette</source>
        <translation>Палитра</translation>
    </message>
</context>
<context>
    <name>PaletteTab</name>
    <message>
        <source>%1 is %2 bytes long, not %3: it replaced %4 of the %5 palette entries and is not a game palette.</source>
        <translation>Размер %1 — %2 байт, а не %3: файл заменил %4 из %5 записей палитры и не является палитрой игры.</translation>
    </message>
    <message>
        <source>Load Palette</source>
        <translation>Загрузить палитру</translation>
    </message>
    <message>
        <source>Generate Palette</source>
        <translation>Создать палитру</translation>
    </message>
    <message>
        <source>Export Palette</source>
        <translation>Экспорт палитры</translation>
    </message>
    <message>
        <source>Generate BigFade</source>
        <translation>Создать BigFade</translation>
    </message>
    <message>
        <source>Generate Fade</source>
        <translation>Создать Fade</translation>
    </message>
    <message>
        <source>Generate Sky</source>
        <translation>Создать Sky</translation>
    </message>
    <message>
        <source>Generate Alpha</source>
        <translation>Создать Alpha</translation>
    </message>
    <message>
        <source>Generate Ghost</source>
        <translation>Создать Ghost</translation>
    </message>
    <message>
        <source>Generate Cliff</source>
        <translation>Создать Cliff</translation>
    </message>
    <message>
        <source>Generate everything</source>
        <translation>Создать всё</translation>
    </message>
    <message>
        <source>=&gt; index (a-z, 0-9)</source>
        <translation>=&gt; индекс (a-z, 0-9)</translation>
    </message>
    <message>
        <source>Index (a-z, 0-9)</source>
        <translation>Индекс (a-z, 0-9)</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Отчёт о качестве</translation>
    </message>
    <message>
        <source>Open Palette</source>
        <translation>Открыть палитру</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Палитра</translation>
    </message>
    <message>
        <source>Save Palette</source>
        <translation>Сохранить палитру</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Данные</translation>
    </message>
    <message>
        <source>These files of index %1 would not be what you want:

%2

Generate them anyway?</source>
        <translation>Эти файлы индекса %1 получатся не такими, как нужно:

%2

Всё равно создать их?</translation>
    </message>
    <message>
        <source>Generate anyway</source>
        <translation>Всё равно создать</translation>
    </message>
    <message>
        <source>%1 of these files are in %2 already: %3. Replace them?</source>
        <translation>%1 из этих файлов уже есть в %2: %3. Заменить их?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>Export Palette As…</source>
        <translation>Экспорт палитры как…</translation>
    </message>
    <message>
        <source>Load a palette…</source>
        <translation>Загрузить палитру…</translation>
    </message>
    <message>
        <source>Start from a sample palette</source>
        <translation>Начать с примера палитры</translation>
    </message>
    <message>
        <source>Export Palette As</source>
        <translation>Экспорт палитры как</translation>
    </message>
    <message>
        <source>Which kind of %1 file is %2 to be?</source>
        <translation>Каким видом файла %1 должен быть %2?</translation>
    </message>
    <message>
        <source>Every byte of %1 is 63 at most, so it was read as a 6-bit VGA palette with each level x 255 / 63 (0 to 255). Read each level x 4 (0 to 252) instead?</source>
        <translation>Каждый байт %1 не больше 63, поэтому файл прочитан как 6-битная палитра VGA, каждый уровень x 255 / 63 (от 0 до 255). Прочитать вместо этого каждый уровень x 4 (от 0 до 252)?</translation>
    </message>
    <message>
        <source>Read x 4</source>
        <translation>Прочитать x 4</translation>
    </message>
    <message>
        <source>%1: its extension names no kind of palette; end the name in one of %2.</source>
        <translation>%1: расширение не указывает вид палитры; закончите имя одним из %2.</translation>
    </message>
    <message>
        <source>Start from a Sample Palette</source>
        <translation>Начать с примера палитры</translation>
    </message>
    <message>
        <source>Generate everything writes only files of their own inside %1, but here:

%2

Write through them, replacing what they lead to?</source>
        <translation>«Создать всё» записывает в %1 только собственные файлы, но здесь:

%2

Записать через них, заменив то, на что они указывают?</translation>
    </message>
    <message>
        <source>Follow links</source>
        <translation>Следовать по ссылкам</translation>
    </message>
    <message>
        <source>a palette file (%1)</source>
        <translation>файл палитры (%1)</translation>
    </message>
    <message>
        <source>; nothing was written.</source>
        <translation>; ничего не записано.</translation>
    </message>
</context>
<context>
    <name>ReductionPanel</name>
    <message>
        <source>Save Reduced Bitmap</source>
        <translation>Сохранить уменьшенное изображение</translation>
    </message>
    <message>
        <source>Reduce to %1 colours</source>
        <translation>Уменьшить до %1 цветов</translation>
    </message>
    <message>
        <source>Cannot reduce the picture: %1</source>
        <translation>Не удаётся уменьшить изображение: %1</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>  reduced:  %1 became %2</source>
        <translation>  уменьшено:  %1 стал %2</translation>
    </message>
    <message>
        <source>Dithering of the next reduction, 0 to 1</source>
        <translation>Дизеринг при следующем уменьшении, от 0 до 1</translation>
    </message>
    <message>
        <source>Dither the next reduction, from 0 (none) to 1: smoother gradients, but flat areas get grain</source>
        <translation>Дизеринг при следующем уменьшении, от 0 (нет) до 1: плавнее градиенты, но на ровных участках появляется зерно</translation>
    </message>
    <message>
        <source>Dither </source>
        <translation>Дизеринг </translation>
    </message>
    <message>
        <source>No dither</source>
        <translation>Без дизеринга</translation>
    </message>
</context>
<context>
    <name>SkyTab</name>
    <message>
        <source>Colors Found: 0</source>
        <translation>Найдено цветов: 0</translation>
    </message>
    <message>
        <source>Load Sky</source>
        <translation>Загрузить Sky</translation>
    </message>
    <message>
        <source>Load Sky Bitmap</source>
        <translation>Загрузить изображение Sky</translation>
    </message>
    <message>
        <source>Add to Palette</source>
        <translation>Добавить в палитру</translation>
    </message>
    <message>
        <source>Export Sky</source>
        <translation>Экспорт Sky</translation>
    </message>
    <message>
        <source>Sky</source>
        <translation>Sky</translation>
    </message>
    <message>
        <source>Open Sky</source>
        <translation>Открыть Sky</translation>
    </message>
    <message>
        <source>Open Sky Bitmap</source>
        <translation>Открыть изображение Sky</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Save Sky Bitmap</source>
        <translation>Сохранить изображение Sky</translation>
    </message>
    <message>
        <source>No Sky bitmap loaded!</source>
        <translation>Изображение Sky не загружено!</translation>
    </message>
    <message>
        <source>Generate Sky</source>
        <translation>Создать Sky</translation>
    </message>
    <message>
        <source>a sky file (.dat) or a sky bitmap</source>
        <translation>файл sky (.dat) или изображение sky</translation>
    </message>
    <message>
        <source>Only a sky file (.dat) or a sky bitmap can be dropped on the Sky tab.</source>
        <translation>На вкладку Sky можно перетащить только файл sky (.dat) или изображение sky.</translation>
    </message>
</context>
<context>
    <name>Swatch</name>
    <message>
        <source>Effect colour #%1: %2, %3, %4</source>
        <translation>Цвет эффекта №%1: %2, %3, %4</translation>
    </message>
</context>
<context>
    <name>TableAnalysis</name>
    <message>
        <source>%1 compared with the palette</source>
        <translation>%1 в сравнении с палитрой</translation>
    </message>
    <message>
        <source>none of %1-%2 holds this colour; Generate %3 writes %4</source>
        <translation>ни одна из записей %1-%2 не содержит этот цвет; «Создать %3» запишет %4</translation>
    </message>
    <message>
        <source>none of %1-%2 holds this colour; Generate %3 writes byte %4</source>
        <translation>ни одна из записей %1-%2 не содержит этот цвет; «Создать %3» запишет байт %4</translation>
    </message>
    <message>
        <source>%1, which Generate %2 writes</source>
        <translation>%1, которую запишет «Создать %2»</translation>
    </message>
    <message>
        <source>%1, which Generate %2 writes as byte %3</source>
        <translation>%1, которую «Создать %2» запишет как байт %3</translation>
    </message>
    <message>
        <source>%1 bitmap, %2</source>
        <translation>изображение %1, %2</translation>
    </message>
    <message>
        <source>  colour:   %1</source>
        <translation>  цвет:       %1</translation>
    </message>
    <message>
        <source>  entry:    %1</source>
        <translation>  запись:     %1</translation>
    </message>
</context>
<context>
    <name>WindowProject</name>
    <message>
        <source>Hueloom project</source>
        <translation>Проект Hueloom</translation>
    </message>
    <message>
        <source>Open Project…</source>
        <translation>Открыть проект…</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Сохранить проект</translation>
    </message>
    <message>
        <source>Save Project As…</source>
        <translation>Сохранить проект как…</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>без названия</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Открыть проект</translation>
    </message>
    <message>
        <source>Saving the project replaces files it did not write: %1. Replace them?</source>
        <translation>Сохранение проекта заменит файлы, которые он не записывал: %1. Заменить их?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>The untitled work</source>
        <translation>Безымянная работа</translation>
    </message>
    <message>
        <source>%1 has unsaved changes. Save them before closing?</source>
        <translation>В %1 есть несохранённые изменения. Сохранить их перед закрытием?</translation>
    </message>
    <message>
        <source>%1 has unsaved changes. Save them before opening another project?</source>
        <translation>В %1 есть несохранённые изменения. Сохранить их перед открытием другого проекта?</translation>
    </message>
    <message>
        <source>%1 has unsaved changes. Save them before starting a new project?</source>
        <translation>В %1 есть несохранённые изменения. Сохранить их перед созданием нового проекта?</translation>
    </message>
    <message>
        <source>%1 has unsaved changes. Save them before closing the project?</source>
        <translation>В %1 есть несохранённые изменения. Сохранить их перед закрытием проекта?</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Новый проект</translation>
    </message>
    <message>
        <source>Close Project</source>
        <translation>Закрыть проект</translation>
    </message>
    <message>
        <source>%1 is no longer there; it leaves the recent projects.</source>
        <translation>%1 больше нет; он удаляется из недавних проектов.</translation>
    </message>
    <message>
        <source>Clear Recent Projects</source>
        <translation>Очистить недавние проекты</translation>
    </message>
</context>
</TS>
