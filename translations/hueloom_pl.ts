<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AboutForm</name>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Made by</source>
        <translation>Autorzy</translation>
    </message>
    <message>
        <source>the Hueloom developers</source>
        <translation>twórcy Hueloom</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Wersja:</translation>
    </message>
    <message>
        <source>Libraries:</source>
        <translation>Biblioteki:</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>O Qt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>%1 is a multipurpose aid for texture modding of the game. It does the hard work for you and produces files that closely match the game&apos;s own. You may load data files or bitmaps to preview, export or generate certain data files.</source>
        <translation>%1 to wszechstronne narzędzie do modowania tekstur gry. Wykonuje za Ciebie ciężką pracę i tworzy pliki bardzo zbliżone do plików samej gry. Możesz wczytywać pliki danych lub bitmapy, aby podglądać, eksportować lub generować określone pliki danych.</translation>
    </message>
    <message>
        <source>[(Color) Palette]: is a set of 256 colors the game uses to draw all the graphics on screen.</source>
        <translation>[Paleta (kolorów)]: zestaw 256 kolorów, którymi gra rysuje całą grafikę na ekranie.</translation>
    </message>
    <message>
        <source>[BigFade]: is a table of %1 bytes. Each byte points to a color index in the color palette. This file defines the terrain colors, from the lowest point (water) to the highest (cliffs). You may import a bitmap of 112 colors, of a resolution of %2x%3. %4 will generate a color palette from the imported image.</source>
        <translation>[BigFade]: tabela o rozmiarze %1 bajtów. Każdy bajt wskazuje indeks koloru w palecie. Ten plik określa kolory terenu, od najniższego punktu (woda) do najwyższego (klify). Możesz zaimportować bitmapę o 112 kolorach w rozdzielczości %2x%3. %4 wygeneruje paletę kolorów z zaimportowanego obrazu.</translation>
    </message>
    <message>
        <source>[Fade]: is a table of %1 bytes. Each byte points to a color index in the color palette. This file is responsible for the distance fade in the world view and normal view. %2 will automatically generate a fade table for you based on the current color palette</source>
        <translation>[Fade]: tabela o rozmiarze %1 bajtów. Każdy bajt wskazuje indeks koloru w palecie. Ten plik odpowiada za zanikanie z odległością w widoku świata i widoku zwykłym. %2 automatycznie wygeneruje tabelę fade na podstawie bieżącej palety</translation>
    </message>
    <message>
        <source>[Sky]: is a table of %1 bytes. Each byte points to a color index in the color palette. This file, shockingly, is the sky image. You may import a bitmap of 16 or less colors, of a resolution of %2x%3. %4 will generate a color palette from the imported image.</source>
        <translation>[Sky]: tabela o rozmiarze %1 bajtów. Każdy bajt wskazuje indeks koloru w palecie. Ten plik, o dziwo, jest obrazem nieba. Możesz zaimportować bitmapę o najwyżej 16 kolorach w rozdzielczości %2x%3. %4 wygeneruje paletę kolorów z zaimportowanego obrazu.</translation>
    </message>
    <message>
        <source>[Alpha]: is a table of %1 bytes. Each byte points to a color index in the color palette. This file is responsible for the alpha effects, such as influence rings &amp; spells graphics. %2 will automatically generate an alpha table for you based on the current color palette. You may change some of the generation settings.</source>
        <translation>[Alpha]: tabela o rozmiarze %1 bajtów. Każdy bajt wskazuje indeks koloru w palecie. Ten plik odpowiada za efekty alpha, takie jak pierścienie wpływu i grafika czarów. %2 automatycznie wygeneruje tabelę alpha na podstawie bieżącej palety. Niektóre ustawienia generowania możesz zmienić.</translation>
    </message>
    <message>
        <source>[Ghost]: is a table of %1 bytes. Each byte points to a color index in the color palette. This file is responsible for transparency. %2 will automatically generate a ghost table for you based on the current color palette. You may change some of the generation settings.</source>
        <translation>[Ghost]: tabela o rozmiarze %1 bajtów. Każdy bajt wskazuje indeks koloru w palecie. Ten plik odpowiada za przezroczystość. %2 automatycznie wygeneruje tabelę ghost na podstawie bieżącej palety. Niektóre ustawienia generowania możesz zmienić.</translation>
    </message>
    <message>
        <source>[Cliff]: is a table of %1 bytes. Each byte points to a color index in the color palette. This file is responsible for terrain shading, such as damaged land and lava blending. %2 will automatically generate a cliff table for you based on the current color palette.</source>
        <translation>[Cliff]: tabela o rozmiarze %1 bajtów. Każdy bajt wskazuje indeks koloru w palecie. Ten plik odpowiada za cieniowanie terenu, np. zniszczoną ziemię i przejścia lawy. %2 automatycznie wygeneruje tabelę cliff na podstawie bieżącej palety.</translation>
    </message>
</context>
<context>
    <name>AlphaTab</name>
    <message>
        <source>Save RGB</source>
        <translation>Zapisz RGB</translation>
    </message>
    <message>
        <source>Load RGB</source>
        <translation>Wczytaj RGB</translation>
    </message>
    <message>
        <source>Effect colours</source>
        <translation>Kolory efektów</translation>
    </message>
    <message>
        <source>Game palette (pal0-*.dat)</source>
        <translation>Paleta gry (pal0-*.dat)</translation>
    </message>
    <message>
        <source>Generate Alpha</source>
        <translation>Generuj Alpha</translation>
    </message>
    <message>
        <source>Generate Alpha ALL</source>
        <translation>Generuj wszystkie Alpha</translation>
    </message>
    <message>
        <source>Bitmap Preview</source>
        <translation>Podgląd bitmapy</translation>
    </message>
    <message>
        <source>Alpha table (al0-*.dat)</source>
        <translation>Tabela alpha (al0-*.dat)</translation>
    </message>
    <message>
        <source>Export Alpha</source>
        <translation>Eksportuj Alpha</translation>
    </message>
    <message>
        <source>Export Alpha ALL</source>
        <translation>Eksportuj wszystkie Alpha</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>List the files of input-files again</source>
        <translation>Ponownie wylistuj pliki z input-files</translation>
    </message>
    <message>
        <source>Pick Effect Colour</source>
        <translation>Wybierz kolor efektu</translation>
    </message>
    <message>
        <source>Column #%1</source>
        <translation>Kolumna nr %1</translation>
    </message>
    <message>
        <source>Save RGB Preset</source>
        <translation>Zapisz zestaw RGB</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Zestaw</translation>
    </message>
    <message>
        <source>Open RGB Preset</source>
        <translation>Otwórz zestaw RGB</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Alpha</translation>
    </message>
    <message>
        <source>a colour preset (.rgb)</source>
        <translation>zestaw kolorów (.rgb)</translation>
    </message>
    <message>
        <source>The Alpha tab takes only a colour preset (.rgb). Put the game&apos;s palette and alpha files (.dat) in input-files; they are listed at the next start.</source>
        <translation>Karta Alpha przyjmuje tylko zestaw kolorów (.rgb). Umieść pliki palety i alpha (.dat) gry w input-files; zostaną wylistowane przy następnym uruchomieniu.</translation>
    </message>
    <message>
        <source>Only a colour preset (.rgb) can be dropped on the Alpha tab.</source>
        <translation>Na kartę Alpha można upuścić tylko zestaw kolorów (.rgb).</translation>
    </message>
</context>
<context>
    <name>AppearanceMenus</name>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Takes effect at the next start</source>
        <translation>Obowiązuje od następnego uruchomienia</translation>
    </message>
    <message>
        <source>System (%1)</source>
        <translation>Systemowy (%1)</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Motyw</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systemowy</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Jasny</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Ciemny</translation>
    </message>
</context>
<context>
    <name>BigFadeTab</name>
    <message>
        <source>Zoom</source>
        <translation>Powiększenie</translation>
    </message>
    <message>
        <source>Show Beach Start</source>
        <translation>Pokaż początek plaży</translation>
    </message>
    <message>
        <source>Show Water Start</source>
        <translation>Pokaż początek wody</translation>
    </message>
    <message>
        <source>Colors Found: 0</source>
        <translation>Znalezione kolory: 0</translation>
    </message>
    <message>
        <source>Load BigFade</source>
        <translation>Wczytaj BigFade</translation>
    </message>
    <message>
        <source>Load BigFade Bitmap</source>
        <translation>Wczytaj bitmapę BigFade</translation>
    </message>
    <message>
        <source>Add to Palette</source>
        <translation>Dodaj do palety</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>BigFade bitmap</source>
        <translation>Bitmapa BigFade</translation>
    </message>
    <message>
        <source>BigFade</source>
        <translation>BigFade</translation>
    </message>
    <message>
        <source>Open BigFade</source>
        <translation>Otwórz BigFade</translation>
    </message>
    <message>
        <source>Open BigFade Bitmap</source>
        <translation>Otwórz bitmapę BigFade</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>Bitmapa</translation>
    </message>
    <message>
        <source>Save BigFade Bitmap</source>
        <translation>Zapisz bitmapę BigFade</translation>
    </message>
    <message>
        <source>No BigFade bitmap loaded!</source>
        <translation>Nie wczytano bitmapy BigFade!</translation>
    </message>
    <message>
        <source>Generate BigFade</source>
        <translation>Generuj BigFade</translation>
    </message>
    <message>
        <source>a BigFade file (.dat) or a BigFade bitmap</source>
        <translation>plik BigFade (.dat) lub bitmapę BigFade</translation>
    </message>
    <message>
        <source>Only a BigFade file (.dat) or a BigFade bitmap can be dropped on the BigFade tab.</source>
        <translation>Na kartę BigFade można upuścić tylko plik BigFade (.dat) lub bitmapę BigFade.</translation>
    </message>
</context>
<context>
    <name>BitmapImportSteps</name>
    <message>
        <source>Colors: %1</source>
        <translation>Kolory: %1</translation>
    </message>
    <message>
        <source>Colors Found: 0</source>
        <translation>Znalezione kolory: 0</translation>
    </message>
</context>
<context>
    <name>CliffTab</name>
    <message>
        <source>Regenerate Cliff</source>
        <translation>Wygeneruj Cliff ponownie</translation>
    </message>
    <message>
        <source>Load Cliff</source>
        <translation>Wczytaj Cliff</translation>
    </message>
    <message>
        <source>Load Cliff Bitmap</source>
        <translation>Wczytaj bitmapę Cliff</translation>
    </message>
    <message>
        <source>Export Cliff</source>
        <translation>Eksportuj Cliff</translation>
    </message>
    <message>
        <source>Current Cliff generation algorithm is suboptimal.</source>
        <translation>Obecny algorytm generowania Cliff nie jest optymalny.</translation>
    </message>
    <message>
        <source>Compare with Palette</source>
        <translation>Porównaj z paletą</translation>
    </message>
    <message>
        <source>The palette has changed since this cliff table was made; Regenerate Cliff brings it up to date.</source>
        <translation>Paleta zmieniła się od utworzenia tej tabeli cliff; „Wygeneruj Cliff ponownie” ją zaktualizuje.</translation>
    </message>
    <message>
        <source>Open Cliff</source>
        <translation>Otwórz Cliff</translation>
    </message>
    <message>
        <source>Cliff</source>
        <translation>Cliff</translation>
    </message>
    <message>
        <source>Open Cliff Bitmap</source>
        <translation>Otwórz bitmapę Cliff</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>Bitmapa</translation>
    </message>
    <message>
        <source>Generate Cliff</source>
        <translation>Generuj Cliff</translation>
    </message>
    <message>
        <source>a cliff file (.dat) or a cliff bitmap</source>
        <translation>plik cliff (.dat) lub bitmapę cliff</translation>
    </message>
    <message>
        <source>Only a cliff file (.dat) or a cliff bitmap can be dropped on the Cliff tab.</source>
        <translation>Na kartę Cliff można upuścić tylko plik cliff (.dat) lub bitmapę cliff.</translation>
    </message>
</context>
<context>
    <name>ConvertWindow</name>
    <message>
        <source>8-bit BMP</source>
        <translation>BMP 8-bitowy</translation>
    </message>
    <message>
        <source>8-bit PNG</source>
        <translation>PNG 8-bitowy</translation>
    </message>
    <message>
        <source>Raw indices</source>
        <translation>Surowe indeksy</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Floyd-Steinberg</source>
        <translation>Floyd-Steinberg</translation>
    </message>
    <message>
        <source>Bayer 4 x 4</source>
        <translation>Bayer 4 x 4</translation>
    </message>
    <message>
        <source>Bayer 8 x 8</source>
        <translation>Bayer 8 x 8</translation>
    </message>
    <message>
        <source>Convert Pictures</source>
        <translation>Konwertuj obrazy</translation>
    </message>
    <message>
        <source>Convert pictures into the palette</source>
        <translation>Konwertuj obrazy do palety</translation>
    </message>
    <message>
        <source>Remap indexed pictures to the palette</source>
        <translation>Przemapuj obrazy indeksowane na paletę</translation>
    </message>
    <message>
        <source>Add Pictures…</source>
        <translation>Dodaj obrazy…</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Wyczyść listę</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Nearest by RGB distance</source>
        <translation>Najbliższy wg odległości RGB</translation>
    </message>
    <message>
        <source>Nearest by CIEDE2000</source>
        <translation>Najbliższy wg CIEDE2000</translation>
    </message>
    <message>
        <source>Match:</source>
        <translation>Dopasowanie:</translation>
    </message>
    <message>
        <source>Dither:</source>
        <translation>Dithering:</translation>
    </message>
    <message>
        <source>Strength:</source>
        <translation>Siła:</translation>
    </message>
    <message>
        <source>Keep out entries:</source>
        <translation>Pomiń pozycje:</translation>
    </message>
    <message>
        <source>Transparent pixels become entry</source>
        <translation>Przezroczyste piksele stają się pozycją</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Konwertuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Remap</source>
        <translation>Przemapuj</translation>
    </message>
    <message>
        <source>Add Pictures</source>
        <translation>Dodaj obrazy</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Obrazy</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no entries: give indices and ranges such as 224-239,255.</source>
        <translation>„%1” nie wskazuje pozycji: podaj indeksy i zakresy, np. 224-239,255.</translation>
    </message>
    <message>
        <source>Every entry is kept out: nothing is left to put the pictures into.</source>
        <translation>Wszystkie pozycje są pominięte: nie ma do czego przenieść obrazów.</translation>
    </message>
    <message>
        <source>output-files already holds %1. Replace?</source>
        <translation>output-files zawiera już %1. Zastąpić?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Zastąp</translation>
    </message>
    <message>
        <source>Cancelled after %1 of %2 pictures.</source>
        <translation>Przerwano po %1 z %2 obrazów.</translation>
    </message>
    <message>
        <source>Wrote %1 of %2 pictures into output-files%3.</source>
        <translation>Zapisano %1 z %2 obrazów w output-files%3.</translation>
    </message>
    <message>
        <source>; the log names those that failed</source>
        <translation>; dziennik wymienia te, które się nie udały</translation>
    </message>
</context>
<context>
    <name>CoreTexts</name>
    <message>
        <source>%1: %2 cells, %3 % exact, ΔE2000 mean %4, max %5 at %6</source>
        <translation>%1: komórek %2, dokładnych %3 %, ΔE2000 średnio %4, maks. %5 w %6</translation>
    </message>
    <message>
        <source>%1: %2 cells, %3 % exact, ΔE2000 mean %4, max %5</source>
        <translation>%1: komórek %2, dokładnych %3 %, ΔE2000 średnio %4, maks. %5</translation>
    </message>
    <message>
        <source>level %1, entry %2</source>
        <translation>poziom %1, pozycja %2</translation>
    </message>
    <message>
        <source>under entry %1, over entry %2, opacity %3 %</source>
        <translation>pozycja %1 pod spodem, pozycja %2 na wierzchu, krycie %3 %</translation>
    </message>
    <message>
        <source>level %1, column %2</source>
        <translation>poziom %1, kolumna %2</translation>
    </message>
    <message>
        <source>effect colour #%1, level %2, entry %3</source>
        <translation>kolor efektu nr %1, poziom %2, pozycja %3</translation>
    </message>
    <message>
        <source>pixel (%1, %2)</source>
        <translation>piksel (%1, %2)</translation>
    </message>
    <message>
        <source>Palette check: %1, every entry used by fade, ghost or cliff, %2 (ΔE2000 below %3).</source>
        <translation>Sprawdzenie palety: %1, każda pozycja używana przez fade, ghost lub cliff, %2 (ΔE2000 poniżej %3).</translation>
    </message>
    <message>
        <source>Palette check: %1, %2 unused by fade, ghost and cliff, %3 (ΔE2000 below %4).</source>
        <translation>Sprawdzenie palety: %1, nieużywane przez fade, ghost i cliff: %2, %3 (ΔE2000 poniżej %4).</translation>
    </message>
    <message>
        <source>no duplicate entries</source>
        <translation>brak zdublowanych pozycji</translation>
    </message>
    <message>
        <source>%1 duplicate entry</source>
        <translation>zdublowanych pozycji: %1</translation>
    </message>
    <message>
        <source>%1 duplicate entries</source>
        <translation>zdublowanych pozycji: %1</translation>
    </message>
    <message>
        <source>%1 entry</source>
        <translation>pozycji: %1</translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation>pozycji: %1</translation>
    </message>
    <message>
        <source>no near-duplicate pairs</source>
        <translation>brak prawie identycznych par</translation>
    </message>
    <message>
        <source>%1 near-duplicate pair</source>
        <translation>prawie identycznych par: %1</translation>
    </message>
    <message>
        <source>%1 near-duplicate pairs</source>
        <translation>prawie identycznych par: %1</translation>
    </message>
    <message>
        <source>Bitmap contains too many colors! Max. amount of colors is %1! Found: %2</source>
        <translation>Bitmapa ma za dużo kolorów! Dozwolona liczba kolorów to najwyżej %1! Znaleziono: %2</translation>
    </message>
    <message>
        <source>Bitmap contains too many colors! Max. amount of colors is %1!</source>
        <translation>Bitmapa ma za dużo kolorów! Dozwolona liczba kolorów to najwyżej %1!</translation>
    </message>
    <message>
        <source>Invalid bitmap! Expected %1 colors!</source>
        <translation>Nieprawidłowa bitmapa! Oczekiwano kolorów: %1!</translation>
    </message>
    <message>
        <source>Invalid bitmap! Width and height have to be %1x%2!</source>
        <translation>Nieprawidłowa bitmapa! Szerokość i wysokość muszą wynosić %1x%2!</translation>
    </message>
    <message>
        <source>Invalid bitmap! Expected at least 1 to%1 colors!</source>
        <translation>Nieprawidłowa bitmapa! Oczekiwano od 1 do %1 kolorów!</translation>
    </message>
    <message>
        <source>The sky bitmap uses way too few colors. I might freak out.</source>
        <translation>Bitmapa nieba ma o wiele za mało kolorów. Mogę zwariować.</translation>
    </message>
    <message>
        <source>This sky bitmap doesn&apos;t use a full %1 color palette!</source>
        <translation>Ta bitmapa nieba nie używa pełnej palety %1 kolorów!</translation>
    </message>
    <message>
        <source>There are %1 more colors available. Filling remaining colors.</source>
        <translation>Dostępnych jest jeszcze kolorów: %1. Pozostałe kolory zostaną uzupełnione.</translation>
    </message>
    <message>
        <source>This is not a fatal error and you may continue.</source>
        <translation>To nie jest błąd krytyczny, możesz kontynuować.</translation>
    </message>
    <message>
        <source>No BigFade bitmap loaded!</source>
        <translation>Nie wczytano bitmapy BigFade!</translation>
    </message>
    <message>
        <source>No Sky bitmap loaded!</source>
        <translation>Nie wczytano bitmapy Sky!</translation>
    </message>
    <message>
        <source>%1: not an image Hueloom can read (%2)</source>
        <translation>%1: to nie jest obraz, który Hueloom potrafi odczytać (%2)</translation>
    </message>
    <message>
        <source>%1 of the %2 colours of the %3 are not in the palette: press Add to Palette first.</source>
        <translation>%1 z %2 kolorów (%3) nie ma w palecie: najpierw naciśnij „Dodaj do palety”.</translation>
    </message>
    <message>
        <source>%1 of the %2 colours of the %3 are not in the palette: the %4 was refused for its colour count (it needs %5), so Add to Palette cannot add them; load a bitmap it takes.</source>
        <translation>%1 z %2 kolorów (%3) nie ma w palecie: %4 odrzucono z powodu liczby kolorów (potrzeba: %5), więc „Dodaj do palety” nie może ich dodać; wczytaj bitmapę, którą przyjmie.</translation>
    </message>
    <message>
        <source>BigFade bitmap</source>
        <translation>bitmapa BigFade</translation>
    </message>
    <message>
        <source>sky bitmap</source>
        <translation>bitmapa Sky</translation>
    </message>
    <message>
        <source>exactly %1</source>
        <translation>dokładnie %1</translation>
    </message>
    <message>
        <source>at most %1</source>
        <translation>najwyżej %1</translation>
    </message>
    <message>
        <source>Reduced from %1 to %2 colours: ΔE2000 mean %3, max %4</source>
        <translation>Zredukowano z %1 do %2 kolorów: ΔE2000 średnio %3, maks. %4</translation>
    </message>
    <message>
        <source>%1.dat: %2</source>
        <translation>%1.dat: %2</translation>
    </message>
    <message>
        <source>the palette comes from %1, which is %2 bytes long, not %3: it is not a game palette.</source>
        <translation>paleta pochodzi z %1, który ma %2 bajtów, a nie %3: to nie jest paleta gry.</translation>
    </message>
    <message>
        <source>the ghost table shown was made at opacity %1 %, the track bar stands at %2 %: the file is made at %3 %.</source>
        <translation>pokazaną tabelę ghost zrobiono przy kryciu %1 %, suwak wskazuje %2 %: plik powstanie przy %3 %.</translation>
    </message>
    <message>
        <source>the cliff table was made for another palette; Regenerate Cliff brings it up to date.</source>
        <translation>tabelę cliff zrobiono dla innej palety; „Wygeneruj Cliff ponownie” ją zaktualizuje.</translation>
    </message>
    <message>
        <source>The picture is %1 pixels: there is nothing to show.</source>
        <translation>Obraz ma %1 pikseli: nie ma czego pokazać.</translation>
    </message>
    <message>
        <source>The picture is %1 pixels; the Look preview takes at most %2.</source>
        <translation>Obraz ma %1 pikseli; podgląd przyjmuje najwyżej %2.</translation>
    </message>
    <message>
        <source>The picture laid over (%1) is larger than the scene (%2).</source>
        <translation>Nałożony obraz (%1) jest większy niż scena (%2).</translation>
    </message>
    <message>
        <source>The picture laid over starts at %1,%2, outside the scene (%3).</source>
        <translation>Nałożony obraz zaczyna się w %1,%2, poza sceną (%3).</translation>
    </message>
    <message>
        <source>The alpha disc&apos;s centre %1,%2 is outside the scene (%3).</source>
        <translation>Środek %1,%2 dysku alpha leży poza sceną (%3).</translation>
    </message>
    <message>
        <source>The alpha effect needs a colour #1 to #16, a level 0 to 15 and a radius of at least 0.</source>
        <translation>Efekt alpha wymaga koloru od nr 1 do 16, poziomu od 0 do 15 i promienia co najmniej 0.</translation>
    </message>
    <message>
        <source>The light needs a fade level 0 to 63.</source>
        <translation>Światło wymaga poziomu fade od 0 do 63.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>  stored:   %1</source>
        <translation>  zapisane:    %1</translation>
    </message>
    <message>
        <source>byte %1 names no entry, drawn as entry 255 %2</source>
        <translation>bajt %1 nie wskazuje pozycji, rysowany jako pozycja 255 %2</translation>
    </message>
    <message>
        <source>byte %1 = entry %2 %3</source>
        <translation>bajt %1 = pozycja %2 %3</translation>
    </message>
    <message>
        <source>byte %1 %2</source>
        <translation>bajt %1 %2</translation>
    </message>
    <message>
        <source>  target:   none, the table is made from a bitmap</source>
        <translation>  cel:         brak, tabela powstaje z bitmapy</translation>
    </message>
    <message>
        <source>  target:   %1</source>
        <translation>  cel:         %1</translation>
    </message>
    <message>
        <source>%1, shown as %2</source>
        <translation>%1, pokazany jako %2</translation>
    </message>
    <message>
        <source>  search:   %1</source>
        <translation>  szukanie:    %1</translation>
    </message>
    <message>
        <source>gives this byte</source>
        <translation>daje ten bajt</translation>
    </message>
    <message>
        <source>gives %1 %2, not this byte</source>
        <translation>daje %1 %2, nie ten bajt</translation>
    </message>
    <message>
        <source>  distance: %1</source>
        <translation>  odległość:   %1</translation>
    </message>
    <message>
        <source>squared %1, ΔE2000 %2</source>
        <translation>kwadrat %1, ΔE2000 %2</translation>
    </message>
</context>
<context>
    <name>DesignPage</name>
    <message>
        <source>nothing</source>
        <translation>nic</translation>
    </message>
    <message>
        <source>Nothing can be dropped on this tab.</source>
        <translation>Na tę kartę nie można niczego upuścić.</translation>
    </message>
</context>
<context>
    <name>FadeTab</name>
    <message>
        <source>Load Fade</source>
        <translation>Wczytaj Fade</translation>
    </message>
    <message>
        <source>Export Fade</source>
        <translation>Eksportuj Fade</translation>
    </message>
    <message>
        <source>Compare with Palette</source>
        <translation>Porównaj z paletą</translation>
    </message>
    <message>
        <source>Open Fade</source>
        <translation>Otwórz Fade</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>Fade</translation>
    </message>
    <message>
        <source>Save Fade Bitmap</source>
        <translation>Zapisz bitmapę Fade</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>Bitmapa</translation>
    </message>
    <message>
        <source>Generate Fade</source>
        <translation>Generuj Fade</translation>
    </message>
    <message>
        <source>a fade file (.dat)</source>
        <translation>plik fade (.dat)</translation>
    </message>
    <message>
        <source>Only a fade file (.dat) can be dropped on the Fade tab.</source>
        <translation>Na kartę Fade można upuścić tylko plik fade (.dat).</translation>
    </message>
</context>
<context>
    <name>GhostTab</name>
    <message>
        <source>Opacity: %1</source>
        <translation>Krycie: %1</translation>
    </message>
    <message>
        <source>Load Ghost</source>
        <translation>Wczytaj Ghost</translation>
    </message>
    <message>
        <source>Export Ghost</source>
        <translation>Eksportuj Ghost</translation>
    </message>
    <message>
        <source>Update Preview</source>
        <translation>Odśwież podgląd</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Krycie</translation>
    </message>
    <message>
        <source>Compare with Palette</source>
        <translation>Porównaj z paletą</translation>
    </message>
    <message>
        <source>The palette has changed since this ghost table was made.</source>
        <translation>Paleta zmieniła się od utworzenia tej tabeli ghost.</translation>
    </message>
    <message>
        <source>The table is of opacity %1, the track bar says %2.</source>
        <translation>Tabela ma krycie %1, a suwak wskazuje %2.</translation>
    </message>
    <message>
        <source>Update Preview brings it up to date.</source>
        <translation>„Odśwież podgląd” ją zaktualizuje.</translation>
    </message>
    <message>
        <source>Open Ghost</source>
        <translation>Otwórz Ghost</translation>
    </message>
    <message>
        <source>Ghost</source>
        <translation>Ghost</translation>
    </message>
    <message>
        <source>Save Ghost Bitmap</source>
        <translation>Zapisz bitmapę Ghost</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>Bitmapa</translation>
    </message>
    <message>
        <source>Generate Ghost</source>
        <translation>Generuj Ghost</translation>
    </message>
    <message>
        <source>a ghost file (.dat)</source>
        <translation>plik ghost (.dat)</translation>
    </message>
    <message>
        <source>Only a ghost file (.dat) can be dropped on the Ghost tab.</source>
        <translation>Na kartę Ghost można upuścić tylko plik ghost (.dat).</translation>
    </message>
</context>
<context>
    <name>LookWindow</name>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Export Picture</source>
        <translation>Eksportuj obraz</translation>
    </message>
    <message>
        <source>Open Picture…</source>
        <translation>Otwórz obraz…</translation>
    </message>
    <message>
        <source>Built-in Scene</source>
        <translation>Wbudowana scena</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Światło</translation>
    </message>
    <message>
        <source>Light through the fade table</source>
        <translation>Światło przez tabelę fade</translation>
    </message>
    <message>
        <source>Fade level</source>
        <translation>Poziom fade</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Poziom %1</translation>
    </message>
    <message>
        <source>Ghost</source>
        <translation>Ghost</translation>
    </message>
    <message>
        <source>Lay a picture over through the ghost table</source>
        <translation>Nałóż obraz przez tabelę ghost</translation>
    </message>
    <message>
        <source>Open Shape…</source>
        <translation>Otwórz kształt…</translation>
    </message>
    <message>
        <source>Built-in Shape</source>
        <translation>Wbudowany kształt</translation>
    </message>
    <message>
        <source>Shape left</source>
        <translation>Kształt od lewej</translation>
    </message>
    <message>
        <source>Shape top</source>
        <translation>Kształt od góry</translation>
    </message>
    <message>
        <source>Top left (drag):</source>
        <translation>Lewy górny róg (przeciągnij):</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Alpha</translation>
    </message>
    <message>
        <source>An effect disc through the alpha table</source>
        <translation>Dysk efektu przez tabelę alpha</translation>
    </message>
    <message>
        <source>Effect colour</source>
        <translation>Kolor efektu</translation>
    </message>
    <message>
        <source>Effect colour:</source>
        <translation>Kolor efektu:</translation>
    </message>
    <message>
        <source>Effect level</source>
        <translation>Poziom efektu</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Poziom:</translation>
    </message>
    <message>
        <source>Disc radius</source>
        <translation>Promień dysku</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Promień:</translation>
    </message>
    <message>
        <source>Disc centre x</source>
        <translation>Środek dysku x</translation>
    </message>
    <message>
        <source>Disc centre y</source>
        <translation>Środek dysku y</translation>
    </message>
    <message>
        <source>Centre (mouse):</source>
        <translation>Środek (mysz):</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>Ghost table built at opacity %1%.</source>
        <translation>Tabela ghost zbudowana przy kryciu %1%.</translation>
    </message>
    <message>
        <source>x %1, y %2: index %3</source>
        <translation>x %1, y %2: indeks %3</translation>
    </message>
    <message>
        <source>, lit at %1: %2</source>
        <translation>, oświetlony na %1: %2</translation>
    </message>
    <message>
        <source>, ghost: %1</source>
        <translation>, ghost: %1</translation>
    </message>
    <message>
        <source>, alpha #%1 level %2: %3</source>
        <translation>, alfa nr %1 poziom %2: %3</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Otwórz obraz</translation>
    </message>
    <message>
        <source>Open Shape</source>
        <translation>Otwórz kształt</translation>
    </message>
    <message>
        <source>Convert Pictures…</source>
        <translation>Konwertuj obrazy…</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Palette</source>
        <translation>Paleta</translation>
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
        <translation>O programie</translation>
    </message>
    <message>
        <source>Look…</source>
        <translation>Podgląd…</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Open or save the project</source>
        <translation>Otwórz lub zapisz projekt</translation>
    </message>
    <message>
        <source>Lo&amp;g</source>
        <translation>&amp;Dziennik</translation>
    </message>
    <message>
        <source>Show or hide the log</source>
        <translation>Pokaż lub ukryj dziennik</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Cofnij %1</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Nie ma czego cofnąć</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Ponów %1</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Nie ma czego ponowić</translation>
    </message>
    <message>
        <source>%1 is a folder. The %2 tab takes %3.</source>
        <translation>%1 jest folderem. Karta %2 przyjmuje %3.</translation>
    </message>
    <message>
        <source>Drop %1</source>
        <translation>Upuść %1</translation>
    </message>
    <message>
        <source>Convert Pictures…</source>
        <translation>Konwertuj obrazy…</translation>
    </message>
    <message>
        <source>Remap Pictures…</source>
        <translation>Przemapuj obrazy…</translation>
    </message>
    <message>
        <source>Moves indexed pictures made for another palette (their own colour table) to this one</source>
        <translation>Przenosi na tę paletę obrazy indeksowane zrobione dla innej (ich własnej tablicy kolorów)</translation>
    </message>
</context>
<context>
    <name>PaletteEditor</name>
    <message>
        <source>%1 %2 pixels</source>
        <translation>%1: pikseli %2</translation>
    </message>
    <message>
        <source>%1 %2 cells</source>
        <translation>%1: komórek %2</translation>
    </message>
    <message>
        <source>Edit Entries</source>
        <translation>Edytuj pozycje</translation>
    </message>
    <message>
        <source>Mark unused entries</source>
        <translation>Zaznacz nieużywane pozycje</translation>
    </message>
    <message>
        <source>Tint %</source>
        <translation>Barwa %</translation>
    </message>
    <message>
        <source>Hue °</source>
        <translation>Odcień °</translation>
    </message>
    <message>
        <source>Sat. ±</source>
        <translation>Nas. ±</translation>
    </message>
    <message>
        <source>Light ±</source>
        <translation>Jasn. ±</translation>
    </message>
    <message>
        <source>Edit Entry…</source>
        <translation>Edytuj pozycję…</translation>
    </message>
    <message>
        <source>Gradient in RGB</source>
        <translation>Gradient w RGB</translation>
    </message>
    <message>
        <source>Gradient in CIE Lab</source>
        <translation>Gradient w CIE Lab</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Odwróć kolejność</translation>
    </message>
    <message>
        <source>Mark for Swap</source>
        <translation>Zaznacz do zamiany</translation>
    </message>
    <message>
        <source>Swap with Marked Range</source>
        <translation>Zamień z zaznaczonym zakresem</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Tint Towards…</source>
        <translation>Zabarw w stronę…</translation>
    </message>
    <message>
        <source>Shift Hue, Saturation, Lightness</source>
        <translation>Przesuń odcień, nasycenie, jasność</translation>
    </message>
    <message>
        <source>Greyscale</source>
        <translation>Skala szarości</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Odwróć kolory</translation>
    </message>
    <message>
        <source>The clipboard holds no colours, one #RRGGBB a line: %1</source>
        <translation>Schowek nie zawiera kolorów, po jednym #RRGGBB w wierszu: %1</translation>
    </message>
    <message>
        <source>Swap with Marked %1</source>
        <translation>Zamień z zaznaczonym %1</translation>
    </message>
    <message>
        <source>Entries %1 selected. </source>
        <translation>Zaznaczone pozycje: %1. </translation>
    </message>
    <message>
        <source>%1Entry %2 is used by %3.</source>
        <translation>%1Pozycji %2 używa: %3.</translation>
    </message>
    <message>
        <source>Click an entry to select it, Shift+click or drag for a range.</source>
        <translation>Kliknij pozycję, aby ją zaznaczyć; Shift+klik lub przeciągnięcie dla zakresu.</translation>
    </message>
</context>
<context>
    <name>PaletteGrid</name>
    <message>
        <source>Palette</source>
        <translation>Paleta</translation>
    </message>
</context>
<context>
    <name>PaletteTab</name>
    <message>
        <source>%1 is %2 bytes long, not %3: it replaced %4 of the %5 palette entries and is not a game palette.</source>
        <translation>%1 ma %2 bajtów, a nie %3: zastąpił %4 z %5 pozycji palety i nie jest paletą gry.</translation>
    </message>
    <message>
        <source>Load Palette</source>
        <translation>Wczytaj paletę</translation>
    </message>
    <message>
        <source>Generate Palette</source>
        <translation>Generuj paletę</translation>
    </message>
    <message>
        <source>Export Palette</source>
        <translation>Eksportuj paletę</translation>
    </message>
    <message>
        <source>Generate BigFade</source>
        <translation>Generuj BigFade</translation>
    </message>
    <message>
        <source>Generate Fade</source>
        <translation>Generuj Fade</translation>
    </message>
    <message>
        <source>Generate Sky</source>
        <translation>Generuj Sky</translation>
    </message>
    <message>
        <source>Generate Alpha</source>
        <translation>Generuj Alpha</translation>
    </message>
    <message>
        <source>Generate Ghost</source>
        <translation>Generuj Ghost</translation>
    </message>
    <message>
        <source>Generate Cliff</source>
        <translation>Generuj Cliff</translation>
    </message>
    <message>
        <source>Generate everything</source>
        <translation>Generuj wszystko</translation>
    </message>
    <message>
        <source>=&gt; index (a-z, 0-9)</source>
        <translation>=&gt; indeks (a-z, 0-9)</translation>
    </message>
    <message>
        <source>Index (a-z, 0-9)</source>
        <translation>Indeks (a-z, 0-9)</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Raport jakości</translation>
    </message>
    <message>
        <source>Open Palette</source>
        <translation>Otwórz paletę</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Paleta</translation>
    </message>
    <message>
        <source>Save Palette</source>
        <translation>Zapisz paletę</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dane</translation>
    </message>
    <message>
        <source>These files of index %1 would not be what you want:

%2

Generate them anyway?</source>
        <translation>Te pliki indeksu %1 nie byłyby tym, czego chcesz:

%2

Wygenerować je mimo to?</translation>
    </message>
    <message>
        <source>Generate anyway</source>
        <translation>Generuj mimo to</translation>
    </message>
    <message>
        <source>%1 of these files are in %2 already: %3. Replace them?</source>
        <translation>%1 z tych plików jest już w %2: %3. Zastąpić je?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Zastąp</translation>
    </message>
    <message>
        <source>Export Palette As…</source>
        <translation>Eksportuj paletę jako…</translation>
    </message>
    <message>
        <source>Load a palette…</source>
        <translation>Wczytaj paletę…</translation>
    </message>
    <message>
        <source>Start from a sample palette</source>
        <translation>Zacznij od przykładowej palety</translation>
    </message>
    <message>
        <source>Export Palette As</source>
        <translation>Eksportuj paletę jako</translation>
    </message>
    <message>
        <source>Which kind of %1 file is %2 to be?</source>
        <translation>Jakim rodzajem pliku %1 ma być %2?</translation>
    </message>
    <message>
        <source>Every byte of %1 is 63 at most, so it was read as a 6-bit VGA palette with each level x 255 / 63 (0 to 255). Read each level x 4 (0 to 252) instead?</source>
        <translation>Każdy bajt %1 wynosi najwyżej 63, więc plik odczytano jako 6-bitową paletę VGA, każdy poziom x 255 / 63 (0 do 255). Odczytać zamiast tego każdy poziom x 4 (0 do 252)?</translation>
    </message>
    <message>
        <source>Read x 4</source>
        <translation>Odczytaj x 4</translation>
    </message>
    <message>
        <source>%1: its extension names no kind of palette; end the name in one of %2.</source>
        <translation>%1: rozszerzenie nie wskazuje rodzaju palety; zakończ nazwę jednym z %2.</translation>
    </message>
    <message>
        <source>Start from a Sample Palette</source>
        <translation>Zacznij od przykładowej palety</translation>
    </message>
    <message>
        <source>Generate everything writes only files of their own inside %1, but here:

%2

Write through them, replacing what they lead to?</source>
        <translation>„Generuj wszystko” zapisuje w %1 tylko własne pliki, ale tutaj:

%2

Zapisać przez nie, zastępując to, do czego prowadzą?</translation>
    </message>
    <message>
        <source>Follow links</source>
        <translation>Podążaj za dowiązaniami</translation>
    </message>
    <message>
        <source>a palette file (%1)</source>
        <translation>plik palety (%1)</translation>
    </message>
    <message>
        <source>; nothing was written.</source>
        <translation>; nic nie zapisano.</translation>
    </message>
</context>
<context>
    <name>ReductionPanel</name>
    <message>
        <source>Save Reduced Bitmap</source>
        <translation>Zapisz zredukowaną bitmapę</translation>
    </message>
    <message>
        <source>Reduce to %1 colours</source>
        <translation>Zredukuj do %1 kolorów</translation>
    </message>
    <message>
        <source>Cannot reduce the picture: %1</source>
        <translation>Nie można zredukować obrazu: %1</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>Bitmapa</translation>
    </message>
    <message>
        <source>  reduced:  %1 became %2</source>
        <translation>  zredukowano: %1 stał się %2</translation>
    </message>
    <message>
        <source>Dithering of the next reduction, 0 to 1</source>
        <translation>Dithering następnej redukcji, od 0 do 1</translation>
    </message>
    <message>
        <source>Dither the next reduction, from 0 (none) to 1: smoother gradients, but flat areas get grain</source>
        <translation>Dithering przy następnej redukcji, od 0 (brak) do 1: gładsze przejścia, ale jednolite obszary stają się ziarniste</translation>
    </message>
    <message>
        <source>Dither </source>
        <translation>Dithering </translation>
    </message>
    <message>
        <source>No dither</source>
        <translation>Bez ditheringu</translation>
    </message>
</context>
<context>
    <name>SkyTab</name>
    <message>
        <source>Colors Found: 0</source>
        <translation>Znalezione kolory: 0</translation>
    </message>
    <message>
        <source>Load Sky</source>
        <translation>Wczytaj Sky</translation>
    </message>
    <message>
        <source>Load Sky Bitmap</source>
        <translation>Wczytaj bitmapę Sky</translation>
    </message>
    <message>
        <source>Add to Palette</source>
        <translation>Dodaj do palety</translation>
    </message>
    <message>
        <source>Export Sky</source>
        <translation>Eksportuj Sky</translation>
    </message>
    <message>
        <source>Sky</source>
        <translation>Sky</translation>
    </message>
    <message>
        <source>Open Sky</source>
        <translation>Otwórz Sky</translation>
    </message>
    <message>
        <source>Open Sky Bitmap</source>
        <translation>Otwórz bitmapę Sky</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>Bitmapa</translation>
    </message>
    <message>
        <source>Save Sky Bitmap</source>
        <translation>Zapisz bitmapę Sky</translation>
    </message>
    <message>
        <source>No Sky bitmap loaded!</source>
        <translation>Nie wczytano bitmapy Sky!</translation>
    </message>
    <message>
        <source>Generate Sky</source>
        <translation>Generuj Sky</translation>
    </message>
    <message>
        <source>a sky file (.dat) or a sky bitmap</source>
        <translation>plik sky (.dat) lub bitmapę sky</translation>
    </message>
    <message>
        <source>Only a sky file (.dat) or a sky bitmap can be dropped on the Sky tab.</source>
        <translation>Na kartę Sky można upuścić tylko plik sky (.dat) lub bitmapę sky.</translation>
    </message>
</context>
<context>
    <name>Swatch</name>
    <message>
        <source>Effect colour #%1: %2, %3, %4</source>
        <translation>Kolor efektu nr %1: %2, %3, %4</translation>
    </message>
</context>
<context>
    <name>TableAnalysis</name>
    <message>
        <source>%1 compared with the palette</source>
        <translation>%1 w porównaniu z paletą</translation>
    </message>
    <message>
        <source>none of %1-%2 holds this colour; Generate %3 writes %4</source>
        <translation>żadna z pozycji %1-%2 nie ma tego koloru; „Generuj %3” zapisze %4</translation>
    </message>
    <message>
        <source>none of %1-%2 holds this colour; Generate %3 writes byte %4</source>
        <translation>żadna z pozycji %1-%2 nie ma tego koloru; „Generuj %3” zapisze bajt %4</translation>
    </message>
    <message>
        <source>%1, which Generate %2 writes</source>
        <translation>%1, który zapisze „Generuj %2”</translation>
    </message>
    <message>
        <source>%1, which Generate %2 writes as byte %3</source>
        <translation>%1, który „Generuj %2” zapisze jako bajt %3</translation>
    </message>
    <message>
        <source>%1 bitmap, %2</source>
        <translation>bitmapa %1, %2</translation>
    </message>
    <message>
        <source>  colour:   %1</source>
        <translation>  kolor:       %1</translation>
    </message>
    <message>
        <source>  entry:    %1</source>
        <translation>  pozycja:     %1</translation>
    </message>
</context>
<context>
    <name>WindowProject</name>
    <message>
        <source>Hueloom project</source>
        <translation>Projekt Hueloom</translation>
    </message>
    <message>
        <source>Open Project…</source>
        <translation>Otwórz projekt…</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Zapisz projekt</translation>
    </message>
    <message>
        <source>Save Project As…</source>
        <translation>Zapisz projekt jako…</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>bez nazwy</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Otwórz projekt</translation>
    </message>
    <message>
        <source>Saving the project replaces files it did not write: %1. Replace them?</source>
        <translation>Zapisanie projektu zastąpi pliki, których nie zapisał: %1. Zastąpić je?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Zastąp</translation>
    </message>
    <message>
        <source>The untitled work</source>
        <translation>Praca bez nazwy</translation>
    </message>
    <message>
        <source>%1 has unsaved changes. Save them before closing?</source>
        <translation>%1 ma niezapisane zmiany. Zapisać je przed zamknięciem?</translation>
    </message>
    <message>
        <source>%1 has unsaved changes. Save them before opening another project?</source>
        <translation>%1 ma niezapisane zmiany. Zapisać je przed otwarciem innego projektu?</translation>
    </message>
    <message>
        <source>%1 has unsaved changes. Save them before starting a new project?</source>
        <translation>%1 ma niezapisane zmiany. Zapisać je przed rozpoczęciem nowego projektu?</translation>
    </message>
    <message>
        <source>%1 has unsaved changes. Save them before closing the project?</source>
        <translation>%1 ma niezapisane zmiany. Zapisać je przed zamknięciem projektu?</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Nowy projekt</translation>
    </message>
    <message>
        <source>Close Project</source>
        <translation>Zamknij projekt</translation>
    </message>
    <message>
        <source>%1 is no longer there; it leaves the recent projects.</source>
        <translation>%1 już nie istnieje; znika z ostatnich projektów.</translation>
    </message>
    <message>
        <source>Clear Recent Projects</source>
        <translation>Wyczyść ostatnie projekty</translation>
    </message>
</context>
</TS>
