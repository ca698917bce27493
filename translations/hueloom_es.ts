<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutForm</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Made by</source>
        <translation>Creado por</translation>
    </message>
    <message>
        <source>the Hueloom developers</source>
        <translation>los desarrolladores de Hueloom</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versión:</translation>
    </message>
    <message>
        <source>Libraries:</source>
        <translation>Bibliotecas:</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>Acerca de Qt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>%1 is a multipurpose aid for texture modding of the game. It does the hard work for you and produces files that closely match the game&apos;s own. You may load data files or bitmaps to preview, export or generate certain data files.</source>
        <translation>%1 es una herramienta versátil para modificar las texturas del juego. Hace el trabajo pesado por usted y produce archivos muy parecidos a los del propio juego. Puede cargar archivos de datos o mapas de bits para previsualizar, exportar o generar ciertos archivos de datos.</translation>
    </message>
    <message>
        <source>[(Color) Palette]: is a set of 256 colors the game uses to draw all the graphics on screen.</source>
        <translation>[Paleta (de colores)]: es un conjunto de 256 colores que el juego usa para dibujar todos los gráficos en pantalla.</translation>
    </message>
    <message>
        <source>[BigFade]: is a table of %1 bytes. Each byte points to a color index in the color palette. This file defines the terrain colors, from the lowest point (water) to the highest (cliffs). You may import a bitmap of 112 colors, of a resolution of %2x%3. %4 will generate a color palette from the imported image.</source>
        <translation>[BigFade]: es una tabla de %1 bytes. Cada byte apunta a un índice de color de la paleta. Este archivo define los colores del terreno, desde el punto más bajo (el agua) hasta el más alto (los acantilados). Puede importar un mapa de bits de 112 colores con una resolución de %2x%3. %4 generará una paleta de colores a partir de la imagen importada.</translation>
    </message>
    <message>
        <source>[Fade]: is a table of %1 bytes. Each byte points to a color index in the color palette. This file is responsible for the distance fade in the world view and normal view. %2 will automatically generate a fade table for you based on the current color palette</source>
        <translation>[Fade]: es una tabla de %1 bytes. Cada byte apunta a un índice de color de la paleta. Este archivo se encarga del desvanecimiento con la distancia en la vista del mundo y en la vista normal. %2 generará automáticamente una tabla fade a partir de la paleta actual</translation>
    </message>
    <message>
        <source>[Sky]: is a table of %1 bytes. Each byte points to a color index in the color palette. This file, shockingly, is the sky image. You may import a bitmap of 16 or less colors, of a resolution of %2x%3. %4 will generate a color palette from the imported image.</source>
        <translation>[Sky]: es una tabla de %1 bytes. Cada byte apunta a un índice de color de la paleta. Este archivo, sorprendentemente, es la imagen del cielo. Puede importar un mapa de bits de 16 colores o menos con una resolución de %2x%3. %4 generará una paleta de colores a partir de la imagen importada.</translation>
    </message>
    <message>
        <source>[Alpha]: is a table of %1 bytes. Each byte points to a color index in the color palette. This file is responsible for the alpha effects, such as influence rings &amp; spells graphics. %2 will automatically generate an alpha table for you based on the current color palette. You may change some of the generation settings.</source>
        <translation>[Alpha]: es una tabla de %1 bytes. Cada byte apunta a un índice de color de la paleta. Este archivo se encarga de los efectos alpha, como los anillos de influencia y los gráficos de hechizos. %2 generará automáticamente una tabla alpha a partir de la paleta actual. Puede cambiar algunos ajustes de la generación.</translation>
    </message>
    <message>
        <source>[Ghost]: is a table of %1 bytes. Each byte points to a color index in the color palette. This file is responsible for transparency. %2 will automatically generate a ghost table for you based on the current color palette. You may change some of the generation settings.</source>
        <translation>[Ghost]: es una tabla de %1 bytes. Cada byte apunta a un índice de color de la paleta. Este archivo se encarga de la transparencia. %2 generará automáticamente una tabla ghost a partir de la paleta actual. Puede cambiar algunos ajustes de la generación.</translation>
    </message>
    <message>
        <source>[Cliff]: is a table of %1 bytes. Each byte points to a color index in the color palette. This file is responsible for terrain shading, such as damaged land and lava blending. %2 will automatically generate a cliff table for you based on the current color palette.</source>
        <translation>[Cliff]: es una tabla de %1 bytes. Cada byte apunta a un índice de color de la paleta. Este archivo se encarga del sombreado del terreno, como la tierra dañada y la mezcla con lava. %2 generará automáticamente una tabla cliff a partir de la paleta actual.</translation>
    </message>
</context>
<context>
    <name>AlphaTab</name>
    <message>
        <source>Save RGB</source>
        <translation>Guardar RGB</translation>
    </message>
    <message>
        <source>Load RGB</source>
        <translation>Cargar RGB</translation>
    </message>
    <message>
        <source>Effect colours</source>
        <translation>Colores de efecto</translation>
    </message>
    <message>
        <source>Game palette (pal0-*.dat)</source>
        <translation>Paleta del juego (pal0-*.dat)</translation>
    </message>
    <message>
        <source>Generate Alpha</source>
        <translation>Generar Alpha</translation>
    </message>
    <message>
        <source>Generate Alpha ALL</source>
        <translation>Generar todos los Alpha</translation>
    </message>
    <message>
        <source>Bitmap Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Alpha table (al0-*.dat)</source>
        <translation>Tabla alpha (al0-*.dat)</translation>
    </message>
    <message>
        <source>Export Alpha</source>
        <translation>Exportar Alpha</translation>
    </message>
    <message>
        <source>Export Alpha ALL</source>
        <translation>Exportar todos los Alpha</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>List the files of input-files again</source>
        <translation>Volver a listar los archivos de input-files</translation>
    </message>
    <message>
        <source>Pick Effect Colour</source>
        <translation>Elegir color de efecto</translation>
    </message>
    <message>
        <source>Column #%1</source>
        <translation>Columna n.º %1</translation>
    </message>
    <message>
        <source>Save RGB Preset</source>
        <translation>Guardar ajuste RGB</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Ajuste</translation>
    </message>
    <message>
        <source>Open RGB Preset</source>
        <translation>Abrir ajuste RGB</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Alpha</translation>
    </message>
    <message>
        <source>a colour preset (.rgb)</source>
        <translation>un ajuste de colores (.rgb)</translation>
    </message>
    <message>
        <source>The Alpha tab takes only a colour preset (.rgb). Put the game&apos;s palette and alpha files (.dat) in input-files; they are listed at the next start.</source>
        <translation>La pestaña Alpha solo admite un ajuste de colores (.rgb). Ponga los archivos de paleta y alpha (.dat) del juego en input-files; se listarán en el próximo inicio.</translation>
    </message>
    <message>
        <source>Only a colour preset (.rgb) can be dropped on the Alpha tab.</source>
        <translation>En la pestaña Alpha solo se puede soltar un ajuste de colores (.rgb).</translation>
    </message>
</context>
<context>
    <name>AppearanceMenus</name>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Takes effect at the next start</source>
        <translation>Se aplica en el próximo inicio</translation>
    </message>
    <message>
        <source>System (%1)</source>
        <translation>Sistema (%1)</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
</context>
<context>
    <name>BigFadeTab</name>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Show Beach Start</source>
        <translation>Mostrar inicio de la playa</translation>
    </message>
    <message>
        <source>Show Water Start</source>
        <translation>Mostrar inicio del agua</translation>
    </message>
    <message>
        <source>Colors Found: 0</source>
        <translation>Colores encontrados: 0</translation>
    </message>
    <message>
        <source>Load BigFade</source>
        <translation>Cargar BigFade</translation>
    </message>
    <message>
        <source>Load BigFade Bitmap</source>
        <translation>Cargar mapa de bits BigFade</translation>
    </message>
    <message>
        <source>Add to Palette</source>
        <translation>Añadir a la paleta</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>BigFade bitmap</source>
        <translation>Mapa de bits BigFade</translation>
    </message>
    <message>
        <source>BigFade</source>
        <translation>BigFade</translation>
    </message>
    <message>
        <source>Open BigFade</source>
        <translation>Abrir BigFade</translation>
    </message>
    <message>
        <source>Open BigFade Bitmap</source>
        <translation>Abrir mapa de bits BigFade</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>Mapa de bits</translation>
    </message>
    <message>
        <source>Save BigFade Bitmap</source>
        <translation>Guardar mapa de bits BigFade</translation>
    </message>
    <message>
        <source>No BigFade bitmap loaded!</source>
        <translation>¡No hay ningún mapa de bits BigFade cargado!</translation>
    </message>
    <message>
        <source>Generate BigFade</source>
        <translation>Generar BigFade</translation>
    </message>
    <message>
        <source>a BigFade file (.dat) or a BigFade bitmap</source>
        <translation>un archivo BigFade (.dat) o un mapa de bits BigFade</translation>
    </message>
    <message>
        <source>Only a BigFade file (.dat) or a BigFade bitmap can be dropped on the BigFade tab.</source>
        <translation>En la pestaña BigFade solo se puede soltar un archivo BigFade (.dat) o un mapa de bits BigFade.</translation>
    </message>
</context>
<context>
    <name>BitmapImportSteps</name>
    <message>
        <source>Colors: %1</source>
        <translation>Colores: %1</translation>
    </message>
    <message>
        <source>Colors Found: 0</source>
        <translation>Colores encontrados: 0</translation>
    </message>
</context>
<context>
    <name>CliffTab</name>
    <message>
        <source>Regenerate Cliff</source>
        <translation>Regenerar Cliff</translation>
    </message>
    <message>
        <source>Load Cliff</source>
        <translation>Cargar Cliff</translation>
    </message>
    <message>
        <source>Load Cliff Bitmap</source>
        <translation>Cargar mapa de bits Cliff</translation>
    </message>
    <message>
        <source>Export Cliff</source>
        <translation>Exportar Cliff</translation>
    </message>
    <message>
        <source>Current Cliff generation algorithm is suboptimal.</source>
        <translation>El algoritmo actual de generación de Cliff no es óptimo.</translation>
    </message>
    <message>
        <source>Compare with Palette</source>
        <translation>Comparar con la paleta</translation>
    </message>
    <message>
        <source>The palette has changed since this cliff table was made; Regenerate Cliff brings it up to date.</source>
        <translation>La paleta ha cambiado desde que se creó esta tabla cliff; «Regenerar Cliff» la actualiza.</translation>
    </message>
    <message>
        <source>Open Cliff</source>
        <translation>Abrir Cliff</translation>
    </message>
    <message>
        <source>Cliff</source>
        <translation>Cliff</translation>
    </message>
    <message>
        <source>Open Cliff Bitmap</source>
        <translation>Abrir mapa de bits Cliff</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>Mapa de bits</translation>
    </message>
    <message>
        <source>Generate Cliff</source>
        <translation>Generar Cliff</translation>
    </message>
    <message>
        <source>a cliff file (.dat) or a cliff bitmap</source>
        <translation>un archivo cliff (.dat) o un mapa de bits cliff</translation>
    </message>
    <message>
        <source>Only a cliff file (.dat) or a cliff bitmap can be dropped on the Cliff tab.</source>
        <translation>En la pestaña Cliff solo se puede soltar un archivo cliff (.dat) o un mapa de bits cliff.</translation>
    </message>
</context>
<context>
    <name>ConvertWindow</name>
    <message>
        <source>8-bit BMP</source>
        <translation>BMP de 8 bits</translation>
    </message>
    <message>
        <source>8-bit PNG</source>
        <translation>PNG de 8 bits</translation>
    </message>
    <message>
        <source>Raw indices</source>
        <translation>Índices sin formato</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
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
        <translation>Convertir imágenes</translation>
    </message>
    <message>
        <source>Convert pictures into the palette</source>
        <translation>Convertir imágenes a la paleta</translation>
    </message>
    <message>
        <source>Remap indexed pictures to the palette</source>
        <translation>Reasignar imágenes indexadas a la paleta</translation>
    </message>
    <message>
        <source>Add Pictures…</source>
        <translation>Añadir imágenes…</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Vaciar lista</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>Nearest by RGB distance</source>
        <translation>Más cercano por distancia RGB</translation>
    </message>
    <message>
        <source>Nearest by CIEDE2000</source>
        <translation>Más cercano por CIEDE2000</translation>
    </message>
    <message>
        <source>Match:</source>
        <translation>Coincidencia:</translation>
    </message>
    <message>
        <source>Dither:</source>
        <translation>Tramado:</translation>
    </message>
    <message>
        <source>Strength:</source>
        <translation>Intensidad:</translation>
    </message>
    <message>
        <source>Keep out entries:</source>
        <translation>Excluir entradas:</translation>
    </message>
    <message>
        <source>Transparent pixels become entry</source>
        <translation>Los píxeles transparentes pasan a la entrada</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Remap</source>
        <translation>Reasignar</translation>
    </message>
    <message>
        <source>Add Pictures</source>
        <translation>Añadir imágenes</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no entries: give indices and ranges such as 224-239,255.</source>
        <translation>«%1» no indica ninguna entrada: indique índices y rangos como 224-239,255.</translation>
    </message>
    <message>
        <source>Every entry is kept out: nothing is left to put the pictures into.</source>
        <translation>Todas las entradas están excluidas: no queda nada donde poner las imágenes.</translation>
    </message>
    <message>
        <source>output-files already holds %1. Replace?</source>
        <translation>output-files ya contiene %1. ¿Reemplazar?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Cancelled after %1 of %2 pictures.</source>
        <translation>Cancelado tras %1 de %2 imágenes.</translation>
    </message>
    <message>
        <source>Wrote %1 of %2 pictures into output-files%3.</source>
        <translation>Se escribieron %1 de %2 imágenes en output-files%3.</translation>
    </message>
    <message>
        <source>; the log names those that failed</source>
        <translation>; el registro nombra las que fallaron</translation>
    </message>
</context>
<context>
    <name>CoreTexts</name>
    <message>
        <source>%1: %2 cells, %3 % exact, ΔE2000 mean %4, max %5 at %6</source>
        <translation>%1: %2 celdas, %3 % exactas, ΔE2000 media %4, máx. %5 en %6</translation>
    </message>
    <message>
        <source>%1: %2 cells, %3 % exact, ΔE2000 mean %4, max %5</source>
        <translation>%1: %2 celdas, %3 % exactas, ΔE2000 media %4, máx. %5</translation>
    </message>
    <message>
        <source>level %1, entry %2</source>
        <translation>nivel %1, entrada %2</translation>
    </message>
    <message>
        <source>under entry %1, over entry %2, opacity %3 %</source>
        <translation>entrada %1 debajo, entrada %2 encima, opacidad %3 %</translation>
    </message>
    <message>
        <source>level %1, column %2</source>
        <translation>nivel %1, columna %2</translation>
    </message>
    <message>
        <source>effect colour #%1, level %2, entry %3</source>
        <translation>color de efecto n.º %1, nivel %2, entrada %3</translation>
    </message>
    <message>
        <source>pixel (%1, %2)</source>
        <translation>píxel (%1, %2)</translation>
    </message>
    <message>
        <source>Palette check: %1, every entry used by fade, ghost or cliff, %2 (ΔE2000 below %3).</source>
        <translation>Comprobación de la paleta: %1, todas las entradas usadas por fade, ghost o cliff, %2 (ΔE2000 inferior a %3).</translation>
    </message>
    <message>
        <source>Palette check: %1, %2 unused by fade, ghost and cliff, %3 (ΔE2000 below %4).</source>
        <translation>Comprobación de la paleta: %1, %2 sin usar por fade, ghost y cliff, %3 (ΔE2000 inferior a %4).</translation>
    </message>
    <message>
        <source>no duplicate entries</source>
        <translation>ninguna entrada duplicada</translation>
    </message>
    <message>
        <source>%1 duplicate entry</source>
        <translation>%1 entrada duplicada</translation>
    </message>
    <message>
        <source>%1 duplicate entries</source>
        <translation>%1 entradas duplicadas</translation>
    </message>
    <message>
        <source>%1 entry</source>
        <translation>%1 entrada</translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation>%1 entradas</translation>
    </message>
    <message>
        <source>no near-duplicate pairs</source>
        <translation>ningún par casi idéntico</translation>
    </message>
    <message>
        <source>%1 near-duplicate pair</source>
        <translation>%1 par casi idéntico</translation>
    </message>
    <message>
        <source>%1 near-duplicate pairs</source>
        <translation>%1 pares casi idénticos</translation>
    </message>
    <message>
        <source>Bitmap contains too many colors! Max. amount of colors is %1! Found: %2</source>
        <translation>¡El mapa de bits tiene demasiados colores! El máximo es %1 colores. Encontrados: %2</translation>
    </message>
    <message>
        <source>Bitmap contains too many colors! Max. amount of colors is %1!</source>
        <translation>¡El mapa de bits tiene demasiados colores! El máximo es %1 colores.</translation>
    </message>
    <message>
        <source>Invalid bitmap! Expected %1 colors!</source>
        <translation>¡Mapa de bits no válido! Se esperaban %1 colores.</translation>
    </message>
    <message>
        <source>Invalid bitmap! Width and height have to be %1x%2!</source>
        <translation>¡Mapa de bits no válido! El ancho y el alto deben ser %1x%2.</translation>
    </message>
    <message>
        <source>Invalid bitmap! Expected at least 1 to%1 colors!</source>
        <translation>¡Mapa de bits no válido! Se esperaban de 1 a %1 colores.</translation>
    </message>
    <message>
        <source>The sky bitmap uses way too few colors. I might freak out.</source>
        <translation>El mapa de bits del cielo usa demasiado pocos colores. Podría volverme loco.</translation>
    </message>
    <message>
        <source>This sky bitmap doesn&apos;t use a full %1 color palette!</source>
        <translation>¡Este mapa de bits del cielo no usa una paleta completa de %1 colores!</translation>
    </message>
    <message>
        <source>There are %1 more colors available. Filling remaining colors.</source>
        <translation>Quedan %1 colores disponibles. Se rellenan los colores restantes.</translation>
    </message>
    <message>
        <source>This is not a fatal error and you may continue.</source>
        <translation>No es un error grave y puede continuar.</translation>
    </message>
    <message>
        <source>No BigFade bitmap loaded!</source>
        <translation>¡No hay ningún mapa de bits BigFade cargado!</translation>
    </message>
    <message>
        <source>No Sky bitmap loaded!</source>
        <translation>¡No hay ningún mapa de bits Sky cargado!</translation>
    </message>
    <message>
        <source>%1: not an image Hueloom can read (%2)</source>
        <translation>%1: no es una imagen que Hueloom pueda leer (%2)</translation>
    </message>
    <message>
        <source>%1 of the %2 colours of the %3 are not in the palette: press Add to Palette first.</source>
        <translation>%1 de los %2 colores del %3 no están en la paleta: pulse primero «Añadir a la paleta».</translation>
    </message>
    <message>
        <source>%1 of the %2 colours of the %3 are not in the palette: the %4 was refused for its colour count (it needs %5), so Add to Palette cannot add them; load a bitmap it takes.</source>
        <translation>%1 de los %2 colores del %3 no están en la paleta: el %4 se rechazó por su número de colores (necesita %5), así que «Añadir a la paleta» no puede añadirlos; cargue un mapa de bits válido.</translation>
    </message>
    <message>
        <source>BigFade bitmap</source>
        <translation>mapa de bits BigFade</translation>
    </message>
    <message>
        <source>sky bitmap</source>
        <translation>mapa de bits Sky</translation>
    </message>
    <message>
        <source>exactly %1</source>
        <translation>exactamente %1</translation>
    </message>
    <message>
        <source>at most %1</source>
        <translation>como máximo %1</translation>
    </message>
    <message>
        <source>Reduced from %1 to %2 colours: ΔE2000 mean %3, max %4</source>
        <translation>Reducido de %1 a %2 colores: ΔE2000 media %3, máx. %4</translation>
    </message>
    <message>
        <source>%1.dat: %2</source>
        <translation>%1.dat: %2</translation>
    </message>
    <message>
        <source>the palette comes from %1, which is %2 bytes long, not %3: it is not a game palette.</source>
        <translation>la paleta viene de %1, que tiene %2 bytes, no %3: no es una paleta del juego.</translation>
    </message>
    <message>
        <source>the ghost table shown was made at opacity %1 %, the track bar stands at %2 %: the file is made at %3 %.</source>
        <translation>la tabla ghost mostrada se hizo con opacidad %1 %, el control deslizante está en %2 %: el archivo se hace con %3 %.</translation>
    </message>
    <message>
        <source>the cliff table was made for another palette; Regenerate Cliff brings it up to date.</source>
        <translation>la tabla cliff se hizo para otra paleta; «Regenerar Cliff» la actualiza.</translation>
    </message>
    <message>
        <source>The picture is %1 pixels: there is nothing to show.</source>
        <translation>La imagen tiene %1 píxeles: no hay nada que mostrar.</translation>
    </message>
    <message>
        <source>The picture is %1 pixels; the Look preview takes at most %2.</source>
        <translation>La imagen tiene %1 píxeles; la vista admite como máximo %2.</translation>
    </message>
    <message>
        <source>The picture laid over (%1) is larger than the scene (%2).</source>
        <translation>La imagen superpuesta (%1) es mayor que la escena (%2).</translation>
    </message>
    <message>
        <source>The picture laid over starts at %1,%2, outside the scene (%3).</source>
        <translation>La imagen superpuesta empieza en %1,%2, fuera de la escena (%3).</translation>
    </message>
    <message>
        <source>The alpha disc&apos;s centre %1,%2 is outside the scene (%3).</source>
        <translation>El centro %1,%2 del disco alpha está fuera de la escena (%3).</translation>
    </message>
    <message>
        <source>The alpha effect needs a colour #1 to #16, a level 0 to 15 and a radius of at least 0.</source>
        <translation>El efecto alpha necesita un color del n.º 1 al 16, un nivel de 0 a 15 y un radio de al menos 0.</translation>
    </message>
    <message>
        <source>The light needs a fade level 0 to 63.</source>
        <translation>La luz necesita un nivel de fade de 0 a 63.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>  stored:   %1</source>
        <translation>  guardado:  %1</translation>
    </message>
    <message>
        <source>byte %1 names no entry, drawn as entry 255 %2</source>
        <translation>byte %1 no nombra ninguna entrada, se dibuja como la entrada 255 %2</translation>
    </message>
    <message>
        <source>byte %1 = entry %2 %3</source>
        <translation>byte %1 = entrada %2 %3</translation>
    </message>
    <message>
        <source>byte %1 %2</source>
        <translation>byte %1 %2</translation>
    </message>
    <message>
        <source>  target:   none, the table is made from a bitmap</source>
        <translation>  objetivo:  ninguno, la tabla se hace a partir de un mapa de bits</translation>
    </message>
    <message>
        <source>  target:   %1</source>
        <translation>  objetivo:  %1</translation>
    </message>
    <message>
        <source>%1, shown as %2</source>
        <translation>%1, se muestra como %2</translation>
    </message>
    <message>
        <source>  search:   %1</source>
        <translation>  búsqueda:  %1</translation>
    </message>
    <message>
        <source>gives this byte</source>
        <translation>da este byte</translation>
    </message>
    <message>
        <source>gives %1 %2, not this byte</source>
        <translation>da %1 %2, no este byte</translation>
    </message>
    <message>
        <source>  distance: %1</source>
        <translation>  distancia: %1</translation>
    </message>
    <message>
        <source>squared %1, ΔE2000 %2</source>
        <translation>al cuadrado %1, ΔE2000 %2</translation>
    </message>
</context>
<context>
    <name>DesignPage</name>
    <message>
        <source>nothing</source>
        <translation>nada</translation>
    </message>
    <message>
        <source>Nothing can be dropped on this tab.</source>
        <translation>No se puede soltar nada en esta pestaña.</translation>
    </message>
</context>
<context>
    <name>FadeTab</name>
    <message>
        <source>Load Fade</source>
        <translation>Cargar Fade</translation>
    </message>
    <message>
        <source>Export Fade</source>
        <translation>Exportar Fade</translation>
    </message>
    <message>
        <source>Compare with Palette</source>
        <translation>Comparar con la paleta</translation>
    </message>
    <message>
        <source>Open Fade</source>
        <translation>Abrir Fade</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>Fade</translation>
    </message>
    <message>
        <source>Save Fade Bitmap</source>
        <translation>Guardar mapa de bits Fade</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>Mapa de bits</translation>
    </message>
    <message>
        <source>Generate Fade</source>
        <translation>Generar Fade</translation>
    </message>
    <message>
        <source>a fade file (.dat)</source>
        <translation>un archivo fade (.dat)</translation>
    </message>
    <message>
        <source>Only a fade file (.dat) can be dropped on the Fade tab.</source>
        <translation>En la pestaña Fade solo se puede soltar un archivo fade (.dat).</translation>
    </message>
</context>
<context>
    <name>GhostTab</name>
    <message>
        <source>Opacity: %1</source>
        <translation>Opacidad: %1</translation>
    </message>
    <message>
        <source>Load Ghost</source>
        <translation>Cargar Ghost</translation>
    </message>
    <message>
        <source>Export Ghost</source>
        <translation>Exportar Ghost</translation>
    </message>
    <message>
        <source>Update Preview</source>
        <translation>Actualizar vista previa</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidad</translation>
    </message>
    <message>
        <source>Compare with Palette</source>
        <translation>Comparar con la paleta</translation>
    </message>
    <message>
        <source>The palette has changed since this ghost table was made.</source>
        <translation>La paleta ha cambiado desde que se creó esta tabla ghost.</translation>
    </message>
    <message>
        <source>The table is of opacity %1, the track bar says %2.</source>
        <translation>La tabla tiene opacidad %1 y el control deslizante indica %2.</translation>
    </message>
    <message>
        <source>Update Preview brings it up to date.</source>
        <translation>«Actualizar vista previa» la actualiza.</translation>
    </message>
    <message>
        <source>Open Ghost</source>
        <translation>Abrir Ghost</translation>
    </message>
    <message>
        <source>Ghost</source>
        <translation>Ghost</translation>
    </message>
    <message>
        <source>Save Ghost Bitmap</source>
        <translation>Guardar mapa de bits Ghost</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>Mapa de bits</translation>
    </message>
    <message>
        <source>Generate Ghost</source>
        <translation>Generar Ghost</translation>
    </message>
    <message>
        <source>a ghost file (.dat)</source>
        <translation>un archivo ghost (.dat)</translation>
    </message>
    <message>
        <source>Only a ghost file (.dat) can be dropped on the Ghost tab.</source>
        <translation>En la pestaña Ghost solo se puede soltar un archivo ghost (.dat).</translation>
    </message>
</context>
<context>
    <name>LookWindow</name>
    <message>
        <source>Could not write %1: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>Export Picture</source>
        <translation>Exportar imagen</translation>
    </message>
    <message>
        <source>Open Picture…</source>
        <translation>Abrir imagen…</translation>
    </message>
    <message>
        <source>Built-in Scene</source>
        <translation>Escena integrada</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Luz</translation>
    </message>
    <message>
        <source>Light through the fade table</source>
        <translation>Luz a través de la tabla fade</translation>
    </message>
    <message>
        <source>Fade level</source>
        <translation>Nivel de fade</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Nivel %1</translation>
    </message>
    <message>
        <source>Ghost</source>
        <translation>Ghost</translation>
    </message>
    <message>
        <source>Lay a picture over through the ghost table</source>
        <translation>Superponer una imagen a través de la tabla ghost</translation>
    </message>
    <message>
        <source>Open Shape…</source>
        <translation>Abrir forma…</translation>
    </message>
    <message>
        <source>Built-in Shape</source>
        <translation>Forma integrada</translation>
    </message>
    <message>
        <source>Shape left</source>
        <translation>Forma izquierda</translation>
    </message>
    <message>
        <source>Shape top</source>
        <translation>Forma arriba</translation>
    </message>
    <message>
        <source>Top left (drag):</source>
        <translation>Arriba a la izquierda (arrastrar):</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Alpha</translation>
    </message>
    <message>
        <source>An effect disc through the alpha table</source>
        <translation>Un disco de efecto a través de la tabla alpha</translation>
    </message>
    <message>
        <source>Effect colour</source>
        <translation>Color de efecto</translation>
    </message>
    <message>
        <source>Effect colour:</source>
        <translation>Color de efecto:</translation>
    </message>
    <message>
        <source>Effect level</source>
        <translation>Nivel de efecto</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Nivel:</translation>
    </message>
    <message>
        <source>Disc radius</source>
        <translation>Radio del disco</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Radio:</translation>
    </message>
    <message>
        <source>Disc centre x</source>
        <translation>Centro del disco x</translation>
    </message>
    <message>
        <source>Disc centre y</source>
        <translation>Centro del disco y</translation>
    </message>
    <message>
        <source>Centre (mouse):</source>
        <translation>Centro (ratón):</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Ghost table built at opacity %1%.</source>
        <translation>Tabla ghost construida con opacidad %1%.</translation>
    </message>
    <message>
        <source>x %1, y %2: index %3</source>
        <translation>x %1, y %2: índice %3</translation>
    </message>
    <message>
        <source>, lit at %1: %2</source>
        <translation>, iluminado a %1: %2</translation>
    </message>
    <message>
        <source>, ghost: %1</source>
        <translation>, ghost: %1</translation>
    </message>
    <message>
        <source>, alpha #%1 level %2: %3</source>
        <translation>, alfa n.º %1 nivel %2: %3</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Abrir imagen</translation>
    </message>
    <message>
        <source>Open Shape</source>
        <translation>Abrir forma</translation>
    </message>
    <message>
        <source>Convert Pictures…</source>
        <translation>Convertir imágenes…</translation>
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
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Look…</source>
        <translation>Vista…</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Proyecto</translation>
    </message>
    <message>
        <source>Open or save the project</source>
        <translation>Abrir o guardar el proyecto</translation>
    </message>
    <message>
        <source>Lo&amp;g</source>
        <translation>Re&amp;gistro</translation>
    </message>
    <message>
        <source>Show or hide the log</source>
        <translation>Mostrar u ocultar el registro</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Deshacer %1</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Nada que deshacer</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rehacer %1</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Nada que rehacer</translation>
    </message>
    <message>
        <source>%1 is a folder. The %2 tab takes %3.</source>
        <translation>%1 es una carpeta. La pestaña %2 admite %3.</translation>
    </message>
    <message>
        <source>Drop %1</source>
        <translation>Soltar %1</translation>
    </message>
    <message>
        <source>Convert Pictures…</source>
        <translation>Convertir…</translation>
    </message>
    <message>
        <source>Remap Pictures…</source>
        <translation>Reasignar imágenes…</translation>
    </message>
    <message>
        <source>Moves indexed pictures made for another palette (their own colour table) to this one</source>
        <translation>Pasa a esta paleta imágenes indexadas hechas para otra (su propia tabla de colores)</translation>
    </message>
</context>
<context>
    <name>PaletteEditor</name>
    <message>
        <source>%1 %2 pixels</source>
        <translation>%1 %2 píxeles</translation>
    </message>
    <message>
        <source>%1 %2 cells</source>
        <translation>%1 %2 celdas</translation>
    </message>
    <message>
        <source>Edit Entries</source>
        <translation>Modificar entradas</translation>
    </message>
    <message>
        <source>Mark unused entries</source>
        <translation>Resaltar entradas no usadas</translation>
    </message>
    <message>
        <source>Tint %</source>
        <translation>Tinte %</translation>
    </message>
    <message>
        <source>Hue °</source>
        <translation>Tono °</translation>
    </message>
    <message>
        <source>Sat. ±</source>
        <translation>Sat. ±</translation>
    </message>
    <message>
        <source>Light ±</source>
        <translation>Lum. ±</translation>
    </message>
    <message>
        <source>Edit Entry…</source>
        <translation>Editar entrada…</translation>
    </message>
    <message>
        <source>Gradient in RGB</source>
        <translation>Degradado en RGB</translation>
    </message>
    <message>
        <source>Gradient in CIE Lab</source>
        <translation>Degradado en CIE Lab</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Invertir orden</translation>
    </message>
    <message>
        <source>Mark for Swap</source>
        <translation>Marcar para intercambiar</translation>
    </message>
    <message>
        <source>Swap with Marked Range</source>
        <translation>Intercambiar con el rango marcado</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Tint Towards…</source>
        <translation>Teñir hacia…</translation>
    </message>
    <message>
        <source>Shift Hue, Saturation, Lightness</source>
        <translation>Desplazar tono, saturación, luminosidad</translation>
    </message>
    <message>
        <source>Greyscale</source>
        <translation>Escala de grises</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Invertir</translation>
    </message>
    <message>
        <source>The clipboard holds no colours, one #RRGGBB a line: %1</source>
        <translation>El portapapeles no contiene colores, uno #RRGGBB por línea: %1</translation>
    </message>
    <message>
        <source>Swap with Marked %1</source>
        <translation>Intercambiar con %1 marcado</translation>
    </message>
    <message>
        <source>Entries %1 selected. </source>
        <translation>Entradas %1 seleccionadas. </translation>
    </message>
    <message>
        <source>%1Entry %2 is used by %3.</source>
        <translation>%1La entrada %2 la usan: %3.</translation>
    </message>
    <message>
        <source>Click an entry to select it, Shift+click or drag for a range.</source>
        <translation>Haga clic en una entrada para seleccionarla; Mayús+clic o arrastrar para un rango.</translation>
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
        <translation>%1 tiene %2 bytes, no %3: ha reemplazado %4 de las %5 entradas de la paleta y no es una paleta del juego.</translation>
    </message>
    <message>
        <source>Load Palette</source>
        <translation>Cargar paleta</translation>
    </message>
    <message>
        <source>Generate Palette</source>
        <translation>Generar paleta</translation>
    </message>
    <message>
        <source>Export Palette</source>
        <translation>Exportar paleta</translation>
    </message>
    <message>
        <source>Generate BigFade</source>
        <translation>Generar BigFade</translation>
    </message>
    <message>
        <source>Generate Fade</source>
        <translation>Generar Fade</translation>
    </message>
    <message>
        <source>Generate Sky</source>
        <translation>Generar Sky</translation>
    </message>
    <message>
        <source>Generate Alpha</source>
        <translation>Generar Alpha</translation>
    </message>
    <message>
        <source>Generate Ghost</source>
        <translation>Generar Ghost</translation>
    </message>
    <message>
        <source>Generate Cliff</source>
        <translation>Generar Cliff</translation>
    </message>
    <message>
        <source>Generate everything</source>
        <translation>Generar todo</translation>
    </message>
    <message>
        <source>=&gt; index (a-z, 0-9)</source>
        <translation>=&gt; índice (a-z, 0-9)</translation>
    </message>
    <message>
        <source>Index (a-z, 0-9)</source>
        <translation>Índice (a-z, 0-9)</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Informe de calidad</translation>
    </message>
    <message>
        <source>Open Palette</source>
        <translation>Abrir paleta</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Paleta</translation>
    </message>
    <message>
        <source>Save Palette</source>
        <translation>Guardar paleta</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>These files of index %1 would not be what you want:

%2

Generate them anyway?</source>
        <translation>Estos archivos del índice %1 no serían lo que desea:

%2

¿Generarlos de todos modos?</translation>
    </message>
    <message>
        <source>Generate anyway</source>
        <translation>Generar de todos modos</translation>
    </message>
    <message>
        <source>%1 of these files are in %2 already: %3. Replace them?</source>
        <translation>%1 de estos archivos ya están en %2: %3. ¿Reemplazarlos?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Export Palette As…</source>
        <translation>Exportar paleta como…</translation>
    </message>
    <message>
        <source>Load a palette…</source>
        <translation>Cargar una paleta…</translation>
    </message>
    <message>
        <source>Start from a sample palette</source>
        <translation>Empezar con una paleta de ejemplo</translation>
    </message>
    <message>
        <source>Export Palette As</source>
        <translation>Exportar paleta como</translation>
    </message>
    <message>
        <source>Which kind of %1 file is %2 to be?</source>
        <translation>¿Qué tipo de archivo %1 debe ser %2?</translation>
    </message>
    <message>
        <source>Every byte of %1 is 63 at most, so it was read as a 6-bit VGA palette with each level x 255 / 63 (0 to 255). Read each level x 4 (0 to 252) instead?</source>
        <translation>Cada byte de %1 es como mucho 63, así que se leyó como una paleta VGA de 6 bits, cada nivel x 255 / 63 (0 a 255). ¿Leer en su lugar cada nivel x 4 (0 a 252)?</translation>
    </message>
    <message>
        <source>Read x 4</source>
        <translation>Leer x 4</translation>
    </message>
    <message>
        <source>%1: its extension names no kind of palette; end the name in one of %2.</source>
        <translation>%1: su extensión no indica ningún tipo de paleta; termine el nombre con una de %2.</translation>
    </message>
    <message>
        <source>Start from a Sample Palette</source>
        <translation>Empezar con una paleta de ejemplo</translation>
    </message>
    <message>
        <source>Generate everything writes only files of their own inside %1, but here:

%2

Write through them, replacing what they lead to?</source>
        <translation>«Generar todo» solo escribe archivos propios dentro de %1, pero aquí:

%2

¿Escribir a través de ellos, reemplazando aquello a lo que llevan?</translation>
    </message>
    <message>
        <source>Follow links</source>
        <translation>Seguir los enlaces</translation>
    </message>
    <message>
        <source>a palette file (%1)</source>
        <translation>un archivo de paleta (%1)</translation>
    </message>
    <message>
        <source>; nothing was written.</source>
        <translation>; no se escribió nada.</translation>
    </message>
</context>
<context>
    <name>ReductionPanel</name>
    <message>
        <source>Save Reduced Bitmap</source>
        <translation>Guardar mapa de bits reducido</translation>
    </message>
    <message>
        <source>Reduce to %1 colours</source>
        <translation>Reducir a %1 colores</translation>
    </message>
    <message>
        <source>Cannot reduce the picture: %1</source>
        <translation>No se puede reducir la imagen: %1</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>Mapa de bits</translation>
    </message>
    <message>
        <source>  reduced:  %1 became %2</source>
        <translation>  reducido:  %1 pasó a %2</translation>
    </message>
    <message>
        <source>Dithering of the next reduction, 0 to 1</source>
        <translation>Tramado de la próxima reducción, de 0 a 1</translation>
    </message>
    <message>
        <source>Dither the next reduction, from 0 (none) to 1: smoother gradients, but flat areas get grain</source>
        <translation>Tramar la próxima reducción, de 0 (nada) a 1: degradados más suaves, pero las zonas planas se vuelven granuladas</translation>
    </message>
    <message>
        <source>Dither </source>
        <translation>Tramado </translation>
    </message>
    <message>
        <source>No dither</source>
        <translation>Sin tramado</translation>
    </message>
</context>
<context>
    <name>SkyTab</name>
    <message>
        <source>Colors Found: 0</source>
        <translation>Colores encontrados: 0</translation>
    </message>
    <message>
        <source>Load Sky</source>
        <translation>Cargar Sky</translation>
    </message>
    <message>
        <source>Load Sky Bitmap</source>
        <translation>Cargar mapa de bits Sky</translation>
    </message>
    <message>
        <source>Add to Palette</source>
        <translation>Añadir a la paleta</translation>
    </message>
    <message>
        <source>Export Sky</source>
        <translation>Exportar Sky</translation>
    </message>
    <message>
        <source>Sky</source>
        <translation>Sky</translation>
    </message>
    <message>
        <source>Open Sky</source>
        <translation>Abrir Sky</translation>
    </message>
    <message>
        <source>Open Sky Bitmap</source>
        <translation>Abrir mapa de bits Sky</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>Mapa de bits</translation>
    </message>
    <message>
        <source>Save Sky Bitmap</source>
        <translation>Guardar mapa de bits Sky</translation>
    </message>
    <message>
        <source>No Sky bitmap loaded!</source>
        <translation>¡No hay ningún mapa de bits Sky cargado!</translation>
    </message>
    <message>
        <source>Generate Sky</source>
        <translation>Generar Sky</translation>
    </message>
    <message>
        <source>a sky file (.dat) or a sky bitmap</source>
        <translation>un archivo sky (.dat) o un mapa de bits sky</translation>
    </message>
    <message>
        <source>Only a sky file (.dat) or a sky bitmap can be dropped on the Sky tab.</source>
        <translation>En la pestaña Sky solo se puede soltar un archivo sky (.dat) o un mapa de bits sky.</translation>
    </message>
</context>
<context>
    <name>Swatch</name>
    <message>
        <source>Effect colour #%1: %2, %3, %4</source>
        <translation>Color de efecto n.º %1: %2, %3, %4</translation>
    </message>
</context>
<context>
    <name>TableAnalysis</name>
    <message>
        <source>%1 compared with the palette</source>
        <translation>%1 comparado con la paleta</translation>
    </message>
    <message>
        <source>none of %1-%2 holds this colour; Generate %3 writes %4</source>
        <translation>ninguna de las entradas %1-%2 tiene este color; «Generar %3» escribe %4</translation>
    </message>
    <message>
        <source>none of %1-%2 holds this colour; Generate %3 writes byte %4</source>
        <translation>ninguna de las entradas %1-%2 tiene este color; «Generar %3» escribe el byte %4</translation>
    </message>
    <message>
        <source>%1, which Generate %2 writes</source>
        <translation>%1, que «Generar %2» escribe</translation>
    </message>
    <message>
        <source>%1, which Generate %2 writes as byte %3</source>
        <translation>%1, que «Generar %2» escribe como byte %3</translation>
    </message>
    <message>
        <source>%1 bitmap, %2</source>
        <translation>mapa de bits %1, %2</translation>
    </message>
    <message>
        <source>  colour:   %1</source>
        <translation>  color:     %1</translation>
    </message>
    <message>
        <source>  entry:    %1</source>
        <translation>  entrada:   %1</translation>
    </message>
</context>
<context>
    <name>WindowProject</name>
    <message>
        <source>Hueloom project</source>
        <translation>Proyecto de Hueloom</translation>
    </message>
    <message>
        <source>Open Project…</source>
        <translation>Abrir proyecto…</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Guardar proyecto</translation>
    </message>
    <message>
        <source>Save Project As…</source>
        <translation>Guardar proyecto como…</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>sin título</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Abrir proyecto</translation>
    </message>
    <message>
        <source>Saving the project replaces files it did not write: %1. Replace them?</source>
        <translation>Guardar el proyecto reemplaza archivos que no escribió: %1. ¿Reemplazarlos?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>The untitled work</source>
        <translation>El trabajo sin título</translation>
    </message>
    <message>
        <source>%1 has unsaved changes. Save them before closing?</source>
        <translation>%1 tiene cambios sin guardar. ¿Guardarlos antes de cerrar?</translation>
    </message>
    <message>
        <source>%1 has unsaved changes. Save them before opening another project?</source>
        <translation>%1 tiene cambios sin guardar. ¿Guardarlos antes de abrir otro proyecto?</translation>
    </message>
    <message>
        <source>%1 has unsaved changes. Save them before starting a new project?</source>
        <translation>%1 tiene cambios sin guardar. ¿Guardarlos antes de empezar un proyecto nuevo?</translation>
    </message>
    <message>
        <source>%1 has unsaved changes. Save them before closing the project?</source>
        <translation>%1 tiene cambios sin guardar. ¿Guardarlos antes de cerrar el proyecto?</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Nuevo proyecto</translation>
    </message>
    <message>
        <source>Close Project</source>
        <translation>Cerrar proyecto</translation>
    </message>
    <message>
        <source>%1 is no longer there; it leaves the recent projects.</source>
        <translation>%1 ya no existe; sale de los proyectos recientes.</translation>
    </message>
    <message>
        <source>Clear Recent Projects</source>
        <translation>Borrar proyectos recientes</translation>
    </message>
</context>
</TS>
