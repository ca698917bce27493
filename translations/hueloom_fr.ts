<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutForm</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Made by</source>
        <translation>Créé par</translation>
    </message>
    <message>
        <source>the Hueloom developers</source>
        <translation>les développeurs de Hueloom</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version :</translation>
    </message>
    <message>
        <source>Libraries:</source>
        <translation>Bibliothèques :</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>À propos de Qt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>%1 is a multipurpose aid for texture modding of the game. It does the hard work for you and produces files that closely match the game&apos;s own. You may load data files or bitmaps to preview, export or generate certain data files.</source>
        <translation>%1 est un outil polyvalent pour modder les textures du jeu. Il fait le gros du travail pour vous et produit des fichiers très proches de ceux du jeu. Vous pouvez charger des fichiers de données ou des bitmaps pour prévisualiser, exporter ou générer certains fichiers de données.</translation>
    </message>
    <message>
        <source>[(Color) Palette]: is a set of 256 colors the game uses to draw all the graphics on screen.</source>
        <translation>[Palette (de couleurs)] : un ensemble de 256 couleurs que le jeu utilise pour dessiner tous les graphismes à l&apos;écran.</translation>
    </message>
    <message>
        <source>[BigFade]: is a table of %1 bytes. Each byte points to a color index in the color palette. This file defines the terrain colors, from the lowest point (water) to the highest (cliffs). You may import a bitmap of 112 colors, of a resolution of %2x%3. %4 will generate a color palette from the imported image.</source>
        <translation>[BigFade] : une table de %1 octets. Chaque octet désigne un indice de couleur de la palette. Ce fichier définit les couleurs du terrain, du point le plus bas (l&apos;eau) au plus haut (les falaises). Vous pouvez importer une bitmap de 112 couleurs, d&apos;une résolution de %2x%3. %4 génère une palette de couleurs à partir de l&apos;image importée.</translation>
    </message>
    <message>
        <source>[Fade]: is a table of %1 bytes. Each byte points to a color index in the color palette. This file is responsible for the distance fade in the world view and normal view. %2 will automatically generate a fade table for you based on the current color palette</source>
        <translation>[Fade] : une table de %1 octets. Chaque octet désigne un indice de couleur de la palette. Ce fichier gère l&apos;atténuation avec la distance dans la vue du monde et la vue normale. %2 génère automatiquement une table fade à partir de la palette actuelle</translation>
    </message>
    <message>
        <source>[Sky]: is a table of %1 bytes. Each byte points to a color index in the color palette. This file, shockingly, is the sky image. You may import a bitmap of 16 or less colors, of a resolution of %2x%3. %4 will generate a color palette from the imported image.</source>
        <translation>[Sky] : une table de %1 octets. Chaque octet désigne un indice de couleur de la palette. Ce fichier, aussi surprenant que cela paraisse, est l&apos;image du ciel. Vous pouvez importer une bitmap de 16 couleurs ou moins, d&apos;une résolution de %2x%3. %4 génère une palette de couleurs à partir de l&apos;image importée.</translation>
    </message>
    <message>
        <source>[Alpha]: is a table of %1 bytes. Each byte points to a color index in the color palette. This file is responsible for the alpha effects, such as influence rings &amp; spells graphics. %2 will automatically generate an alpha table for you based on the current color palette. You may change some of the generation settings.</source>
        <translation>[Alpha] : une table de %1 octets. Chaque octet désigne un indice de couleur de la palette. Ce fichier gère les effets alpha, comme les anneaux d&apos;influence et les graphismes des sorts. %2 génère automatiquement une table alpha à partir de la palette actuelle. Vous pouvez modifier certains réglages de la génération.</translation>
    </message>
    <message>
        <source>[Ghost]: is a table of %1 bytes. Each byte points to a color index in the color palette. This file is responsible for transparency. %2 will automatically generate a ghost table for you based on the current color palette. You may change some of the generation settings.</source>
        <translation>[Ghost] : une table de %1 octets. Chaque octet désigne un indice de couleur de la palette. Ce fichier gère la transparence. %2 génère automatiquement une table ghost à partir de la palette actuelle. Vous pouvez modifier certains réglages de la génération.</translation>
    </message>
    <message>
        <source>[Cliff]: is a table of %1 bytes. Each byte points to a color index in the color palette. This file is responsible for terrain shading, such as damaged land and lava blending. %2 will automatically generate a cliff table for you based on the current color palette.</source>
        <translation>[Cliff] : une table de %1 octets. Chaque octet désigne un indice de couleur de la palette. Ce fichier gère l&apos;ombrage du terrain, comme les terres endommagées et les fondus de lave. %2 génère automatiquement une table cliff à partir de la palette actuelle.</translation>
    </message>
</context>
<context>
    <name>AlphaTab</name>
    <message>
        <source>Save RGB</source>
        <translation>Enregistrer RGB</translation>
    </message>
    <message>
        <source>Load RGB</source>
        <translation>Charger RGB</translation>
    </message>
    <message>
        <source>Effect colours</source>
        <translation>Couleurs d&apos;effet</translation>
    </message>
    <message>
        <source>Game palette (pal0-*.dat)</source>
        <translation>Palette du jeu (pal0-*.dat)</translation>
    </message>
    <message>
        <source>Generate Alpha</source>
        <translation>Générer l&apos;Alpha</translation>
    </message>
    <message>
        <source>Generate Alpha ALL</source>
        <translation>Générer tous les Alpha</translation>
    </message>
    <message>
        <source>Bitmap Preview</source>
        <translation>Aperçu bitmap</translation>
    </message>
    <message>
        <source>Alpha table (al0-*.dat)</source>
        <translation>Table alpha (al0-*.dat)</translation>
    </message>
    <message>
        <source>Export Alpha</source>
        <translation>Exporter l&apos;Alpha</translation>
    </message>
    <message>
        <source>Export Alpha ALL</source>
        <translation>Exporter tous les Alpha</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>List the files of input-files again</source>
        <translation>Lister à nouveau les fichiers de input-files</translation>
    </message>
    <message>
        <source>Pick Effect Colour</source>
        <translation>Choisir la couleur d&apos;effet</translation>
    </message>
    <message>
        <source>Column #%1</source>
        <translation>Colonne n° %1</translation>
    </message>
    <message>
        <source>Save RGB Preset</source>
        <translation>Enregistrer le préréglage RGB</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Préréglage</translation>
    </message>
    <message>
        <source>Open RGB Preset</source>
        <translation>Ouvrir un préréglage RGB</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Alpha</translation>
    </message>
    <message>
        <source>a colour preset (.rgb)</source>
        <translation>un préréglage de couleurs (.rgb)</translation>
    </message>
    <message>
        <source>The Alpha tab takes only a colour preset (.rgb). Put the game&apos;s palette and alpha files (.dat) in input-files; they are listed at the next start.</source>
        <translation>L&apos;onglet Alpha n&apos;accepte qu&apos;un préréglage de couleurs (.rgb). Placez les fichiers de palette et alpha (.dat) du jeu dans input-files ; ils seront listés au prochain démarrage.</translation>
    </message>
    <message>
        <source>Only a colour preset (.rgb) can be dropped on the Alpha tab.</source>
        <translation>Seul un préréglage de couleurs (.rgb) peut être déposé sur l&apos;onglet Alpha.</translation>
    </message>
</context>
<context>
    <name>AppearanceMenus</name>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Takes effect at the next start</source>
        <translation>Prend effet au prochain démarrage</translation>
    </message>
    <message>
        <source>System (%1)</source>
        <translation>Système (%1)</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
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
        <translation>Montrer le début de la plage</translation>
    </message>
    <message>
        <source>Show Water Start</source>
        <translation>Montrer le début de l&apos;eau</translation>
    </message>
    <message>
        <source>Colors Found: 0</source>
        <translation>Couleurs trouvées : 0</translation>
    </message>
    <message>
        <source>Load BigFade</source>
        <translation>Charger le BigFade</translation>
    </message>
    <message>
        <source>Load BigFade Bitmap</source>
        <translation>Charger la bitmap BigFade</translation>
    </message>
    <message>
        <source>Add to Palette</source>
        <translation>Ajouter à la palette</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>BigFade bitmap</source>
        <translation>Bitmap BigFade</translation>
    </message>
    <message>
        <source>BigFade</source>
        <translation>BigFade</translation>
    </message>
    <message>
        <source>Open BigFade</source>
        <translation>Ouvrir un BigFade</translation>
    </message>
    <message>
        <source>Open BigFade Bitmap</source>
        <translation>Ouvrir une bitmap BigFade</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>Bitmap</translation>
    </message>
    <message>
        <source>Save BigFade Bitmap</source>
        <translation>Enregistrer la bitmap BigFade</translation>
    </message>
    <message>
        <source>No BigFade bitmap loaded!</source>
        <translation>Aucune bitmap BigFade chargée !</translation>
    </message>
    <message>
        <source>Generate BigFade</source>
        <translation>Générer le BigFade</translation>
    </message>
    <message>
        <source>a BigFade file (.dat) or a BigFade bitmap</source>
        <translation>un fichier BigFade (.dat) ou une bitmap BigFade</translation>
    </message>
    <message>
        <source>Only a BigFade file (.dat) or a BigFade bitmap can be dropped on the BigFade tab.</source>
        <translation>Seul un fichier BigFade (.dat) ou une bitmap BigFade peut être déposé sur l&apos;onglet BigFade.</translation>
    </message>
</context>
<context>
    <name>BitmapImportSteps</name>
    <message>
        <source>Colors: %1</source>
        <translation>Couleurs : %1</translation>
    </message>
    <message>
        <source>Colors Found: 0</source>
        <translation>Couleurs trouvées : 0</translation>
    </message>
</context>
<context>
    <name>CliffTab</name>
    <message>
        <source>Regenerate Cliff</source>
        <translation>Régénérer le Cliff</translation>
    </message>
    <message>
        <source>Load Cliff</source>
        <translation>Charger le Cliff</translation>
    </message>
    <message>
        <source>Load Cliff Bitmap</source>
        <translation>Charger la bitmap Cliff</translation>
    </message>
    <message>
        <source>Export Cliff</source>
        <translation>Exporter le Cliff</translation>
    </message>
    <message>
        <source>Current Cliff generation algorithm is suboptimal.</source>
        <translation>L&apos;algorithme actuel de génération du Cliff n&apos;est pas optimal.</translation>
    </message>
    <message>
        <source>Compare with Palette</source>
        <translation>Comparer à la palette</translation>
    </message>
    <message>
        <source>The palette has changed since this cliff table was made; Regenerate Cliff brings it up to date.</source>
        <translation>La palette a changé depuis la création de cette table cliff ; « Régénérer le Cliff » la met à jour.</translation>
    </message>
    <message>
        <source>Open Cliff</source>
        <translation>Ouvrir un Cliff</translation>
    </message>
    <message>
        <source>Cliff</source>
        <translation>Cliff</translation>
    </message>
    <message>
        <source>Open Cliff Bitmap</source>
        <translation>Ouvrir une bitmap Cliff</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>Bitmap</translation>
    </message>
    <message>
        <source>Generate Cliff</source>
        <translation>Générer le Cliff</translation>
    </message>
    <message>
        <source>a cliff file (.dat) or a cliff bitmap</source>
        <translation>un fichier cliff (.dat) ou une bitmap cliff</translation>
    </message>
    <message>
        <source>Only a cliff file (.dat) or a cliff bitmap can be dropped on the Cliff tab.</source>
        <translation>Seul un fichier cliff (.dat) ou une bitmap cliff peut être déposé sur l&apos;onglet Cliff.</translation>
    </message>
</context>
<context>
    <name>ConvertWindow</name>
    <message>
        <source>8-bit BMP</source>
        <translation>BMP 8 bits</translation>
    </message>
    <message>
        <source>8-bit PNG</source>
        <translation>PNG 8 bits</translation>
    </message>
    <message>
        <source>Raw indices</source>
        <translation>Indices bruts</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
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
        <translation>Convertir des images</translation>
    </message>
    <message>
        <source>Convert pictures into the palette</source>
        <translation>Convertir des images dans la palette</translation>
    </message>
    <message>
        <source>Remap indexed pictures to the palette</source>
        <translation>Réassigner des images indexées à la palette</translation>
    </message>
    <message>
        <source>Add Pictures…</source>
        <translation>Ajouter des images…</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Vider la liste</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format :</translation>
    </message>
    <message>
        <source>Nearest by RGB distance</source>
        <translation>La plus proche en distance RVB</translation>
    </message>
    <message>
        <source>Nearest by CIEDE2000</source>
        <translation>La plus proche selon CIEDE2000</translation>
    </message>
    <message>
        <source>Match:</source>
        <translation>Correspondance :</translation>
    </message>
    <message>
        <source>Dither:</source>
        <translation>Tramage :</translation>
    </message>
    <message>
        <source>Strength:</source>
        <translation>Intensité :</translation>
    </message>
    <message>
        <source>Keep out entries:</source>
        <translation>Entrées exclues :</translation>
    </message>
    <message>
        <source>Transparent pixels become entry</source>
        <translation>Les pixels transparents deviennent l&apos;entrée</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Remap</source>
        <translation>Réassigner</translation>
    </message>
    <message>
        <source>Add Pictures</source>
        <translation>Ajouter des images</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no entries: give indices and ranges such as 224-239,255.</source>
        <translation>« %1 » ne désigne aucune entrée : donnez des indices et des plages comme 224-239,255.</translation>
    </message>
    <message>
        <source>Every entry is kept out: nothing is left to put the pictures into.</source>
        <translation>Toutes les entrées sont exclues : il ne reste rien où placer les images.</translation>
    </message>
    <message>
        <source>output-files already holds %1. Replace?</source>
        <translation>output-files contient déjà %1. Remplacer ?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Cancelled after %1 of %2 pictures.</source>
        <translation>Annulé après %1 images sur %2.</translation>
    </message>
    <message>
        <source>Wrote %1 of %2 pictures into output-files%3.</source>
        <translation>%1 images sur %2 écrites dans output-files%3.</translation>
    </message>
    <message>
        <source>; the log names those that failed</source>
        <translation>; le journal nomme celles qui ont échoué</translation>
    </message>
</context>
<context>
    <name>CoreTexts</name>
    <message>
        <source>%1: %2 cells, %3 % exact, ΔE2000 mean %4, max %5 at %6</source>
        <translation>%1 : %2 cellules, %3 % exactes, ΔE2000 moyen %4, max %5 à %6</translation>
    </message>
    <message>
        <source>%1: %2 cells, %3 % exact, ΔE2000 mean %4, max %5</source>
        <translation>%1 : %2 cellules, %3 % exactes, ΔE2000 moyen %4, max %5</translation>
    </message>
    <message>
        <source>level %1, entry %2</source>
        <translation>niveau %1, entrée %2</translation>
    </message>
    <message>
        <source>under entry %1, over entry %2, opacity %3 %</source>
        <translation>entrée %1 dessous, entrée %2 dessus, opacité %3 %</translation>
    </message>
    <message>
        <source>level %1, column %2</source>
        <translation>niveau %1, colonne %2</translation>
    </message>
    <message>
        <source>effect colour #%1, level %2, entry %3</source>
        <translation>couleur d&apos;effet n° %1, niveau %2, entrée %3</translation>
    </message>
    <message>
        <source>pixel (%1, %2)</source>
        <translation>pixel (%1, %2)</translation>
    </message>
    <message>
        <source>Palette check: %1, every entry used by fade, ghost or cliff, %2 (ΔE2000 below %3).</source>
        <translation>Vérification de la palette : %1, chaque entrée utilisée par fade, ghost ou cliff, %2 (ΔE2000 inférieur à %3).</translation>
    </message>
    <message>
        <source>Palette check: %1, %2 unused by fade, ghost and cliff, %3 (ΔE2000 below %4).</source>
        <translation>Vérification de la palette : %1, %2 inutilisées par fade, ghost et cliff, %3 (ΔE2000 inférieur à %4).</translation>
    </message>
    <message>
        <source>no duplicate entries</source>
        <translation>aucune entrée en double</translation>
    </message>
    <message>
        <source>%1 duplicate entry</source>
        <translation>%1 entrée en double</translation>
    </message>
    <message>
        <source>%1 duplicate entries</source>
        <translation>%1 entrées en double</translation>
    </message>
    <message>
        <source>%1 entry</source>
        <translation>%1 entrée</translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation>%1 entrées</translation>
    </message>
    <message>
        <source>no near-duplicate pairs</source>
        <translation>aucune paire presque identique</translation>
    </message>
    <message>
        <source>%1 near-duplicate pair</source>
        <translation>%1 paire presque identique</translation>
    </message>
    <message>
        <source>%1 near-duplicate pairs</source>
        <translation>%1 paires presque identiques</translation>
    </message>
    <message>
        <source>Bitmap contains too many colors! Max. amount of colors is %1! Found: %2</source>
        <translation>La bitmap contient trop de couleurs ! Le maximum est de %1 couleurs ! Trouvées : %2</translation>
    </message>
    <message>
        <source>Bitmap contains too many colors! Max. amount of colors is %1!</source>
        <translation>La bitmap contient trop de couleurs ! Le maximum est de %1 couleurs !</translation>
    </message>
    <message>
        <source>Invalid bitmap! Expected %1 colors!</source>
        <translation>Bitmap non valide ! %1 couleurs attendues !</translation>
    </message>
    <message>
        <source>Invalid bitmap! Width and height have to be %1x%2!</source>
        <translation>Bitmap non valide ! La largeur et la hauteur doivent être de %1x%2 !</translation>
    </message>
    <message>
        <source>Invalid bitmap! Expected at least 1 to%1 colors!</source>
        <translation>Bitmap non valide ! De 1 à %1 couleurs attendues !</translation>
    </message>
    <message>
        <source>The sky bitmap uses way too few colors. I might freak out.</source>
        <translation>La bitmap du ciel utilise bien trop peu de couleurs. Je risque de paniquer.</translation>
    </message>
    <message>
        <source>This sky bitmap doesn&apos;t use a full %1 color palette!</source>
        <translation>Cette bitmap du ciel n&apos;utilise pas une palette complète de %1 couleurs !</translation>
    </message>
    <message>
        <source>There are %1 more colors available. Filling remaining colors.</source>
        <translation>Il reste %1 couleurs disponibles. Remplissage des couleurs restantes.</translation>
    </message>
    <message>
        <source>This is not a fatal error and you may continue.</source>
        <translation>Ce n&apos;est pas une erreur fatale, vous pouvez continuer.</translation>
    </message>
    <message>
        <source>No BigFade bitmap loaded!</source>
        <translation>Aucune bitmap BigFade chargée !</translation>
    </message>
    <message>
        <source>No Sky bitmap loaded!</source>
        <translation>Aucune bitmap Sky chargée !</translation>
    </message>
    <message>
        <source>%1: not an image Hueloom can read (%2)</source>
        <translation>%1 : pas une image que Hueloom sait lire (%2)</translation>
    </message>
    <message>
        <source>%1 of the %2 colours of the %3 are not in the palette: press Add to Palette first.</source>
        <translation>%1 des %2 couleurs de la %3 ne sont pas dans la palette : appuyez d&apos;abord sur « Ajouter à la palette ».</translation>
    </message>
    <message>
        <source>%1 of the %2 colours of the %3 are not in the palette: the %4 was refused for its colour count (it needs %5), so Add to Palette cannot add them; load a bitmap it takes.</source>
        <translation>%1 des %2 couleurs de la %3 ne sont pas dans la palette : la %4 a été refusée pour son nombre de couleurs (il en faut %5), donc « Ajouter à la palette » ne peut pas les ajouter ; chargez une bitmap acceptée.</translation>
    </message>
    <message>
        <source>BigFade bitmap</source>
        <translation>bitmap BigFade</translation>
    </message>
    <message>
        <source>sky bitmap</source>
        <translation>bitmap Sky</translation>
    </message>
    <message>
        <source>exactly %1</source>
        <translation>exactement %1</translation>
    </message>
    <message>
        <source>at most %1</source>
        <translation>au plus %1</translation>
    </message>
    <message>
        <source>Reduced from %1 to %2 colours: ΔE2000 mean %3, max %4</source>
        <translation>Réduit de %1 à %2 couleurs : ΔE2000 moyen %3, max %4</translation>
    </message>
    <message>
        <source>%1.dat: %2</source>
        <translation>%1.dat : %2</translation>
    </message>
    <message>
        <source>the palette comes from %1, which is %2 bytes long, not %3: it is not a game palette.</source>
        <translation>la palette vient de %1, qui fait %2 octets et non %3 : ce n&apos;est pas une palette du jeu.</translation>
    </message>
    <message>
        <source>the ghost table shown was made at opacity %1 %, the track bar stands at %2 %: the file is made at %3 %.</source>
        <translation>la table ghost affichée a été faite à l&apos;opacité %1 %, le curseur est à %2 % : le fichier est fait à %3 %.</translation>
    </message>
    <message>
        <source>the cliff table was made for another palette; Regenerate Cliff brings it up to date.</source>
        <translation>la table cliff a été faite pour une autre palette ; « Régénérer le Cliff » la met à jour.</translation>
    </message>
    <message>
        <source>The picture is %1 pixels: there is nothing to show.</source>
        <translation>L&apos;image fait %1 pixels : il n&apos;y a rien à montrer.</translation>
    </message>
    <message>
        <source>The picture is %1 pixels; the Look preview takes at most %2.</source>
        <translation>L&apos;image fait %1 pixels ; l&apos;aperçu accepte au plus %2.</translation>
    </message>
    <message>
        <source>The picture laid over (%1) is larger than the scene (%2).</source>
        <translation>L&apos;image superposée (%1) est plus grande que la scène (%2).</translation>
    </message>
    <message>
        <source>The picture laid over starts at %1,%2, outside the scene (%3).</source>
        <translation>L&apos;image superposée commence à %1,%2, hors de la scène (%3).</translation>
    </message>
    <message>
        <source>The alpha disc&apos;s centre %1,%2 is outside the scene (%3).</source>
        <translation>Le centre %1,%2 du disque alpha est hors de la scène (%3).</translation>
    </message>
    <message>
        <source>The alpha effect needs a colour #1 to #16, a level 0 to 15 and a radius of at least 0.</source>
        <translation>L&apos;effet alpha demande une couleur n° 1 à 16, un niveau de 0 à 15 et un rayon d&apos;au moins 0.</translation>
    </message>
    <message>
        <source>The light needs a fade level 0 to 63.</source>
        <translation>La lumière demande un niveau de fade de 0 à 63.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>  stored:   %1</source>
        <translation>  stocké:    %1</translation>
    </message>
    <message>
        <source>byte %1 names no entry, drawn as entry 255 %2</source>
        <translation>octet %1 ne désigne aucune entrée, dessiné comme l&apos;entrée 255 %2</translation>
    </message>
    <message>
        <source>byte %1 = entry %2 %3</source>
        <translation>octet %1 = entrée %2 %3</translation>
    </message>
    <message>
        <source>byte %1 %2</source>
        <translation>octet %1 %2</translation>
    </message>
    <message>
        <source>  target:   none, the table is made from a bitmap</source>
        <translation>  cible:     aucune, la table vient d&apos;une bitmap</translation>
    </message>
    <message>
        <source>  target:   %1</source>
        <translation>  cible:     %1</translation>
    </message>
    <message>
        <source>%1, shown as %2</source>
        <translation>%1, affiché comme %2</translation>
    </message>
    <message>
        <source>  search:   %1</source>
        <translation>  recherche: %1</translation>
    </message>
    <message>
        <source>gives this byte</source>
        <translation>donne cet octet</translation>
    </message>
    <message>
        <source>gives %1 %2, not this byte</source>
        <translation>donne %1 %2, pas cet octet</translation>
    </message>
    <message>
        <source>  distance: %1</source>
        <translation>  distance:  %1</translation>
    </message>
    <message>
        <source>squared %1, ΔE2000 %2</source>
        <translation>au carré %1, ΔE2000 %2</translation>
    </message>
</context>
<context>
    <name>DesignPage</name>
    <message>
        <source>nothing</source>
        <translation>rien</translation>
    </message>
    <message>
        <source>Nothing can be dropped on this tab.</source>
        <translation>Rien ne peut être déposé sur cet onglet.</translation>
    </message>
</context>
<context>
    <name>FadeTab</name>
    <message>
        <source>Load Fade</source>
        <translation>Charger le Fade</translation>
    </message>
    <message>
        <source>Export Fade</source>
        <translation>Exporter le Fade</translation>
    </message>
    <message>
        <source>Compare with Palette</source>
        <translation>Comparer à la palette</translation>
    </message>
    <message>
        <source>Open Fade</source>
        <translation>Ouvrir un Fade</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>Fade</translation>
    </message>
    <message>
        <source>Save Fade Bitmap</source>
        <translation>Enregistrer la bitmap Fade</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>Bitmap</translation>
    </message>
    <message>
        <source>Generate Fade</source>
        <translation>Générer le Fade</translation>
    </message>
    <message>
        <source>a fade file (.dat)</source>
        <translation>un fichier fade (.dat)</translation>
    </message>
    <message>
        <source>Only a fade file (.dat) can be dropped on the Fade tab.</source>
        <translation>Seul un fichier fade (.dat) peut être déposé sur l&apos;onglet Fade.</translation>
    </message>
</context>
<context>
    <name>GhostTab</name>
    <message>
        <source>Opacity: %1</source>
        <translation>Opacité : %1</translation>
    </message>
    <message>
        <source>Load Ghost</source>
        <translation>Charger le Ghost</translation>
    </message>
    <message>
        <source>Export Ghost</source>
        <translation>Exporter le Ghost</translation>
    </message>
    <message>
        <source>Update Preview</source>
        <translation>Actualiser l&apos;aperçu</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>Compare with Palette</source>
        <translation>Comparer à la palette</translation>
    </message>
    <message>
        <source>The palette has changed since this ghost table was made.</source>
        <translation>La palette a changé depuis la création de cette table ghost.</translation>
    </message>
    <message>
        <source>The table is of opacity %1, the track bar says %2.</source>
        <translation>La table est d&apos;opacité %1, le curseur indique %2.</translation>
    </message>
    <message>
        <source>Update Preview brings it up to date.</source>
        <translation>« Actualiser l&apos;aperçu » la met à jour.</translation>
    </message>
    <message>
        <source>Open Ghost</source>
        <translation>Ouvrir un Ghost</translation>
    </message>
    <message>
        <source>Ghost</source>
        <translation>Ghost</translation>
    </message>
    <message>
        <source>Save Ghost Bitmap</source>
        <translation>Enregistrer la bitmap Ghost</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>Bitmap</translation>
    </message>
    <message>
        <source>Generate Ghost</source>
        <translation>Générer le Ghost</translation>
    </message>
    <message>
        <source>a ghost file (.dat)</source>
        <translation>un fichier ghost (.dat)</translation>
    </message>
    <message>
        <source>Only a ghost file (.dat) can be dropped on the Ghost tab.</source>
        <translation>Seul un fichier ghost (.dat) peut être déposé sur l&apos;onglet Ghost.</translation>
    </message>
</context>
<context>
    <name>LookWindow</name>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Export Picture</source>
        <translation>Exporter l&apos;image</translation>
    </message>
    <message>
        <source>Open Picture…</source>
        <translation>Ouvrir une image…</translation>
    </message>
    <message>
        <source>Built-in Scene</source>
        <translation>Scène intégrée</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Lumière</translation>
    </message>
    <message>
        <source>Light through the fade table</source>
        <translation>Lumière à travers la table fade</translation>
    </message>
    <message>
        <source>Fade level</source>
        <translation>Niveau de fade</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Niveau %1</translation>
    </message>
    <message>
        <source>Ghost</source>
        <translation>Ghost</translation>
    </message>
    <message>
        <source>Lay a picture over through the ghost table</source>
        <translation>Superposer une image à travers la table ghost</translation>
    </message>
    <message>
        <source>Open Shape…</source>
        <translation>Ouvrir une forme…</translation>
    </message>
    <message>
        <source>Built-in Shape</source>
        <translation>Forme intégrée</translation>
    </message>
    <message>
        <source>Shape left</source>
        <translation>Forme à gauche</translation>
    </message>
    <message>
        <source>Shape top</source>
        <translation>Forme en haut</translation>
    </message>
    <message>
        <source>Top left (drag):</source>
        <translation>En haut à gauche (glisser) :</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Alpha</translation>
    </message>
    <message>
        <source>An effect disc through the alpha table</source>
        <translation>Un disque d&apos;effet à travers la table alpha</translation>
    </message>
    <message>
        <source>Effect colour</source>
        <translation>Couleur d&apos;effet</translation>
    </message>
    <message>
        <source>Effect colour:</source>
        <translation>Couleur d&apos;effet :</translation>
    </message>
    <message>
        <source>Effect level</source>
        <translation>Niveau d&apos;effet</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Niveau :</translation>
    </message>
    <message>
        <source>Disc radius</source>
        <translation>Rayon du disque</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Rayon :</translation>
    </message>
    <message>
        <source>Disc centre x</source>
        <translation>Centre du disque x</translation>
    </message>
    <message>
        <source>Disc centre y</source>
        <translation>Centre du disque y</translation>
    </message>
    <message>
        <source>Centre (mouse):</source>
        <translation>Centre (souris) :</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Ghost table built at opacity %1%.</source>
        <translation>Table ghost construite à l&apos;opacité %1%.</translation>
    </message>
    <message>
        <source>x %1, y %2: index %3</source>
        <translation>x %1, y %2 : index %3</translation>
    </message>
    <message>
        <source>, lit at %1: %2</source>
        <translation>, éclairé à %1 : %2</translation>
    </message>
    <message>
        <source>, ghost: %1</source>
        <translation>, ghost : %1</translation>
    </message>
    <message>
        <source>, alpha #%1 level %2: %3</source>
        <translation>, alpha n° %1 niveau %2 : %3</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Ouvrir une image</translation>
    </message>
    <message>
        <source>Open Shape</source>
        <translation>Ouvrir une forme</translation>
    </message>
    <message>
        <source>Convert Pictures…</source>
        <translation>Convertir des images…</translation>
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
        <translation>À propos</translation>
    </message>
    <message>
        <source>Look…</source>
        <translation>Aperçu…</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projet</translation>
    </message>
    <message>
        <source>Open or save the project</source>
        <translation>Ouvrir ou enregistrer le projet</translation>
    </message>
    <message>
        <source>Lo&amp;g</source>
        <translation>&amp;Journal</translation>
    </message>
    <message>
        <source>Show or hide the log</source>
        <translation>Afficher ou masquer le journal</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Annuler %1</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Rien à annuler</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rétablir %1</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Rien à rétablir</translation>
    </message>
    <message>
        <source>%1 is a folder. The %2 tab takes %3.</source>
        <translation>%1 est un dossier. L&apos;onglet %2 accepte %3.</translation>
    </message>
    <message>
        <source>Drop %1</source>
        <translation>Déposer %1</translation>
    </message>
    <message>
        <source>Convert Pictures…</source>
        <translation>Convertir…</translation>
    </message>
    <message>
        <source>Remap Pictures…</source>
        <translation>Réassigner des images…</translation>
    </message>
    <message>
        <source>Moves indexed pictures made for another palette (their own colour table) to this one</source>
        <translation>Réassigne à celle-ci des images indexées faites pour une autre palette (leur propre table de couleurs)</translation>
    </message>
</context>
<context>
    <name>PaletteEditor</name>
    <message>
        <source>%1 %2 pixels</source>
        <translation>%1 %2 pixels</translation>
    </message>
    <message>
        <source>%1 %2 cells</source>
        <translation>%1 %2 cellules</translation>
    </message>
    <message>
        <source>Edit Entries</source>
        <translation>Modifier les entrées</translation>
    </message>
    <message>
        <source>Mark unused entries</source>
        <translation>Marquer les inutilisées</translation>
    </message>
    <message>
        <source>Tint %</source>
        <translation>Teinte %</translation>
    </message>
    <message>
        <source>Hue °</source>
        <translation>Teinte °</translation>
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
        <translation>Modifier l&apos;entrée…</translation>
    </message>
    <message>
        <source>Gradient in RGB</source>
        <translation>Dégradé en RVB</translation>
    </message>
    <message>
        <source>Gradient in CIE Lab</source>
        <translation>Dégradé en CIE Lab</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Inverser l&apos;ordre</translation>
    </message>
    <message>
        <source>Mark for Swap</source>
        <translation>Marquer pour l&apos;échange</translation>
    </message>
    <message>
        <source>Swap with Marked Range</source>
        <translation>Échanger avec la plage marquée</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Tint Towards…</source>
        <translation>Teinter vers…</translation>
    </message>
    <message>
        <source>Shift Hue, Saturation, Lightness</source>
        <translation>Décaler teinte, saturation, luminosité</translation>
    </message>
    <message>
        <source>Greyscale</source>
        <translation>Niveaux de gris</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Inverser</translation>
    </message>
    <message>
        <source>The clipboard holds no colours, one #RRGGBB a line: %1</source>
        <translation>Le presse-papiers ne contient pas de couleurs, une #RRGGBB par ligne : %1</translation>
    </message>
    <message>
        <source>Swap with Marked %1</source>
        <translation>Échanger avec %1 marqué</translation>
    </message>
    <message>
        <source>Entries %1 selected. </source>
        <translation>Entrées %1 sélectionnées. </translation>
    </message>
    <message>
        <source>%1Entry %2 is used by %3.</source>
        <translation>%1L&apos;entrée %2 est utilisée par %3.</translation>
    </message>
    <message>
        <source>Click an entry to select it, Shift+click or drag for a range.</source>
        <translation>Cliquez sur une entrée pour la sélectionner, Maj+clic ou glisser pour une plage.</translation>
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
        <translation>%1 fait %2 octets, et non %3 : il a remplacé %4 des %5 entrées de la palette et n&apos;est pas une palette du jeu.</translation>
    </message>
    <message>
        <source>Load Palette</source>
        <translation>Charger une palette</translation>
    </message>
    <message>
        <source>Generate Palette</source>
        <translation>Générer la palette</translation>
    </message>
    <message>
        <source>Export Palette</source>
        <translation>Exporter la palette</translation>
    </message>
    <message>
        <source>Generate BigFade</source>
        <translation>Générer le BigFade</translation>
    </message>
    <message>
        <source>Generate Fade</source>
        <translation>Générer le Fade</translation>
    </message>
    <message>
        <source>Generate Sky</source>
        <translation>Générer le Sky</translation>
    </message>
    <message>
        <source>Generate Alpha</source>
        <translation>Générer l&apos;Alpha</translation>
    </message>
    <message>
        <source>Generate Ghost</source>
        <translation>Générer le Ghost</translation>
    </message>
    <message>
        <source>Generate Cliff</source>
        <translation>Générer le Cliff</translation>
    </message>
    <message>
        <source>Generate everything</source>
        <translation>Tout générer</translation>
    </message>
    <message>
        <source>=&gt; index (a-z, 0-9)</source>
        <translation>=&gt; index (a-z, 0-9)</translation>
    </message>
    <message>
        <source>Index (a-z, 0-9)</source>
        <translation>Index (a-z, 0-9)</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Rapport de qualité</translation>
    </message>
    <message>
        <source>Open Palette</source>
        <translation>Ouvrir une palette</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Save Palette</source>
        <translation>Enregistrer la palette</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Données</translation>
    </message>
    <message>
        <source>These files of index %1 would not be what you want:

%2

Generate them anyway?</source>
        <translation>Ces fichiers de l&apos;index %1 ne seraient pas ce que vous voulez :

%2

Les générer quand même ?</translation>
    </message>
    <message>
        <source>Generate anyway</source>
        <translation>Générer quand même</translation>
    </message>
    <message>
        <source>%1 of these files are in %2 already: %3. Replace them?</source>
        <translation>%1 de ces fichiers sont déjà dans %2 : %3. Les remplacer ?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Export Palette As…</source>
        <translation>Exporter la palette sous…</translation>
    </message>
    <message>
        <source>Load a palette…</source>
        <translation>Charger une palette…</translation>
    </message>
    <message>
        <source>Start from a sample palette</source>
        <translation>Partir d&apos;une palette d&apos;exemple</translation>
    </message>
    <message>
        <source>Export Palette As</source>
        <translation>Exporter la palette sous</translation>
    </message>
    <message>
        <source>Which kind of %1 file is %2 to be?</source>
        <translation>Quel type de fichier %1 doit être %2 ?</translation>
    </message>
    <message>
        <source>Every byte of %1 is 63 at most, so it was read as a 6-bit VGA palette with each level x 255 / 63 (0 to 255). Read each level x 4 (0 to 252) instead?</source>
        <translation>Chaque octet de %1 vaut au plus 63 : le fichier a été lu comme une palette VGA 6 bits, chaque niveau x 255 / 63 (0 à 255). Lire plutôt chaque niveau x 4 (0 à 252) ?</translation>
    </message>
    <message>
        <source>Read x 4</source>
        <translation>Lire x 4</translation>
    </message>
    <message>
        <source>%1: its extension names no kind of palette; end the name in one of %2.</source>
        <translation>%1 : son extension ne désigne aucun type de palette ; terminez le nom par l&apos;une de %2.</translation>
    </message>
    <message>
        <source>Start from a Sample Palette</source>
        <translation>Partir d&apos;une palette d&apos;exemple</translation>
    </message>
    <message>
        <source>Generate everything writes only files of their own inside %1, but here:

%2

Write through them, replacing what they lead to?</source>
        <translation>« Tout générer » n&apos;écrit que ses propres fichiers dans %1, mais ici :

%2

Écrire à travers eux, en remplaçant ce vers quoi ils mènent ?</translation>
    </message>
    <message>
        <source>Follow links</source>
        <translation>Suivre les liens</translation>
    </message>
    <message>
        <source>a palette file (%1)</source>
        <translation>un fichier de palette (%1)</translation>
    </message>
    <message>
        <source>; nothing was written.</source>
        <translation> ; rien n&apos;a été écrit.</translation>
    </message>
</context>
<context>
    <name>ReductionPanel</name>
    <message>
        <source>Save Reduced Bitmap</source>
        <translation>Enregistrer la bitmap réduite</translation>
    </message>
    <message>
        <source>Reduce to %1 colours</source>
        <translation>Réduire à %1 couleurs</translation>
    </message>
    <message>
        <source>Cannot reduce the picture: %1</source>
        <translation>Impossible de réduire l&apos;image : %1</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>Bitmap</translation>
    </message>
    <message>
        <source>  reduced:  %1 became %2</source>
        <translation>  réduit:    %1 est devenu %2</translation>
    </message>
    <message>
        <source>Dithering of the next reduction, 0 to 1</source>
        <translation>Tramage de la prochaine réduction, de 0 à 1</translation>
    </message>
    <message>
        <source>Dither the next reduction, from 0 (none) to 1: smoother gradients, but flat areas get grain</source>
        <translation>Tramer la prochaine réduction, de 0 (aucun) à 1 : dégradés plus doux, mais les aplats deviennent granuleux</translation>
    </message>
    <message>
        <source>Dither </source>
        <translation>Tramage </translation>
    </message>
    <message>
        <source>No dither</source>
        <translation>Sans tramage</translation>
    </message>
</context>
<context>
    <name>SkyTab</name>
    <message>
        <source>Colors Found: 0</source>
        <translation>Couleurs trouvées : 0</translation>
    </message>
    <message>
        <source>Load Sky</source>
        <translation>Charger le Sky</translation>
    </message>
    <message>
        <source>Load Sky Bitmap</source>
        <translation>Charger la bitmap Sky</translation>
    </message>
    <message>
        <source>Add to Palette</source>
        <translation>Ajouter à la palette</translation>
    </message>
    <message>
        <source>Export Sky</source>
        <translation>Exporter le Sky</translation>
    </message>
    <message>
        <source>Sky</source>
        <translation>Sky</translation>
    </message>
    <message>
        <source>Open Sky</source>
        <translation>Ouvrir un Sky</translation>
    </message>
    <message>
        <source>Open Sky Bitmap</source>
        <translation>Ouvrir une bitmap Sky</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>Bitmap</translation>
    </message>
    <message>
        <source>Save Sky Bitmap</source>
        <translation>Enregistrer la bitmap Sky</translation>
    </message>
    <message>
        <source>No Sky bitmap loaded!</source>
        <translation>Aucune bitmap Sky chargée !</translation>
    </message>
    <message>
        <source>Generate Sky</source>
        <translation>Générer le Sky</translation>
    </message>
    <message>
        <source>a sky file (.dat) or a sky bitmap</source>
        <translation>un fichier sky (.dat) ou une bitmap sky</translation>
    </message>
    <message>
        <source>Only a sky file (.dat) or a sky bitmap can be dropped on the Sky tab.</source>
        <translation>Seul un fichier sky (.dat) ou une bitmap sky peut être déposé sur l&apos;onglet Sky.</translation>
    </message>
</context>
<context>
    <name>Swatch</name>
    <message>
        <source>Effect colour #%1: %2, %3, %4</source>
        <translation>Couleur d&apos;effet n° %1 : %2, %3, %4</translation>
    </message>
</context>
<context>
    <name>TableAnalysis</name>
    <message>
        <source>%1 compared with the palette</source>
        <translation>%1 comparé à la palette</translation>
    </message>
    <message>
        <source>none of %1-%2 holds this colour; Generate %3 writes %4</source>
        <translation>aucune des entrées %1-%2 n&apos;a cette couleur ; « Générer le %3 » écrit %4</translation>
    </message>
    <message>
        <source>none of %1-%2 holds this colour; Generate %3 writes byte %4</source>
        <translation>aucune des entrées %1-%2 n&apos;a cette couleur ; « Générer le %3 » écrit l&apos;octet %4</translation>
    </message>
    <message>
        <source>%1, which Generate %2 writes</source>
        <translation>%1, que « Générer le %2 » écrit</translation>
    </message>
    <message>
        <source>%1, which Generate %2 writes as byte %3</source>
        <translation>%1, que « Générer le %2 » écrit comme octet %3</translation>
    </message>
    <message>
        <source>%1 bitmap, %2</source>
        <translation>bitmap %1, %2</translation>
    </message>
    <message>
        <source>  colour:   %1</source>
        <translation>  couleur:   %1</translation>
    </message>
    <message>
        <source>  entry:    %1</source>
        <translation>  entrée:    %1</translation>
    </message>
</context>
<context>
    <name>WindowProject</name>
    <message>
        <source>Hueloom project</source>
        <translation>Projet Hueloom</translation>
    </message>
    <message>
        <source>Open Project…</source>
        <translation>Ouvrir un projet…</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Enregistrer le projet</translation>
    </message>
    <message>
        <source>Save Project As…</source>
        <translation>Enregistrer le projet sous…</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>sans titre</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Ouvrir un projet</translation>
    </message>
    <message>
        <source>Saving the project replaces files it did not write: %1. Replace them?</source>
        <translation>Enregistrer le projet remplace des fichiers qu&apos;il n&apos;a pas écrits : %1. Les remplacer ?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>The untitled work</source>
        <translation>Le travail sans titre</translation>
    </message>
    <message>
        <source>%1 has unsaved changes. Save them before closing?</source>
        <translation>%1 contient des modifications non enregistrées. Les enregistrer avant de fermer ?</translation>
    </message>
    <message>
        <source>%1 has unsaved changes. Save them before opening another project?</source>
        <translation>%1 contient des modifications non enregistrées. Les enregistrer avant d’ouvrir un autre projet ?</translation>
    </message>
    <message>
        <source>%1 has unsaved changes. Save them before starting a new project?</source>
        <translation>%1 contient des modifications non enregistrées. Les enregistrer avant de commencer un nouveau projet ?</translation>
    </message>
    <message>
        <source>%1 has unsaved changes. Save them before closing the project?</source>
        <translation>%1 contient des modifications non enregistrées. Les enregistrer avant de fermer le projet ?</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Nouveau projet</translation>
    </message>
    <message>
        <source>Close Project</source>
        <translation>Fermer le projet</translation>
    </message>
    <message>
        <source>%1 is no longer there; it leaves the recent projects.</source>
        <translation>%1 n&apos;existe plus ; il quitte les projets récents.</translation>
    </message>
    <message>
        <source>Clear Recent Projects</source>
        <translation>Effacer les projets récents</translation>
    </message>
</context>
</TS>
