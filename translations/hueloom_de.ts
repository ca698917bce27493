<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutForm</name>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Made by</source>
        <translation>Erstellt von</translation>
    </message>
    <message>
        <source>the Hueloom developers</source>
        <translation>die Hueloom-Entwickler</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Libraries:</source>
        <translation>Bibliotheken:</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>Über Qt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>%1 is a multipurpose aid for texture modding of the game. It does the hard work for you and produces files that closely match the game&apos;s own. You may load data files or bitmaps to preview, export or generate certain data files.</source>
        <translation>%1 ist ein vielseitiges Hilfsmittel zum Modden der Texturen des Spiels. Es nimmt Ihnen die schwere Arbeit ab und erzeugt Dateien, die denen des Spiels genau entsprechen. Sie können Datendateien oder Bitmaps laden, um bestimmte Datendateien anzusehen, zu exportieren oder zu erzeugen.</translation>
    </message>
    <message>
        <source>[(Color) Palette]: is a set of 256 colors the game uses to draw all the graphics on screen.</source>
        <translation>[(Farb-)Palette]: ein Satz von 256 Farben, mit denen das Spiel alle Grafiken auf dem Bildschirm zeichnet.</translation>
    </message>
    <message>
        <source>[BigFade]: is a table of %1 bytes. Each byte points to a color index in the color palette. This file defines the terrain colors, from the lowest point (water) to the highest (cliffs). You may import a bitmap of 112 colors, of a resolution of %2x%3. %4 will generate a color palette from the imported image.</source>
        <translation>[BigFade]: eine Tabelle von %1 Bytes. Jedes Byte verweist auf einen Farbindex der Farbpalette. Diese Datei legt die Farben des Geländes fest, vom tiefsten Punkt (Wasser) bis zum höchsten (Klippen). Sie können eine Bitmap mit 112 Farben in der Auflösung %2x%3 importieren. %4 erzeugt aus dem importierten Bild eine Farbpalette.</translation>
    </message>
    <message>
        <source>[Fade]: is a table of %1 bytes. Each byte points to a color index in the color palette. This file is responsible for the distance fade in the world view and normal view. %2 will automatically generate a fade table for you based on the current color palette</source>
        <translation>[Fade]: eine Tabelle von %1 Bytes. Jedes Byte verweist auf einen Farbindex der Farbpalette. Diese Datei ist für das Verblassen in der Ferne in der Welt- und der Normalansicht zuständig. %2 erzeugt Ihnen automatisch eine Fade-Tabelle aus der aktuellen Farbpalette</translation>
    </message>
    <message>
        <source>[Sky]: is a table of %1 bytes. Each byte points to a color index in the color palette. This file, shockingly, is the sky image. You may import a bitmap of 16 or less colors, of a resolution of %2x%3. %4 will generate a color palette from the imported image.</source>
        <translation>[Sky]: eine Tabelle von %1 Bytes. Jedes Byte verweist auf einen Farbindex der Farbpalette. Diese Datei ist, wer hätte es gedacht, das Himmelsbild. Sie können eine Bitmap mit höchstens 16 Farben in der Auflösung %2x%3 importieren. %4 erzeugt aus dem importierten Bild eine Farbpalette.</translation>
    </message>
    <message>
        <source>[Alpha]: is a table of %1 bytes. Each byte points to a color index in the color palette. This file is responsible for the alpha effects, such as influence rings &amp; spells graphics. %2 will automatically generate an alpha table for you based on the current color palette. You may change some of the generation settings.</source>
        <translation>[Alpha]: eine Tabelle von %1 Bytes. Jedes Byte verweist auf einen Farbindex der Farbpalette. Diese Datei ist für die Alpha-Effekte zuständig, etwa Einflussringe und Zaubergrafiken. %2 erzeugt Ihnen automatisch eine Alpha-Tabelle aus der aktuellen Farbpalette. Einige Einstellungen der Erzeugung können Sie ändern.</translation>
    </message>
    <message>
        <source>[Ghost]: is a table of %1 bytes. Each byte points to a color index in the color palette. This file is responsible for transparency. %2 will automatically generate a ghost table for you based on the current color palette. You may change some of the generation settings.</source>
        <translation>[Ghost]: eine Tabelle von %1 Bytes. Jedes Byte verweist auf einen Farbindex der Farbpalette. Diese Datei ist für die Transparenz zuständig. %2 erzeugt Ihnen automatisch eine Ghost-Tabelle aus der aktuellen Farbpalette. Einige Einstellungen der Erzeugung können Sie ändern.</translation>
    </message>
    <message>
        <source>[Cliff]: is a table of %1 bytes. Each byte points to a color index in the color palette. This file is responsible for terrain shading, such as damaged land and lava blending. %2 will automatically generate a cliff table for you based on the current color palette.</source>
        <translation>[Cliff]: eine Tabelle von %1 Bytes. Jedes Byte verweist auf einen Farbindex der Farbpalette. Diese Datei ist für die Schattierung des Geländes zuständig, etwa beschädigtes Land und Lava-Übergänge. %2 erzeugt Ihnen automatisch eine Cliff-Tabelle aus der aktuellen Farbpalette.</translation>
    </message>
</context>
<context>
    <name>AlphaTab</name>
    <message>
        <source>Save RGB</source>
        <translation>RGB speichern</translation>
    </message>
    <message>
        <source>Load RGB</source>
        <translation>RGB laden</translation>
    </message>
    <message>
        <source>Effect colours</source>
        <translation>Effektfarben</translation>
    </message>
    <message>
        <source>Game palette (pal0-*.dat)</source>
        <translation>Spielpalette (pal0-*.dat)</translation>
    </message>
    <message>
        <source>Generate Alpha</source>
        <translation>Alpha erzeugen</translation>
    </message>
    <message>
        <source>Generate Alpha ALL</source>
        <translation>Alle Alpha erzeugen</translation>
    </message>
    <message>
        <source>Bitmap Preview</source>
        <translation>Bitmap-Vorschau</translation>
    </message>
    <message>
        <source>Alpha table (al0-*.dat)</source>
        <translation>Alpha-Tabelle (al0-*.dat)</translation>
    </message>
    <message>
        <source>Export Alpha</source>
        <translation>Alpha exportieren</translation>
    </message>
    <message>
        <source>Export Alpha ALL</source>
        <translation>Alle Alpha exportieren</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>List the files of input-files again</source>
        <translation>Die Dateien in input-files neu auflisten</translation>
    </message>
    <message>
        <source>Pick Effect Colour</source>
        <translation>Effektfarbe wählen</translation>
    </message>
    <message>
        <source>Column #%1</source>
        <translation>Spalte #%1</translation>
    </message>
    <message>
        <source>Save RGB Preset</source>
        <translation>RGB-Vorlage speichern</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Vorlage</translation>
    </message>
    <message>
        <source>Open RGB Preset</source>
        <translation>RGB-Vorlage öffnen</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Alpha</translation>
    </message>
    <message>
        <source>a colour preset (.rgb)</source>
        <translation>eine Farbvorlage (.rgb)</translation>
    </message>
    <message>
        <source>The Alpha tab takes only a colour preset (.rgb). Put the game&apos;s palette and alpha files (.dat) in input-files; they are listed at the next start.</source>
        <translation>Die Registerkarte Alpha nimmt nur eine Farbvorlage (.rgb) an. Legen Sie die Paletten- und Alpha-Dateien (.dat) des Spiels in input-files; sie werden beim nächsten Start aufgelistet.</translation>
    </message>
    <message>
        <source>Only a colour preset (.rgb) can be dropped on the Alpha tab.</source>
        <translation>Auf der Registerkarte Alpha kann nur eine Farbvorlage (.rgb) abgelegt werden.</translation>
    </message>
</context>
<context>
    <name>AppearanceMenus</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Takes effect at the next start</source>
        <translation>Wirkt beim nächsten Start</translation>
    </message>
    <message>
        <source>System (%1)</source>
        <translation>System (%1)</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Farbschema</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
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
        <translation>Strandbeginn zeigen</translation>
    </message>
    <message>
        <source>Show Water Start</source>
        <translation>Wasserbeginn zeigen</translation>
    </message>
    <message>
        <source>Colors Found: 0</source>
        <translation>Gefundene Farben: 0</translation>
    </message>
    <message>
        <source>Load BigFade</source>
        <translation>BigFade laden</translation>
    </message>
    <message>
        <source>Load BigFade Bitmap</source>
        <translation>BigFade-Bitmap laden</translation>
    </message>
    <message>
        <source>Add to Palette</source>
        <translation>Zur Palette hinzufügen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>BigFade bitmap</source>
        <translation>BigFade-Bitmap</translation>
    </message>
    <message>
        <source>BigFade</source>
        <translation>BigFade</translation>
    </message>
    <message>
        <source>Open BigFade</source>
        <translation>BigFade öffnen</translation>
    </message>
    <message>
        <source>Open BigFade Bitmap</source>
        <translation>BigFade-Bitmap öffnen</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>Bitmap</translation>
    </message>
    <message>
        <source>Save BigFade Bitmap</source>
        <translation>BigFade-Bitmap speichern</translation>
    </message>
    <message>
        <source>No BigFade bitmap loaded!</source>
        <translation>Keine BigFade-Bitmap geladen!</translation>
    </message>
    <message>
        <source>Generate BigFade</source>
        <translation>BigFade erzeugen</translation>
    </message>
    <message>
        <source>a BigFade file (.dat) or a BigFade bitmap</source>
        <translation>eine BigFade-Datei (.dat) oder eine BigFade-Bitmap</translation>
    </message>
    <message>
        <source>Only a BigFade file (.dat) or a BigFade bitmap can be dropped on the BigFade tab.</source>
        <translation>Auf der Registerkarte BigFade kann nur eine BigFade-Datei (.dat) oder eine BigFade-Bitmap abgelegt werden.</translation>
    </message>
</context>
<context>
    <name>BitmapImportSteps</name>
    <message>
        <source>Colors: %1</source>
        <translation>Farben: %1</translation>
    </message>
    <message>
        <source>Colors Found: 0</source>
        <translation>Gefundene Farben: 0</translation>
    </message>
</context>
<context>
    <name>CliffTab</name>
    <message>
        <source>Regenerate Cliff</source>
        <translation>Cliff neu erzeugen</translation>
    </message>
    <message>
        <source>Load Cliff</source>
        <translation>Cliff laden</translation>
    </message>
    <message>
        <source>Load Cliff Bitmap</source>
        <translation>Cliff-Bitmap laden</translation>
    </message>
    <message>
        <source>Export Cliff</source>
        <translation>Cliff exportieren</translation>
    </message>
    <message>
        <source>Current Cliff generation algorithm is suboptimal.</source>
        <translation>Der aktuelle Cliff-Algorithmus ist nicht optimal.</translation>
    </message>
    <message>
        <source>Compare with Palette</source>
        <translation>Mit Palette vergleichen</translation>
    </message>
    <message>
        <source>The palette has changed since this cliff table was made; Regenerate Cliff brings it up to date.</source>
        <translation>Die Palette hat sich geändert, seit diese Cliff-Tabelle erzeugt wurde; „Cliff neu erzeugen“ bringt sie auf den neuesten Stand.</translation>
    </message>
    <message>
        <source>Open Cliff</source>
        <translation>Cliff öffnen</translation>
    </message>
    <message>
        <source>Cliff</source>
        <translation>Cliff</translation>
    </message>
    <message>
        <source>Open Cliff Bitmap</source>
        <translation>Cliff-Bitmap öffnen</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>Bitmap</translation>
    </message>
    <message>
        <source>Generate Cliff</source>
        <translation>Cliff erzeugen</translation>
    </message>
    <message>
        <source>a cliff file (.dat) or a cliff bitmap</source>
        <translation>eine Cliff-Datei (.dat) oder eine Cliff-Bitmap</translation>
    </message>
    <message>
        <source>Only a cliff file (.dat) or a cliff bitmap can be dropped on the Cliff tab.</source>
        <translation>Auf der Registerkarte Cliff kann nur eine Cliff-Datei (.dat) oder eine Cliff-Bitmap abgelegt werden.</translation>
    </message>
</context>
<context>
    <name>ConvertWindow</name>
    <message>
        <source>8-bit BMP</source>
        <translation>8-Bit-BMP</translation>
    </message>
    <message>
        <source>8-bit PNG</source>
        <translation>8-Bit-PNG</translation>
    </message>
    <message>
        <source>Raw indices</source>
        <translation>Rohe Indizes</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keins</translation>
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
        <translation>Bilder umwandeln</translation>
    </message>
    <message>
        <source>Convert pictures into the palette</source>
        <translation>Bilder in die Palette umwandeln</translation>
    </message>
    <message>
        <source>Remap indexed pictures to the palette</source>
        <translation>Indizierte Bilder auf die Palette umsetzen</translation>
    </message>
    <message>
        <source>Add Pictures…</source>
        <translation>Bilder hinzufügen…</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Nearest by RGB distance</source>
        <translation>Nächste nach RGB-Abstand</translation>
    </message>
    <message>
        <source>Nearest by CIEDE2000</source>
        <translation>Nächste nach CIEDE2000</translation>
    </message>
    <message>
        <source>Match:</source>
        <translation>Zuordnung:</translation>
    </message>
    <message>
        <source>Dither:</source>
        <translation>Dithern:</translation>
    </message>
    <message>
        <source>Strength:</source>
        <translation>Stärke:</translation>
    </message>
    <message>
        <source>Keep out entries:</source>
        <translation>Einträge aussparen:</translation>
    </message>
    <message>
        <source>Transparent pixels become entry</source>
        <translation>Transparente Pixel werden Eintrag</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Umwandeln</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Remap</source>
        <translation>Umsetzen</translation>
    </message>
    <message>
        <source>Add Pictures</source>
        <translation>Bilder hinzufügen</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no entries: give indices and ranges such as 224-239,255.</source>
        <translation>„%1“ nennt keine Einträge: Geben Sie Indizes und Bereiche an, etwa 224-239,255.</translation>
    </message>
    <message>
        <source>Every entry is kept out: nothing is left to put the pictures into.</source>
        <translation>Alle Einträge sind ausgespart: Es bleibt nichts, worin die Bilder umgewandelt werden könnten.</translation>
    </message>
    <message>
        <source>output-files already holds %1. Replace?</source>
        <translation>output-files enthält schon %1. Ersetzen?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Cancelled after %1 of %2 pictures.</source>
        <translation>Nach %1 von %2 Bildern abgebrochen.</translation>
    </message>
    <message>
        <source>Wrote %1 of %2 pictures into output-files%3.</source>
        <translation>%1 von %2 Bildern nach output-files geschrieben%3.</translation>
    </message>
    <message>
        <source>; the log names those that failed</source>
        <translation>; das Protokoll nennt die fehlgeschlagenen</translation>
    </message>
</context>
<context>
    <name>CoreTexts</name>
    <message>
        <source>%1: %2 cells, %3 % exact, ΔE2000 mean %4, max %5 at %6</source>
        <translation>%1: %2 Zellen, %3 % exakt, ΔE2000 Mittel %4, max. %5 bei %6</translation>
    </message>
    <message>
        <source>%1: %2 cells, %3 % exact, ΔE2000 mean %4, max %5</source>
        <translation>%1: %2 Zellen, %3 % exakt, ΔE2000 Mittel %4, max. %5</translation>
    </message>
    <message>
        <source>level %1, entry %2</source>
        <translation>Stufe %1, Eintrag %2</translation>
    </message>
    <message>
        <source>under entry %1, over entry %2, opacity %3 %</source>
        <translation>Eintrag %1 unten, Eintrag %2 darüber, Deckkraft %3 %</translation>
    </message>
    <message>
        <source>level %1, column %2</source>
        <translation>Stufe %1, Spalte %2</translation>
    </message>
    <message>
        <source>effect colour #%1, level %2, entry %3</source>
        <translation>Effektfarbe #%1, Stufe %2, Eintrag %3</translation>
    </message>
    <message>
        <source>pixel (%1, %2)</source>
        <translation>Pixel (%1, %2)</translation>
    </message>
    <message>
        <source>Palette check: %1, every entry used by fade, ghost or cliff, %2 (ΔE2000 below %3).</source>
        <translation>Palettenprüfung: %1, jeder Eintrag von Fade, Ghost oder Cliff genutzt, %2 (ΔE2000 unter %3).</translation>
    </message>
    <message>
        <source>Palette check: %1, %2 unused by fade, ghost and cliff, %3 (ΔE2000 below %4).</source>
        <translation>Palettenprüfung: %1, %2 von Fade, Ghost und Cliff ungenutzt, %3 (ΔE2000 unter %4).</translation>
    </message>
    <message>
        <source>no duplicate entries</source>
        <translation>keine doppelten Einträge</translation>
    </message>
    <message>
        <source>%1 duplicate entry</source>
        <translation>%1 doppelter Eintrag</translation>
    </message>
    <message>
        <source>%1 duplicate entries</source>
        <translation>%1 doppelte Einträge</translation>
    </message>
    <message>
        <source>%1 entry</source>
        <translation>%1 Eintrag</translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation>%1 Einträge</translation>
    </message>
    <message>
        <source>no near-duplicate pairs</source>
        <translation>keine fast gleichen Paare</translation>
    </message>
    <message>
        <source>%1 near-duplicate pair</source>
        <translation>%1 fast gleiches Paar</translation>
    </message>
    <message>
        <source>%1 near-duplicate pairs</source>
        <translation>%1 fast gleiche Paare</translation>
    </message>
    <message>
        <source>Bitmap contains too many colors! Max. amount of colors is %1! Found: %2</source>
        <translation>Die Bitmap enthält zu viele Farben! Höchstens %1 Farben sind erlaubt! Gefunden: %2</translation>
    </message>
    <message>
        <source>Bitmap contains too many colors! Max. amount of colors is %1!</source>
        <translation>Die Bitmap enthält zu viele Farben! Höchstens %1 Farben sind erlaubt!</translation>
    </message>
    <message>
        <source>Invalid bitmap! Expected %1 colors!</source>
        <translation>Ungültige Bitmap! Erwartet wurden %1 Farben!</translation>
    </message>
    <message>
        <source>Invalid bitmap! Width and height have to be %1x%2!</source>
        <translation>Ungültige Bitmap! Breite und Höhe müssen %1x%2 sein!</translation>
    </message>
    <message>
        <source>Invalid bitmap! Expected at least 1 to%1 colors!</source>
        <translation>Ungültige Bitmap! Erwartet wurden 1 bis %1 Farben!</translation>
    </message>
    <message>
        <source>The sky bitmap uses way too few colors. I might freak out.</source>
        <translation>Die Sky-Bitmap nutzt viel zu wenige Farben. Das könnte mich aus der Fassung bringen.</translation>
    </message>
    <message>
        <source>This sky bitmap doesn&apos;t use a full %1 color palette!</source>
        <translation>Diese Sky-Bitmap nutzt keine volle Palette von %1 Farben!</translation>
    </message>
    <message>
        <source>There are %1 more colors available. Filling remaining colors.</source>
        <translation>Es sind noch %1 Farben frei. Die übrigen Farben werden aufgefüllt.</translation>
    </message>
    <message>
        <source>This is not a fatal error and you may continue.</source>
        <translation>Das ist kein schwerer Fehler, Sie können weitermachen.</translation>
    </message>
    <message>
        <source>No BigFade bitmap loaded!</source>
        <translation>Keine BigFade-Bitmap geladen!</translation>
    </message>
    <message>
        <source>No Sky bitmap loaded!</source>
        <translation>Keine Sky-Bitmap geladen!</translation>
    </message>
    <message>
        <source>%1: not an image Hueloom can read (%2)</source>
        <translation>%1: kein Bild, das Hueloom lesen kann (%2)</translation>
    </message>
    <message>
        <source>%1 of the %2 colours of the %3 are not in the palette: press Add to Palette first.</source>
        <translation>%1 der %2 Farben der %3 sind nicht in der Palette: Drücken Sie zuerst „Zur Palette hinzufügen“.</translation>
    </message>
    <message>
        <source>%1 of the %2 colours of the %3 are not in the palette: the %4 was refused for its colour count (it needs %5), so Add to Palette cannot add them; load a bitmap it takes.</source>
        <translation>%1 der %2 Farben der %3 sind nicht in der Palette: Die %4 wurde wegen ihrer Farbanzahl abgelehnt (nötig sind %5), daher kann „Zur Palette hinzufügen“ sie nicht hinzufügen; laden Sie eine passende Bitmap.</translation>
    </message>
    <message>
        <source>BigFade bitmap</source>
        <translation>BigFade-Bitmap</translation>
    </message>
    <message>
        <source>sky bitmap</source>
        <translation>Sky-Bitmap</translation>
    </message>
    <message>
        <source>exactly %1</source>
        <translation>genau %1</translation>
    </message>
    <message>
        <source>at most %1</source>
        <translation>höchstens %1</translation>
    </message>
    <message>
        <source>Reduced from %1 to %2 colours: ΔE2000 mean %3, max %4</source>
        <translation>Von %1 auf %2 Farben reduziert: ΔE2000 Mittel %3, max. %4</translation>
    </message>
    <message>
        <source>%1.dat: %2</source>
        <translation>%1.dat: %2</translation>
    </message>
    <message>
        <source>the palette comes from %1, which is %2 bytes long, not %3: it is not a game palette.</source>
        <translation>die Palette stammt aus %1, das %2 Bytes lang ist, nicht %3: Das ist keine Palette des Spiels.</translation>
    </message>
    <message>
        <source>the ghost table shown was made at opacity %1 %, the track bar stands at %2 %: the file is made at %3 %.</source>
        <translation>die gezeigte Ghost-Tabelle wurde mit Deckkraft %1 % erzeugt, der Schieberegler steht auf %2 %: Die Datei wird mit %3 % erzeugt.</translation>
    </message>
    <message>
        <source>the cliff table was made for another palette; Regenerate Cliff brings it up to date.</source>
        <translation>die Cliff-Tabelle wurde für eine andere Palette erzeugt; „Cliff neu erzeugen“ bringt sie auf den neuesten Stand.</translation>
    </message>
    <message>
        <source>The picture is %1 pixels: there is nothing to show.</source>
        <translation>Das Bild hat %1 Pixel: Es gibt nichts zu zeigen.</translation>
    </message>
    <message>
        <source>The picture is %1 pixels; the Look preview takes at most %2.</source>
        <translation>Das Bild hat %1 Pixel; die Ansicht nimmt höchstens %2.</translation>
    </message>
    <message>
        <source>The picture laid over (%1) is larger than the scene (%2).</source>
        <translation>Das darübergelegte Bild (%1) ist größer als die Szene (%2).</translation>
    </message>
    <message>
        <source>The picture laid over starts at %1,%2, outside the scene (%3).</source>
        <translation>Das darübergelegte Bild beginnt bei %1,%2, außerhalb der Szene (%3).</translation>
    </message>
    <message>
        <source>The alpha disc&apos;s centre %1,%2 is outside the scene (%3).</source>
        <translation>Die Mitte %1,%2 der Alpha-Scheibe liegt außerhalb der Szene (%3).</translation>
    </message>
    <message>
        <source>The alpha effect needs a colour #1 to #16, a level 0 to 15 and a radius of at least 0.</source>
        <translation>Der Alpha-Effekt braucht eine Farbe #1 bis #16, eine Stufe 0 bis 15 und einen Radius von mindestens 0.</translation>
    </message>
    <message>
        <source>The light needs a fade level 0 to 63.</source>
        <translation>Das Licht braucht eine Fade-Stufe von 0 bis 63.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>  stored:   %1</source>
        <translation>  Wert:      %1</translation>
    </message>
    <message>
        <source>byte %1 names no entry, drawn as entry 255 %2</source>
        <translation>Byte %1 nennt keinen Eintrag, gezeigt als Eintrag 255 %2</translation>
    </message>
    <message>
        <source>byte %1 = entry %2 %3</source>
        <translation>Byte %1 = Eintrag %2 %3</translation>
    </message>
    <message>
        <source>byte %1 %2</source>
        <translation>Byte %1 %2</translation>
    </message>
    <message>
        <source>  target:   none, the table is made from a bitmap</source>
        <translation>  Ziel:      keins, die Tabelle stammt aus einer Bitmap</translation>
    </message>
    <message>
        <source>  target:   %1</source>
        <translation>  Ziel:      %1</translation>
    </message>
    <message>
        <source>%1, shown as %2</source>
        <translation>%1, gezeigt als %2</translation>
    </message>
    <message>
        <source>  search:   %1</source>
        <translation>  Suche:     %1</translation>
    </message>
    <message>
        <source>gives this byte</source>
        <translation>ergibt dieses Byte</translation>
    </message>
    <message>
        <source>gives %1 %2, not this byte</source>
        <translation>ergibt %1 %2, nicht dieses Byte</translation>
    </message>
    <message>
        <source>  distance: %1</source>
        <translation>  Abstand:   %1</translation>
    </message>
    <message>
        <source>squared %1, ΔE2000 %2</source>
        <translation>quadriert %1, ΔE2000 %2</translation>
    </message>
</context>
<context>
    <name>DesignPage</name>
    <message>
        <source>nothing</source>
        <translation>nichts</translation>
    </message>
    <message>
        <source>Nothing can be dropped on this tab.</source>
        <translation>Auf dieser Registerkarte kann nichts abgelegt werden.</translation>
    </message>
</context>
<context>
    <name>FadeTab</name>
    <message>
        <source>Load Fade</source>
        <translation>Fade laden</translation>
    </message>
    <message>
        <source>Export Fade</source>
        <translation>Fade exportieren</translation>
    </message>
    <message>
        <source>Compare with Palette</source>
        <translation>Mit Palette vergleichen</translation>
    </message>
    <message>
        <source>Open Fade</source>
        <translation>Fade öffnen</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>Fade</translation>
    </message>
    <message>
        <source>Save Fade Bitmap</source>
        <translation>Fade-Bitmap speichern</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>Bitmap</translation>
    </message>
    <message>
        <source>Generate Fade</source>
        <translation>Fade erzeugen</translation>
    </message>
    <message>
        <source>a fade file (.dat)</source>
        <translation>eine Fade-Datei (.dat)</translation>
    </message>
    <message>
        <source>Only a fade file (.dat) can be dropped on the Fade tab.</source>
        <translation>Auf der Registerkarte Fade kann nur eine Fade-Datei (.dat) abgelegt werden.</translation>
    </message>
</context>
<context>
    <name>GhostTab</name>
    <message>
        <source>Opacity: %1</source>
        <translation>Deckkraft: %1</translation>
    </message>
    <message>
        <source>Load Ghost</source>
        <translation>Ghost laden</translation>
    </message>
    <message>
        <source>Export Ghost</source>
        <translation>Ghost exportieren</translation>
    </message>
    <message>
        <source>Update Preview</source>
        <translation>Vorschau aktualisieren</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <source>Compare with Palette</source>
        <translation>Mit Palette vergleichen</translation>
    </message>
    <message>
        <source>The palette has changed since this ghost table was made.</source>
        <translation>Die Palette hat sich geändert, seit diese Ghost-Tabelle erzeugt wurde.</translation>
    </message>
    <message>
        <source>The table is of opacity %1, the track bar says %2.</source>
        <translation>Die Tabelle hat Deckkraft %1, der Schieberegler zeigt %2.</translation>
    </message>
    <message>
        <source>Update Preview brings it up to date.</source>
        <translation>„Vorschau aktualisieren“ bringt sie auf den neuesten Stand.</translation>
    </message>
    <message>
        <source>Open Ghost</source>
        <translation>Ghost öffnen</translation>
    </message>
    <message>
        <source>Ghost</source>
        <translation>Ghost</translation>
    </message>
    <message>
        <source>Save Ghost Bitmap</source>
        <translation>Ghost-Bitmap speichern</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>Bitmap</translation>
    </message>
    <message>
        <source>Generate Ghost</source>
        <translation>Ghost erzeugen</translation>
    </message>
    <message>
        <source>a ghost file (.dat)</source>
        <translation>eine Ghost-Datei (.dat)</translation>
    </message>
    <message>
        <source>Only a ghost file (.dat) can be dropped on the Ghost tab.</source>
        <translation>Auf der Registerkarte Ghost kann nur eine Ghost-Datei (.dat) abgelegt werden.</translation>
    </message>
</context>
<context>
    <name>LookWindow</name>
    <message>
        <source>Could not write %1: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Export Picture</source>
        <translation>Bild exportieren</translation>
    </message>
    <message>
        <source>Open Picture…</source>
        <translation>Bild öffnen…</translation>
    </message>
    <message>
        <source>Built-in Scene</source>
        <translation>Eingebaute Szene</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Licht</translation>
    </message>
    <message>
        <source>Light through the fade table</source>
        <translation>Licht durch die Fade-Tabelle</translation>
    </message>
    <message>
        <source>Fade level</source>
        <translation>Fade-Stufe</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Stufe %1</translation>
    </message>
    <message>
        <source>Ghost</source>
        <translation>Ghost</translation>
    </message>
    <message>
        <source>Lay a picture over through the ghost table</source>
        <translation>Ein Bild durch die Ghost-Tabelle darüberlegen</translation>
    </message>
    <message>
        <source>Open Shape…</source>
        <translation>Form öffnen…</translation>
    </message>
    <message>
        <source>Built-in Shape</source>
        <translation>Eingebaute Form</translation>
    </message>
    <message>
        <source>Shape left</source>
        <translation>Form links</translation>
    </message>
    <message>
        <source>Shape top</source>
        <translation>Form oben</translation>
    </message>
    <message>
        <source>Top left (drag):</source>
        <translation>Oben links (ziehen):</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Alpha</translation>
    </message>
    <message>
        <source>An effect disc through the alpha table</source>
        <translation>Eine Effektscheibe durch die Alpha-Tabelle</translation>
    </message>
    <message>
        <source>Effect colour</source>
        <translation>Effektfarbe</translation>
    </message>
    <message>
        <source>Effect colour:</source>
        <translation>Effektfarbe:</translation>
    </message>
    <message>
        <source>Effect level</source>
        <translation>Effektstufe</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Stufe:</translation>
    </message>
    <message>
        <source>Disc radius</source>
        <translation>Scheibenradius</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Radius:</translation>
    </message>
    <message>
        <source>Disc centre x</source>
        <translation>Scheibenmitte x</translation>
    </message>
    <message>
        <source>Disc centre y</source>
        <translation>Scheibenmitte y</translation>
    </message>
    <message>
        <source>Centre (mouse):</source>
        <translation>Mitte (Maus):</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Ghost table built at opacity %1%.</source>
        <translation>Ghost-Tabelle mit Deckkraft %1% erzeugt.</translation>
    </message>
    <message>
        <source>x %1, y %2: index %3</source>
        <translation>x %1, y %2: Index %3</translation>
    </message>
    <message>
        <source>, lit at %1: %2</source>
        <translation>, beleuchtet mit %1: %2</translation>
    </message>
    <message>
        <source>, ghost: %1</source>
        <translation>, Ghost: %1</translation>
    </message>
    <message>
        <source>, alpha #%1 level %2: %3</source>
        <translation>, Alpha #%1 Stufe %2: %3</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Bild öffnen</translation>
    </message>
    <message>
        <source>Open Shape</source>
        <translation>Form öffnen</translation>
    </message>
    <message>
        <source>Convert Pictures…</source>
        <translation>Bilder umwandeln…</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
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
        <translation>Info</translation>
    </message>
    <message>
        <source>Look…</source>
        <translation>Vorschau…</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Open or save the project</source>
        <translation>Projekt öffnen oder speichern</translation>
    </message>
    <message>
        <source>Lo&amp;g</source>
        <translation>&amp;Protokoll</translation>
    </message>
    <message>
        <source>Show or hide the log</source>
        <translation>Protokoll zeigen oder verbergen</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>%1 rückgängig machen</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Nichts rückgängig zu machen</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>%1 wiederholen</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Nichts zu wiederholen</translation>
    </message>
    <message>
        <source>%1 is a folder. The %2 tab takes %3.</source>
        <translation>%1 ist ein Ordner. Die Registerkarte %2 nimmt %3 an.</translation>
    </message>
    <message>
        <source>Drop %1</source>
        <translation>%1 ablegen</translation>
    </message>
    <message>
        <source>Convert Pictures…</source>
        <translation>Bilder umwandeln…</translation>
    </message>
    <message>
        <source>Remap Pictures…</source>
        <translation>Bilder umsetzen…</translation>
    </message>
    <message>
        <source>Moves indexed pictures made for another palette (their own colour table) to this one</source>
        <translation>Setzt indizierte Bilder, die für eine andere Palette (ihre eigene Farbtabelle) gemacht sind, auf diese um</translation>
    </message>
</context>
<context>
    <name>PaletteEditor</name>
    <message>
        <source>%1 %2 pixels</source>
        <translation>%1 %2 Pixel</translation>
    </message>
    <message>
        <source>%1 %2 cells</source>
        <translation>%1 %2 Zellen</translation>
    </message>
    <message>
        <source>Edit Entries</source>
        <translation>Einträge bearbeiten</translation>
    </message>
    <message>
        <source>Mark unused entries</source>
        <translation>Ungenutzte markieren</translation>
    </message>
    <message>
        <source>Tint %</source>
        <translation>Tönung %</translation>
    </message>
    <message>
        <source>Hue °</source>
        <translation>Farbton °</translation>
    </message>
    <message>
        <source>Sat. ±</source>
        <translation>Sätt. ±</translation>
    </message>
    <message>
        <source>Light ±</source>
        <translation>Hell. ±</translation>
    </message>
    <message>
        <source>Edit Entry…</source>
        <translation>Eintrag bearbeiten…</translation>
    </message>
    <message>
        <source>Gradient in RGB</source>
        <translation>Verlauf in RGB</translation>
    </message>
    <message>
        <source>Gradient in CIE Lab</source>
        <translation>Verlauf in CIE Lab</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Umkehren</translation>
    </message>
    <message>
        <source>Mark for Swap</source>
        <translation>Zum Tauschen markieren</translation>
    </message>
    <message>
        <source>Swap with Marked Range</source>
        <translation>Mit markiertem Bereich tauschen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Tint Towards…</source>
        <translation>Tönen zu…</translation>
    </message>
    <message>
        <source>Shift Hue, Saturation, Lightness</source>
        <translation>Farbton, Sättigung, Helligkeit verschieben</translation>
    </message>
    <message>
        <source>Greyscale</source>
        <translation>Graustufen</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Invertieren</translation>
    </message>
    <message>
        <source>The clipboard holds no colours, one #RRGGBB a line: %1</source>
        <translation>Die Zwischenablage enthält keine Farben, eine #RRGGBB je Zeile: %1</translation>
    </message>
    <message>
        <source>Swap with Marked %1</source>
        <translation>Mit markiertem %1 tauschen</translation>
    </message>
    <message>
        <source>Entries %1 selected. </source>
        <translation>Einträge %1 ausgewählt. </translation>
    </message>
    <message>
        <source>%1Entry %2 is used by %3.</source>
        <translation>%1Eintrag %2 wird genutzt von: %3.</translation>
    </message>
    <message>
        <source>Click an entry to select it, Shift+click or drag for a range.</source>
        <translation>Klicken Sie auf einen Eintrag, um ihn auszuwählen; Umschalt+Klick oder Ziehen für einen Bereich.</translation>
    </message>
</context>
<context>
    <name>PaletteGrid</name>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
</context>
<context>
    <name>PaletteTab</name>
    <message>
        <source>%1 is %2 bytes long, not %3: it replaced %4 of the %5 palette entries and is not a game palette.</source>
        <translation>%1 ist %2 Bytes lang, nicht %3: Die Datei hat %4 der %5 Paletteneinträge ersetzt und ist keine Palette des Spiels.</translation>
    </message>
    <message>
        <source>Load Palette</source>
        <translation>Palette laden</translation>
    </message>
    <message>
        <source>Generate Palette</source>
        <translation>Palette erzeugen</translation>
    </message>
    <message>
        <source>Export Palette</source>
        <translation>Palette exportieren</translation>
    </message>
    <message>
        <source>Generate BigFade</source>
        <translation>BigFade erzeugen</translation>
    </message>
    <message>
        <source>Generate Fade</source>
        <translation>Fade erzeugen</translation>
    </message>
    <message>
        <source>Generate Sky</source>
        <translation>Sky erzeugen</translation>
    </message>
    <message>
        <source>Generate Alpha</source>
        <translation>Alpha erzeugen</translation>
    </message>
    <message>
        <source>Generate Ghost</source>
        <translation>Ghost erzeugen</translation>
    </message>
    <message>
        <source>Generate Cliff</source>
        <translation>Cliff erzeugen</translation>
    </message>
    <message>
        <source>Generate everything</source>
        <translation>Alles erzeugen</translation>
    </message>
    <message>
        <source>=&gt; index (a-z, 0-9)</source>
        <translation>=&gt; Index (a-z, 0-9)</translation>
    </message>
    <message>
        <source>Index (a-z, 0-9)</source>
        <translation>Index (a-z, 0-9)</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Qualitätsbericht</translation>
    </message>
    <message>
        <source>Open Palette</source>
        <translation>Palette öffnen</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Save Palette</source>
        <translation>Palette speichern</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>These files of index %1 would not be what you want:

%2

Generate them anyway?</source>
        <translation>Diese Dateien von Index %1 wären nicht, was Sie wollen:

%2

Trotzdem erzeugen?</translation>
    </message>
    <message>
        <source>Generate anyway</source>
        <translation>Trotzdem erzeugen</translation>
    </message>
    <message>
        <source>%1 of these files are in %2 already: %3. Replace them?</source>
        <translation>%1 dieser Dateien liegen schon in %2: %3. Ersetzen?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Export Palette As…</source>
        <translation>Palette exportieren als…</translation>
    </message>
    <message>
        <source>Load a palette…</source>
        <translation>Eine Palette laden…</translation>
    </message>
    <message>
        <source>Start from a sample palette</source>
        <translation>Mit einer Beispielpalette beginnen</translation>
    </message>
    <message>
        <source>Export Palette As</source>
        <translation>Palette exportieren als</translation>
    </message>
    <message>
        <source>Which kind of %1 file is %2 to be?</source>
        <translation>Welche Art von %1-Datei soll %2 werden?</translation>
    </message>
    <message>
        <source>Every byte of %1 is 63 at most, so it was read as a 6-bit VGA palette with each level x 255 / 63 (0 to 255). Read each level x 4 (0 to 252) instead?</source>
        <translation>Jedes Byte von %1 ist höchstens 63, daher wurde die Datei als 6-Bit-VGA-Palette gelesen, jede Stufe x 255 / 63 (0 bis 255). Stattdessen jede Stufe x 4 lesen (0 bis 252)?</translation>
    </message>
    <message>
        <source>Read x 4</source>
        <translation>x 4 lesen</translation>
    </message>
    <message>
        <source>%1: its extension names no kind of palette; end the name in one of %2.</source>
        <translation>%1: Die Endung nennt keine Palettenart; beenden Sie den Namen mit einer von %2.</translation>
    </message>
    <message>
        <source>Start from a Sample Palette</source>
        <translation>Mit einer Beispielpalette beginnen</translation>
    </message>
    <message>
        <source>Generate everything writes only files of their own inside %1, but here:

%2

Write through them, replacing what they lead to?</source>
        <translation>„Alles erzeugen“ schreibt nur eigene Dateien in %1, hier aber:

%2

Durch sie hindurch schreiben und ersetzen, worauf sie verweisen?</translation>
    </message>
    <message>
        <source>Follow links</source>
        <translation>Verweisen folgen</translation>
    </message>
    <message>
        <source>a palette file (%1)</source>
        <translation>eine Palettendatei (%1)</translation>
    </message>
    <message>
        <source>; nothing was written.</source>
        <translation>; nichts wurde geschrieben.</translation>
    </message>
</context>
<context>
    <name>ReductionPanel</name>
    <message>
        <source>Save Reduced Bitmap</source>
        <translation>Reduzierte Bitmap speichern</translation>
    </message>
    <message>
        <source>Reduce to %1 colours</source>
        <translation>Auf %1 Farben reduzieren</translation>
    </message>
    <message>
        <source>Cannot reduce the picture: %1</source>
        <translation>Das Bild kann nicht reduziert werden: %1</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>Bitmap</translation>
    </message>
    <message>
        <source>  reduced:  %1 became %2</source>
        <translation>  reduziert: %1 wurde zu %2</translation>
    </message>
    <message>
        <source>Dithering of the next reduction, 0 to 1</source>
        <translation>Dithering der nächsten Reduktion, 0 bis 1</translation>
    </message>
    <message>
        <source>Dither the next reduction, from 0 (none) to 1: smoother gradients, but flat areas get grain</source>
        <translation>Die nächste Reduktion dithern, von 0 (keins) bis 1: weichere Verläufe, aber glatte Flächen werden körnig</translation>
    </message>
    <message>
        <source>Dither </source>
        <translation>Dithern </translation>
    </message>
    <message>
        <source>No dither</source>
        <translation>Kein Dithern</translation>
    </message>
</context>
<context>
    <name>SkyTab</name>
    <message>
        <source>Colors Found: 0</source>
        <translation>Gefundene Farben: 0</translation>
    </message>
    <message>
        <source>Load Sky</source>
        <translation>Sky laden</translation>
    </message>
    <message>
        <source>Load Sky Bitmap</source>
        <translation>Sky-Bitmap laden</translation>
    </message>
    <message>
        <source>Add to Palette</source>
        <translation>Zur Palette hinzufügen</translation>
    </message>
    <message>
        <source>Export Sky</source>
        <translation>Sky exportieren</translation>
    </message>
    <message>
        <source>Sky</source>
        <translation>Sky</translation>
    </message>
    <message>
        <source>Open Sky</source>
        <translation>Sky öffnen</translation>
    </message>
    <message>
        <source>Open Sky Bitmap</source>
        <translation>Sky-Bitmap öffnen</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>Bitmap</translation>
    </message>
    <message>
        <source>Save Sky Bitmap</source>
        <translation>Sky-Bitmap speichern</translation>
    </message>
    <message>
        <source>No Sky bitmap loaded!</source>
        <translation>Keine Sky-Bitmap geladen!</translation>
    </message>
    <message>
        <source>Generate Sky</source>
        <translation>Sky erzeugen</translation>
    </message>
    <message>
        <source>a sky file (.dat) or a sky bitmap</source>
        <translation>eine Sky-Datei (.dat) oder eine Sky-Bitmap</translation>
    </message>
    <message>
        <source>Only a sky file (.dat) or a sky bitmap can be dropped on the Sky tab.</source>
        <translation>Auf der Registerkarte Sky kann nur eine Sky-Datei (.dat) oder eine Sky-Bitmap abgelegt werden.</translation>
    </message>
</context>
<context>
    <name>Swatch</name>
    <message>
        <source>Effect colour #%1: %2, %3, %4</source>
        <translation>Effektfarbe #%1: %2, %3, %4</translation>
    </message>
</context>
<context>
    <name>TableAnalysis</name>
    <message>
        <source>%1 compared with the palette</source>
        <translation>%1 im Vergleich mit der Palette</translation>
    </message>
    <message>
        <source>none of %1-%2 holds this colour; Generate %3 writes %4</source>
        <translation>keiner der Einträge %1-%2 hat diese Farbe; „%3 erzeugen“ schreibt %4</translation>
    </message>
    <message>
        <source>none of %1-%2 holds this colour; Generate %3 writes byte %4</source>
        <translation>keiner der Einträge %1-%2 hat diese Farbe; „%3 erzeugen“ schreibt Byte %4</translation>
    </message>
    <message>
        <source>%1, which Generate %2 writes</source>
        <translation>%1, das „%2 erzeugen“ schreibt</translation>
    </message>
    <message>
        <source>%1, which Generate %2 writes as byte %3</source>
        <translation>%1, das „%2 erzeugen“ als Byte %3 schreibt</translation>
    </message>
    <message>
        <source>%1 bitmap, %2</source>
        <translation>%1-Bitmap, %2</translation>
    </message>
    <message>
        <source>  colour:   %1</source>
        <translation>  Farbe:     %1</translation>
    </message>
    <message>
        <source>  entry:    %1</source>
        <translation>  Eintrag:   %1</translation>
    </message>
</context>
<context>
    <name>WindowProject</name>
    <message>
        <source>Hueloom project</source>
        <translation>Hueloom-Projekt</translation>
    </message>
    <message>
        <source>Open Project…</source>
        <translation>Projekt öffnen…</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <source>Save Project As…</source>
        <translation>Projekt speichern unter…</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>unbenannt</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Projekt öffnen</translation>
    </message>
    <message>
        <source>Saving the project replaces files it did not write: %1. Replace them?</source>
        <translation>Beim Speichern des Projekts werden Dateien ersetzt, die es nicht geschrieben hat: %1. Ersetzen?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>The untitled work</source>
        <translation>Die unbenannte Arbeit</translation>
    </message>
    <message>
        <source>%1 has unsaved changes. Save them before closing?</source>
        <translation>%1 hat ungespeicherte Änderungen. Vor dem Schließen speichern?</translation>
    </message>
    <message>
        <source>%1 has unsaved changes. Save them before opening another project?</source>
        <translation>%1 hat ungespeicherte Änderungen. Vor dem Öffnen eines anderen Projekts speichern?</translation>
    </message>
    <message>
        <source>%1 has unsaved changes. Save them before starting a new project?</source>
        <translation>%1 hat ungespeicherte Änderungen. Vor dem Beginn eines neuen Projekts speichern?</translation>
    </message>
    <message>
        <source>%1 has unsaved changes. Save them before closing the project?</source>
        <translation>%1 hat ungespeicherte Änderungen. Vor dem Schließen des Projekts speichern?</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Neues Projekt</translation>
    </message>
    <message>
        <source>Close Project</source>
        <translation>Projekt schließen</translation>
    </message>
    <message>
        <source>%1 is no longer there; it leaves the recent projects.</source>
        <translation>%1 ist nicht mehr vorhanden und verschwindet aus den letzten Projekten.</translation>
    </message>
    <message>
        <source>Clear Recent Projects</source>
        <translation>Letzte Projekte leeren</translation>
    </message>
</context>
</TS>
