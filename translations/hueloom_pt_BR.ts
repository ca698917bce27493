<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutForm</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Made by</source>
        <translation>Criado por</translation>
    </message>
    <message>
        <source>the Hueloom developers</source>
        <translation>os desenvolvedores do Hueloom</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versão:</translation>
    </message>
    <message>
        <source>Libraries:</source>
        <translation>Bibliotecas:</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>Sobre o Qt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>%1 is a multipurpose aid for texture modding of the game. It does the hard work for you and produces files that closely match the game&apos;s own. You may load data files or bitmaps to preview, export or generate certain data files.</source>
        <translation>%1 é uma ferramenta versátil para modificar as texturas do jogo. Ele faz o trabalho pesado por você e produz arquivos muito parecidos com os do próprio jogo. Você pode carregar arquivos de dados ou bitmaps para visualizar, exportar ou gerar certos arquivos de dados.</translation>
    </message>
    <message>
        <source>[(Color) Palette]: is a set of 256 colors the game uses to draw all the graphics on screen.</source>
        <translation>[Paleta (de cores)]: é um conjunto de 256 cores que o jogo usa para desenhar todos os gráficos na tela.</translation>
    </message>
    <message>
        <source>[BigFade]: is a table of %1 bytes. Each byte points to a color index in the color palette. This file defines the terrain colors, from the lowest point (water) to the highest (cliffs). You may import a bitmap of 112 colors, of a resolution of %2x%3. %4 will generate a color palette from the imported image.</source>
        <translation>[BigFade]: é uma tabela de %1 bytes. Cada byte aponta para um índice de cor da paleta. Este arquivo define as cores do terreno, do ponto mais baixo (a água) ao mais alto (os penhascos). Você pode importar um bitmap de 112 cores, com resolução de %2x%3. %4 gera uma paleta de cores a partir da imagem importada.</translation>
    </message>
    <message>
        <source>[Fade]: is a table of %1 bytes. Each byte points to a color index in the color palette. This file is responsible for the distance fade in the world view and normal view. %2 will automatically generate a fade table for you based on the current color palette</source>
        <translation>[Fade]: é uma tabela de %1 bytes. Cada byte aponta para um índice de cor da paleta. Este arquivo é responsável pelo esmaecimento com a distância na visão do mundo e na visão normal. %2 gera automaticamente uma tabela fade a partir da paleta atual</translation>
    </message>
    <message>
        <source>[Sky]: is a table of %1 bytes. Each byte points to a color index in the color palette. This file, shockingly, is the sky image. You may import a bitmap of 16 or less colors, of a resolution of %2x%3. %4 will generate a color palette from the imported image.</source>
        <translation>[Sky]: é uma tabela de %1 bytes. Cada byte aponta para um índice de cor da paleta. Este arquivo, por incrível que pareça, é a imagem do céu. Você pode importar um bitmap de 16 cores ou menos, com resolução de %2x%3. %4 gera uma paleta de cores a partir da imagem importada.</translation>
    </message>
    <message>
        <source>[Alpha]: is a table of %1 bytes. Each byte points to a color index in the color palette. This file is responsible for the alpha effects, such as influence rings &amp; spells graphics. %2 will automatically generate an alpha table for you based on the current color palette. You may change some of the generation settings.</source>
        <translation>[Alpha]: é uma tabela de %1 bytes. Cada byte aponta para um índice de cor da paleta. Este arquivo é responsável pelos efeitos alpha, como anéis de influência e gráficos de feitiços. %2 gera automaticamente uma tabela alpha a partir da paleta atual. Você pode mudar algumas configurações da geração.</translation>
    </message>
    <message>
        <source>[Ghost]: is a table of %1 bytes. Each byte points to a color index in the color palette. This file is responsible for transparency. %2 will automatically generate a ghost table for you based on the current color palette. You may change some of the generation settings.</source>
        <translation>[Ghost]: é uma tabela de %1 bytes. Cada byte aponta para um índice de cor da paleta. Este arquivo é responsável pela transparência. %2 gera automaticamente uma tabela ghost a partir da paleta atual. Você pode mudar algumas configurações da geração.</translation>
    </message>
    <message>
        <source>[Cliff]: is a table of %1 bytes. Each byte points to a color index in the color palette. This file is responsible for terrain shading, such as damaged land and lava blending. %2 will automatically generate a cliff table for you based on the current color palette.</source>
        <translation>[Cliff]: é uma tabela de %1 bytes. Cada byte aponta para um índice de cor da paleta. Este arquivo é responsável pelo sombreamento do terreno, como terra danificada e mistura de lava. %2 gera automaticamente uma tabela cliff a partir da paleta atual.</translation>
    </message>
</context>
<context>
    <name>AlphaTab</name>
    <message>
        <source>Save RGB</source>
        <translation>Salvar RGB</translation>
    </message>
    <message>
        <source>Load RGB</source>
        <translation>Carregar RGB</translation>
    </message>
    <message>
        <source>Effect colours</source>
        <translation>Cores de efeito</translation>
    </message>
    <message>
        <source>Game palette (pal0-*.dat)</source>
        <translation>Paleta do jogo (pal0-*.dat)</translation>
    </message>
    <message>
        <source>Generate Alpha</source>
        <translation>Gerar Alpha</translation>
    </message>
    <message>
        <source>Generate Alpha ALL</source>
        <translation>Gerar todos os Alpha</translation>
    </message>
    <message>
        <source>Bitmap Preview</source>
        <translation>Prévia em bitmap</translation>
    </message>
    <message>
        <source>Alpha table (al0-*.dat)</source>
        <translation>Tabela alpha (al0-*.dat)</translation>
    </message>
    <message>
        <source>Export Alpha</source>
        <translation>Exportar Alpha</translation>
    </message>
    <message>
        <source>Export Alpha ALL</source>
        <translation>Exportar todos os Alpha</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>List the files of input-files again</source>
        <translation>Listar de novo os arquivos de input-files</translation>
    </message>
    <message>
        <source>Pick Effect Colour</source>
        <translation>Escolher cor de efeito</translation>
    </message>
    <message>
        <source>Column #%1</source>
        <translation>Coluna nº %1</translation>
    </message>
    <message>
        <source>Save RGB Preset</source>
        <translation>Salvar predefinição RGB</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Predefinição</translation>
    </message>
    <message>
        <source>Open RGB Preset</source>
        <translation>Abrir predefinição RGB</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Alpha</translation>
    </message>
    <message>
        <source>a colour preset (.rgb)</source>
        <translation>uma predefinição de cores (.rgb)</translation>
    </message>
    <message>
        <source>The Alpha tab takes only a colour preset (.rgb). Put the game&apos;s palette and alpha files (.dat) in input-files; they are listed at the next start.</source>
        <translation>A aba Alpha só aceita uma predefinição de cores (.rgb). Coloque os arquivos de paleta e alpha (.dat) do jogo em input-files; eles serão listados na próxima inicialização.</translation>
    </message>
    <message>
        <source>Only a colour preset (.rgb) can be dropped on the Alpha tab.</source>
        <translation>Na aba Alpha só se pode soltar uma predefinição de cores (.rgb).</translation>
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
        <translation>Vale a partir da próxima inicialização</translation>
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
        <translation>Escuro</translation>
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
        <translation>Mostrar início da praia</translation>
    </message>
    <message>
        <source>Show Water Start</source>
        <translation>Mostrar início da água</translation>
    </message>
    <message>
        <source>Colors Found: 0</source>
        <translation>Cores encontradas: 0</translation>
    </message>
    <message>
        <source>Load BigFade</source>
        <translation>Carregar BigFade</translation>
    </message>
    <message>
        <source>Load BigFade Bitmap</source>
        <translation>Carregar bitmap BigFade</translation>
    </message>
    <message>
        <source>Add to Palette</source>
        <translation>Adicionar à paleta</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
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
        <translation>Abrir BigFade</translation>
    </message>
    <message>
        <source>Open BigFade Bitmap</source>
        <translation>Abrir bitmap BigFade</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>Bitmap</translation>
    </message>
    <message>
        <source>Save BigFade Bitmap</source>
        <translation>Salvar bitmap BigFade</translation>
    </message>
    <message>
        <source>No BigFade bitmap loaded!</source>
        <translation>Nenhum bitmap BigFade carregado!</translation>
    </message>
    <message>
        <source>Generate BigFade</source>
        <translation>Gerar BigFade</translation>
    </message>
    <message>
        <source>a BigFade file (.dat) or a BigFade bitmap</source>
        <translation>um arquivo BigFade (.dat) ou um bitmap BigFade</translation>
    </message>
    <message>
        <source>Only a BigFade file (.dat) or a BigFade bitmap can be dropped on the BigFade tab.</source>
        <translation>Na aba BigFade só se pode soltar um arquivo BigFade (.dat) ou um bitmap BigFade.</translation>
    </message>
</context>
<context>
    <name>BitmapImportSteps</name>
    <message>
        <source>Colors: %1</source>
        <translation>Cores: %1</translation>
    </message>
    <message>
        <source>Colors Found: 0</source>
        <translation>Cores encontradas: 0</translation>
    </message>
</context>
<context>
    <name>CliffTab</name>
    <message>
        <source>Regenerate Cliff</source>
        <translation>Regerar Cliff</translation>
    </message>
    <message>
        <source>Load Cliff</source>
        <translation>Carregar Cliff</translation>
    </message>
    <message>
        <source>Load Cliff Bitmap</source>
        <translation>Carregar bitmap Cliff</translation>
    </message>
    <message>
        <source>Export Cliff</source>
        <translation>Exportar Cliff</translation>
    </message>
    <message>
        <source>Current Cliff generation algorithm is suboptimal.</source>
        <translation>O algoritmo atual de geração do Cliff não é o ideal.</translation>
    </message>
    <message>
        <source>Compare with Palette</source>
        <translation>Comparar com a paleta</translation>
    </message>
    <message>
        <source>The palette has changed since this cliff table was made; Regenerate Cliff brings it up to date.</source>
        <translation>A paleta mudou desde que esta tabela cliff foi criada; &quot;Regerar Cliff&quot; a atualiza.</translation>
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
        <translation>Abrir bitmap Cliff</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>Bitmap</translation>
    </message>
    <message>
        <source>Generate Cliff</source>
        <translation>Gerar Cliff</translation>
    </message>
    <message>
        <source>a cliff file (.dat) or a cliff bitmap</source>
        <translation>um arquivo cliff (.dat) ou um bitmap cliff</translation>
    </message>
    <message>
        <source>Only a cliff file (.dat) or a cliff bitmap can be dropped on the Cliff tab.</source>
        <translation>Na aba Cliff só se pode soltar um arquivo cliff (.dat) ou um bitmap cliff.</translation>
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
        <translation>Índices brutos</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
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
        <translation>Converter imagens</translation>
    </message>
    <message>
        <source>Convert pictures into the palette</source>
        <translation>Converter imagens para a paleta</translation>
    </message>
    <message>
        <source>Remap indexed pictures to the palette</source>
        <translation>Remapear imagens indexadas para a paleta</translation>
    </message>
    <message>
        <source>Add Pictures…</source>
        <translation>Adicionar imagens…</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Limpar lista</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>Nearest by RGB distance</source>
        <translation>Mais próxima por distância RGB</translation>
    </message>
    <message>
        <source>Nearest by CIEDE2000</source>
        <translation>Mais próxima por CIEDE2000</translation>
    </message>
    <message>
        <source>Match:</source>
        <translation>Correspondência:</translation>
    </message>
    <message>
        <source>Dither:</source>
        <translation>Pontilhado:</translation>
    </message>
    <message>
        <source>Strength:</source>
        <translation>Intensidade:</translation>
    </message>
    <message>
        <source>Keep out entries:</source>
        <translation>Excluir entradas:</translation>
    </message>
    <message>
        <source>Transparent pixels become entry</source>
        <translation>Pixels transparentes viram a entrada</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Converter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Remap</source>
        <translation>Remapear</translation>
    </message>
    <message>
        <source>Add Pictures</source>
        <translation>Adicionar imagens</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no entries: give indices and ranges such as 224-239,255.</source>
        <translation>&quot;%1&quot; não indica nenhuma entrada: informe índices e intervalos como 224-239,255.</translation>
    </message>
    <message>
        <source>Every entry is kept out: nothing is left to put the pictures into.</source>
        <translation>Todas as entradas estão excluídas: não sobra nada onde colocar as imagens.</translation>
    </message>
    <message>
        <source>output-files already holds %1. Replace?</source>
        <translation>output-files já contém %1. Substituir?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>Cancelled after %1 of %2 pictures.</source>
        <translation>Cancelado após %1 de %2 imagens.</translation>
    </message>
    <message>
        <source>Wrote %1 of %2 pictures into output-files%3.</source>
        <translation>%1 de %2 imagens gravadas em output-files%3.</translation>
    </message>
    <message>
        <source>; the log names those that failed</source>
        <translation>; o registro cita as que falharam</translation>
    </message>
</context>
<context>
    <name>CoreTexts</name>
    <message>
        <source>%1: %2 cells, %3 % exact, ΔE2000 mean %4, max %5 at %6</source>
        <translation>%1: %2 células, %3 % exatas, ΔE2000 média %4, máx. %5 em %6</translation>
    </message>
    <message>
        <source>%1: %2 cells, %3 % exact, ΔE2000 mean %4, max %5</source>
        <translation>%1: %2 células, %3 % exatas, ΔE2000 média %4, máx. %5</translation>
    </message>
    <message>
        <source>level %1, entry %2</source>
        <translation>nível %1, entrada %2</translation>
    </message>
    <message>
        <source>under entry %1, over entry %2, opacity %3 %</source>
        <translation>entrada %1 embaixo, entrada %2 por cima, opacidade %3 %</translation>
    </message>
    <message>
        <source>level %1, column %2</source>
        <translation>nível %1, coluna %2</translation>
    </message>
    <message>
        <source>effect colour #%1, level %2, entry %3</source>
        <translation>cor de efeito nº %1, nível %2, entrada %3</translation>
    </message>
    <message>
        <source>pixel (%1, %2)</source>
        <translation>pixel (%1, %2)</translation>
    </message>
    <message>
        <source>Palette check: %1, every entry used by fade, ghost or cliff, %2 (ΔE2000 below %3).</source>
        <translation>Verificação da paleta: %1, todas as entradas usadas por fade, ghost ou cliff, %2 (ΔE2000 abaixo de %3).</translation>
    </message>
    <message>
        <source>Palette check: %1, %2 unused by fade, ghost and cliff, %3 (ΔE2000 below %4).</source>
        <translation>Verificação da paleta: %1, %2 sem uso por fade, ghost e cliff, %3 (ΔE2000 abaixo de %4).</translation>
    </message>
    <message>
        <source>no duplicate entries</source>
        <translation>nenhuma entrada duplicada</translation>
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
        <translation>nenhum par quase idêntico</translation>
    </message>
    <message>
        <source>%1 near-duplicate pair</source>
        <translation>%1 par quase idêntico</translation>
    </message>
    <message>
        <source>%1 near-duplicate pairs</source>
        <translation>%1 pares quase idênticos</translation>
    </message>
    <message>
        <source>Bitmap contains too many colors! Max. amount of colors is %1! Found: %2</source>
        <translation>O bitmap tem cores demais! O máximo é de %1 cores! Encontradas: %2</translation>
    </message>
    <message>
        <source>Bitmap contains too many colors! Max. amount of colors is %1!</source>
        <translation>O bitmap tem cores demais! O máximo é de %1 cores!</translation>
    </message>
    <message>
        <source>Invalid bitmap! Expected %1 colors!</source>
        <translation>Bitmap inválido! Eram esperadas %1 cores!</translation>
    </message>
    <message>
        <source>Invalid bitmap! Width and height have to be %1x%2!</source>
        <translation>Bitmap inválido! A largura e a altura devem ser %1x%2!</translation>
    </message>
    <message>
        <source>Invalid bitmap! Expected at least 1 to%1 colors!</source>
        <translation>Bitmap inválido! Eram esperadas de 1 a %1 cores!</translation>
    </message>
    <message>
        <source>The sky bitmap uses way too few colors. I might freak out.</source>
        <translation>O bitmap do céu usa cores de menos. Posso surtar.</translation>
    </message>
    <message>
        <source>This sky bitmap doesn&apos;t use a full %1 color palette!</source>
        <translation>Este bitmap do céu não usa uma paleta completa de %1 cores!</translation>
    </message>
    <message>
        <source>There are %1 more colors available. Filling remaining colors.</source>
        <translation>Há mais %1 cores disponíveis. Preenchendo as cores restantes.</translation>
    </message>
    <message>
        <source>This is not a fatal error and you may continue.</source>
        <translation>Não é um erro fatal e você pode continuar.</translation>
    </message>
    <message>
        <source>No BigFade bitmap loaded!</source>
        <translation>Nenhum bitmap BigFade carregado!</translation>
    </message>
    <message>
        <source>No Sky bitmap loaded!</source>
        <translation>Nenhum bitmap Sky carregado!</translation>
    </message>
    <message>
        <source>%1: not an image Hueloom can read (%2)</source>
        <translation>%1: não é uma imagem que o Hueloom consiga ler (%2)</translation>
    </message>
    <message>
        <source>%1 of the %2 colours of the %3 are not in the palette: press Add to Palette first.</source>
        <translation>%1 das %2 cores do %3 não estão na paleta: pressione &quot;Adicionar à paleta&quot; primeiro.</translation>
    </message>
    <message>
        <source>%1 of the %2 colours of the %3 are not in the palette: the %4 was refused for its colour count (it needs %5), so Add to Palette cannot add them; load a bitmap it takes.</source>
        <translation>%1 das %2 cores do %3 não estão na paleta: o %4 foi recusado pelo número de cores (precisa de %5), então &quot;Adicionar à paleta&quot; não pode adicioná-las; carregue um bitmap aceito.</translation>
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
        <translation>exatamente %1</translation>
    </message>
    <message>
        <source>at most %1</source>
        <translation>no máximo %1</translation>
    </message>
    <message>
        <source>Reduced from %1 to %2 colours: ΔE2000 mean %3, max %4</source>
        <translation>Reduzido de %1 para %2 cores: ΔE2000 média %3, máx. %4</translation>
    </message>
    <message>
        <source>%1.dat: %2</source>
        <translation>%1.dat: %2</translation>
    </message>
    <message>
        <source>the palette comes from %1, which is %2 bytes long, not %3: it is not a game palette.</source>
        <translation>a paleta vem de %1, que tem %2 bytes, não %3: não é uma paleta do jogo.</translation>
    </message>
    <message>
        <source>the ghost table shown was made at opacity %1 %, the track bar stands at %2 %: the file is made at %3 %.</source>
        <translation>a tabela ghost mostrada foi feita com opacidade %1 %, o controle deslizante está em %2 %: o arquivo é feito com %3 %.</translation>
    </message>
    <message>
        <source>the cliff table was made for another palette; Regenerate Cliff brings it up to date.</source>
        <translation>a tabela cliff foi feita para outra paleta; &quot;Regerar Cliff&quot; a atualiza.</translation>
    </message>
    <message>
        <source>The picture is %1 pixels: there is nothing to show.</source>
        <translation>A imagem tem %1 pixels: não há nada para mostrar.</translation>
    </message>
    <message>
        <source>The picture is %1 pixels; the Look preview takes at most %2.</source>
        <translation>A imagem tem %1 pixels; a visualização aceita no máximo %2.</translation>
    </message>
    <message>
        <source>The picture laid over (%1) is larger than the scene (%2).</source>
        <translation>A imagem sobreposta (%1) é maior que a cena (%2).</translation>
    </message>
    <message>
        <source>The picture laid over starts at %1,%2, outside the scene (%3).</source>
        <translation>A imagem sobreposta começa em %1,%2, fora da cena (%3).</translation>
    </message>
    <message>
        <source>The alpha disc&apos;s centre %1,%2 is outside the scene (%3).</source>
        <translation>O centro %1,%2 do disco alpha está fora da cena (%3).</translation>
    </message>
    <message>
        <source>The alpha effect needs a colour #1 to #16, a level 0 to 15 and a radius of at least 0.</source>
        <translation>O efeito alpha precisa de uma cor de nº 1 a 16, um nível de 0 a 15 e um raio de pelo menos 0.</translation>
    </message>
    <message>
        <source>The light needs a fade level 0 to 63.</source>
        <translation>A luz precisa de um nível de fade de 0 a 63.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>  stored:   %1</source>
        <translation>  gravado:   %1</translation>
    </message>
    <message>
        <source>byte %1 names no entry, drawn as entry 255 %2</source>
        <translation>byte %1 não aponta para nenhuma entrada, desenhado como a entrada 255 %2</translation>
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
        <translation>  alvo:      nenhum, a tabela é feita a partir de um bitmap</translation>
    </message>
    <message>
        <source>  target:   %1</source>
        <translation>  alvo:      %1</translation>
    </message>
    <message>
        <source>%1, shown as %2</source>
        <translation>%1, mostrado como %2</translation>
    </message>
    <message>
        <source>  search:   %1</source>
        <translation>  busca:     %1</translation>
    </message>
    <message>
        <source>gives this byte</source>
        <translation>dá este byte</translation>
    </message>
    <message>
        <source>gives %1 %2, not this byte</source>
        <translation>dá %1 %2, não este byte</translation>
    </message>
    <message>
        <source>  distance: %1</source>
        <translation>  distância: %1</translation>
    </message>
    <message>
        <source>squared %1, ΔE2000 %2</source>
        <translation>ao quadrado %1, ΔE2000 %2</translation>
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
        <translation>Nada pode ser solto nesta aba.</translation>
    </message>
</context>
<context>
    <name>FadeTab</name>
    <message>
        <source>Load Fade</source>
        <translation>Carregar Fade</translation>
    </message>
    <message>
        <source>Export Fade</source>
        <translation>Exportar Fade</translation>
    </message>
    <message>
        <source>Compare with Palette</source>
        <translation>Comparar com a paleta</translation>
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
        <translation>Salvar bitmap Fade</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>Bitmap</translation>
    </message>
    <message>
        <source>Generate Fade</source>
        <translation>Gerar Fade</translation>
    </message>
    <message>
        <source>a fade file (.dat)</source>
        <translation>um arquivo fade (.dat)</translation>
    </message>
    <message>
        <source>Only a fade file (.dat) can be dropped on the Fade tab.</source>
        <translation>Na aba Fade só se pode soltar um arquivo fade (.dat).</translation>
    </message>
</context>
<context>
    <name>GhostTab</name>
    <message>
        <source>Opacity: %1</source>
        <translation>Opacidade: %1</translation>
    </message>
    <message>
        <source>Load Ghost</source>
        <translation>Carregar Ghost</translation>
    </message>
    <message>
        <source>Export Ghost</source>
        <translation>Exportar Ghost</translation>
    </message>
    <message>
        <source>Update Preview</source>
        <translation>Atualizar prévia</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidade</translation>
    </message>
    <message>
        <source>Compare with Palette</source>
        <translation>Comparar com a paleta</translation>
    </message>
    <message>
        <source>The palette has changed since this ghost table was made.</source>
        <translation>A paleta mudou desde que esta tabela ghost foi criada.</translation>
    </message>
    <message>
        <source>The table is of opacity %1, the track bar says %2.</source>
        <translation>A tabela tem opacidade %1 e o controle deslizante indica %2.</translation>
    </message>
    <message>
        <source>Update Preview brings it up to date.</source>
        <translation>&quot;Atualizar prévia&quot; a atualiza.</translation>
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
        <translation>Salvar bitmap Ghost</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>Bitmap</translation>
    </message>
    <message>
        <source>Generate Ghost</source>
        <translation>Gerar Ghost</translation>
    </message>
    <message>
        <source>a ghost file (.dat)</source>
        <translation>um arquivo ghost (.dat)</translation>
    </message>
    <message>
        <source>Only a ghost file (.dat) can be dropped on the Ghost tab.</source>
        <translation>Na aba Ghost só se pode soltar um arquivo ghost (.dat).</translation>
    </message>
</context>
<context>
    <name>LookWindow</name>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Não foi possível gravar %1: %2</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Visualização</translation>
    </message>
    <message>
        <source>Export Picture</source>
        <translation>Exportar imagem</translation>
    </message>
    <message>
        <source>Open Picture…</source>
        <translation>Abrir imagem…</translation>
    </message>
    <message>
        <source>Built-in Scene</source>
        <translation>Cena embutida</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Luz</translation>
    </message>
    <message>
        <source>Light through the fade table</source>
        <translation>Luz pela tabela fade</translation>
    </message>
    <message>
        <source>Fade level</source>
        <translation>Nível de fade</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Nível %1</translation>
    </message>
    <message>
        <source>Ghost</source>
        <translation>Ghost</translation>
    </message>
    <message>
        <source>Lay a picture over through the ghost table</source>
        <translation>Sobrepor uma imagem pela tabela ghost</translation>
    </message>
    <message>
        <source>Open Shape…</source>
        <translation>Abrir forma…</translation>
    </message>
    <message>
        <source>Built-in Shape</source>
        <translation>Forma embutida</translation>
    </message>
    <message>
        <source>Shape left</source>
        <translation>Forma à esquerda</translation>
    </message>
    <message>
        <source>Shape top</source>
        <translation>Forma no topo</translation>
    </message>
    <message>
        <source>Top left (drag):</source>
        <translation>Canto superior esquerdo (arrastar):</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Alpha</translation>
    </message>
    <message>
        <source>An effect disc through the alpha table</source>
        <translation>Um disco de efeito pela tabela alpha</translation>
    </message>
    <message>
        <source>Effect colour</source>
        <translation>Cor de efeito</translation>
    </message>
    <message>
        <source>Effect colour:</source>
        <translation>Cor de efeito:</translation>
    </message>
    <message>
        <source>Effect level</source>
        <translation>Nível de efeito</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Nível:</translation>
    </message>
    <message>
        <source>Disc radius</source>
        <translation>Raio do disco</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Raio:</translation>
    </message>
    <message>
        <source>Disc centre x</source>
        <translation>Centro do disco x</translation>
    </message>
    <message>
        <source>Disc centre y</source>
        <translation>Centro do disco y</translation>
    </message>
    <message>
        <source>Centre (mouse):</source>
        <translation>Centro (mouse):</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Ghost table built at opacity %1%.</source>
        <translation>Tabela ghost construída com opacidade %1%.</translation>
    </message>
    <message>
        <source>x %1, y %2: index %3</source>
        <translation>x %1, y %2: índice %3</translation>
    </message>
    <message>
        <source>, lit at %1: %2</source>
        <translation>, iluminado em %1: %2</translation>
    </message>
    <message>
        <source>, ghost: %1</source>
        <translation>, ghost: %1</translation>
    </message>
    <message>
        <source>, alpha #%1 level %2: %3</source>
        <translation>, alfa nº %1 nível %2: %3</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Abrir imagem</translation>
    </message>
    <message>
        <source>Open Shape</source>
        <translation>Abrir forma</translation>
    </message>
    <message>
        <source>Convert Pictures…</source>
        <translation>Converter imagens…</translation>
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
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Look…</source>
        <translation>Visualizar…</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projeto</translation>
    </message>
    <message>
        <source>Open or save the project</source>
        <translation>Abrir ou salvar o projeto</translation>
    </message>
    <message>
        <source>Lo&amp;g</source>
        <translation>Re&amp;gistro</translation>
    </message>
    <message>
        <source>Show or hide the log</source>
        <translation>Mostrar ou ocultar o registro</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Desfazer %1</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Nada para desfazer</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Refazer %1</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Nada para refazer</translation>
    </message>
    <message>
        <source>%1 is a folder. The %2 tab takes %3.</source>
        <translation>%1 é uma pasta. A aba %2 aceita %3.</translation>
    </message>
    <message>
        <source>Drop %1</source>
        <translation>Soltar %1</translation>
    </message>
    <message>
        <source>Convert Pictures…</source>
        <translation>Converter…</translation>
    </message>
    <message>
        <source>Remap Pictures…</source>
        <translation>Remapear imagens…</translation>
    </message>
    <message>
        <source>Moves indexed pictures made for another palette (their own colour table) to this one</source>
        <translation>Passa para esta paleta imagens indexadas feitas para outra (sua própria tabela de cores)</translation>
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
        <translation>%1 %2 células</translation>
    </message>
    <message>
        <source>Edit Entries</source>
        <translation>Editar entradas</translation>
    </message>
    <message>
        <source>Mark unused entries</source>
        <translation>Marcar entradas sem uso</translation>
    </message>
    <message>
        <source>Tint %</source>
        <translation>Tingir %</translation>
    </message>
    <message>
        <source>Hue °</source>
        <translation>Matiz °</translation>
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
        <translation>Degradê em RGB</translation>
    </message>
    <message>
        <source>Gradient in CIE Lab</source>
        <translation>Degradê em CIE Lab</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Inverter ordem</translation>
    </message>
    <message>
        <source>Mark for Swap</source>
        <translation>Marcar para troca</translation>
    </message>
    <message>
        <source>Swap with Marked Range</source>
        <translation>Trocar com o intervalo marcado</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Tint Towards…</source>
        <translation>Tingir para…</translation>
    </message>
    <message>
        <source>Shift Hue, Saturation, Lightness</source>
        <translation>Deslocar matiz, saturação, luminosidade</translation>
    </message>
    <message>
        <source>Greyscale</source>
        <translation>Tons de cinza</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Inverter</translation>
    </message>
    <message>
        <source>The clipboard holds no colours, one #RRGGBB a line: %1</source>
        <translation>A área de transferência não tem cores, uma #RRGGBB por linha: %1</translation>
    </message>
    <message>
        <source>Swap with Marked %1</source>
        <translation>Trocar com %1 marcado</translation>
    </message>
    <message>
        <source>Entries %1 selected. </source>
        <translation>Entradas %1 selecionadas. </translation>
    </message>
    <message>
        <source>%1Entry %2 is used by %3.</source>
        <translation>%1A entrada %2 é usada por: %3.</translation>
    </message>
    <message>
        <source>Click an entry to select it, Shift+click or drag for a range.</source>
        <translation>Clique numa entrada para selecioná-la; Shift+clique ou arraste para um intervalo.</translation>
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
        <translation>%1 tem %2 bytes, não %3: substituiu %4 das %5 entradas da paleta e não é uma paleta do jogo.</translation>
    </message>
    <message>
        <source>Load Palette</source>
        <translation>Carregar paleta</translation>
    </message>
    <message>
        <source>Generate Palette</source>
        <translation>Gerar paleta</translation>
    </message>
    <message>
        <source>Export Palette</source>
        <translation>Exportar paleta</translation>
    </message>
    <message>
        <source>Generate BigFade</source>
        <translation>Gerar BigFade</translation>
    </message>
    <message>
        <source>Generate Fade</source>
        <translation>Gerar Fade</translation>
    </message>
    <message>
        <source>Generate Sky</source>
        <translation>Gerar Sky</translation>
    </message>
    <message>
        <source>Generate Alpha</source>
        <translation>Gerar Alpha</translation>
    </message>
    <message>
        <source>Generate Ghost</source>
        <translation>Gerar Ghost</translation>
    </message>
    <message>
        <source>Generate Cliff</source>
        <translation>Gerar Cliff</translation>
    </message>
    <message>
        <source>Generate everything</source>
        <translation>Gerar tudo</translation>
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
        <translation>Relatório de qualidade</translation>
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
        <translation>Salvar paleta</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dados</translation>
    </message>
    <message>
        <source>These files of index %1 would not be what you want:

%2

Generate them anyway?</source>
        <translation>Estes arquivos do índice %1 não seriam o que você quer:

%2

Gerá-los mesmo assim?</translation>
    </message>
    <message>
        <source>Generate anyway</source>
        <translation>Gerar mesmo assim</translation>
    </message>
    <message>
        <source>%1 of these files are in %2 already: %3. Replace them?</source>
        <translation>%1 destes arquivos já estão em %2: %3. Substituí-los?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>Export Palette As…</source>
        <translation>Exportar paleta como…</translation>
    </message>
    <message>
        <source>Load a palette…</source>
        <translation>Carregar uma paleta…</translation>
    </message>
    <message>
        <source>Start from a sample palette</source>
        <translation>Começar com uma paleta de exemplo</translation>
    </message>
    <message>
        <source>Export Palette As</source>
        <translation>Exportar paleta como</translation>
    </message>
    <message>
        <source>Which kind of %1 file is %2 to be?</source>
        <translation>Que tipo de arquivo %1 %2 deve ser?</translation>
    </message>
    <message>
        <source>Every byte of %1 is 63 at most, so it was read as a 6-bit VGA palette with each level x 255 / 63 (0 to 255). Read each level x 4 (0 to 252) instead?</source>
        <translation>Cada byte de %1 é no máximo 63, então foi lido como uma paleta VGA de 6 bits, cada nível x 255 / 63 (0 a 255). Ler cada nível x 4 (0 a 252) em vez disso?</translation>
    </message>
    <message>
        <source>Read x 4</source>
        <translation>Ler x 4</translation>
    </message>
    <message>
        <source>%1: its extension names no kind of palette; end the name in one of %2.</source>
        <translation>%1: a extensão não indica nenhum tipo de paleta; termine o nome com uma de %2.</translation>
    </message>
    <message>
        <source>Start from a Sample Palette</source>
        <translation>Começar com uma paleta de exemplo</translation>
    </message>
    <message>
        <source>Generate everything writes only files of their own inside %1, but here:

%2

Write through them, replacing what they lead to?</source>
        <translation>&quot;Gerar tudo&quot; só grava arquivos próprios dentro de %1, mas aqui:

%2

Gravar através deles, substituindo aquilo para onde apontam?</translation>
    </message>
    <message>
        <source>Follow links</source>
        <translation>Seguir os links</translation>
    </message>
    <message>
        <source>a palette file (%1)</source>
        <translation>um arquivo de paleta (%1)</translation>
    </message>
    <message>
        <source>; nothing was written.</source>
        <translation>; nada foi gravado.</translation>
    </message>
</context>
<context>
    <name>ReductionPanel</name>
    <message>
        <source>Save Reduced Bitmap</source>
        <translation>Salvar bitmap reduzido</translation>
    </message>
    <message>
        <source>Reduce to %1 colours</source>
        <translation>Reduzir para %1 cores</translation>
    </message>
    <message>
        <source>Cannot reduce the picture: %1</source>
        <translation>Não é possível reduzir a imagem: %1</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>Bitmap</translation>
    </message>
    <message>
        <source>  reduced:  %1 became %2</source>
        <translation>  reduzido:  %1 virou %2</translation>
    </message>
    <message>
        <source>Dithering of the next reduction, 0 to 1</source>
        <translation>Pontilhado da próxima redução, de 0 a 1</translation>
    </message>
    <message>
        <source>Dither the next reduction, from 0 (none) to 1: smoother gradients, but flat areas get grain</source>
        <translation>Pontilhar a próxima redução, de 0 (nada) a 1: degradês mais suaves, mas áreas lisas ficam granuladas</translation>
    </message>
    <message>
        <source>Dither </source>
        <translation>Pontilhar </translation>
    </message>
    <message>
        <source>No dither</source>
        <translation>Sem pontilhado</translation>
    </message>
</context>
<context>
    <name>SkyTab</name>
    <message>
        <source>Colors Found: 0</source>
        <translation>Cores encontradas: 0</translation>
    </message>
    <message>
        <source>Load Sky</source>
        <translation>Carregar Sky</translation>
    </message>
    <message>
        <source>Load Sky Bitmap</source>
        <translation>Carregar bitmap Sky</translation>
    </message>
    <message>
        <source>Add to Palette</source>
        <translation>Adicionar à paleta</translation>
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
        <translation>Abrir bitmap Sky</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>Bitmap</translation>
    </message>
    <message>
        <source>Save Sky Bitmap</source>
        <translation>Salvar bitmap Sky</translation>
    </message>
    <message>
        <source>No Sky bitmap loaded!</source>
        <translation>Nenhum bitmap Sky carregado!</translation>
    </message>
    <message>
        <source>Generate Sky</source>
        <translation>Gerar Sky</translation>
    </message>
    <message>
        <source>a sky file (.dat) or a sky bitmap</source>
        <translation>um arquivo sky (.dat) ou um bitmap sky</translation>
    </message>
    <message>
        <source>Only a sky file (.dat) or a sky bitmap can be dropped on the Sky tab.</source>
        <translation>Na aba Sky só se pode soltar um arquivo sky (.dat) ou um bitmap sky.</translation>
    </message>
</context>
<context>
    <name>Swatch</name>
    <message>
        <source>Effect colour #%1: %2, %3, %4</source>
        <translation>Cor de efeito nº %1: %2, %3, %4</translation>
    </message>
</context>
<context>
    <name>TableAnalysis</name>
    <message>
        <source>%1 compared with the palette</source>
        <translation>%1 comparado com a paleta</translation>
    </message>
    <message>
        <source>none of %1-%2 holds this colour; Generate %3 writes %4</source>
        <translation>nenhuma das entradas %1-%2 tem esta cor; &quot;Gerar %3&quot; grava %4</translation>
    </message>
    <message>
        <source>none of %1-%2 holds this colour; Generate %3 writes byte %4</source>
        <translation>nenhuma das entradas %1-%2 tem esta cor; &quot;Gerar %3&quot; grava o byte %4</translation>
    </message>
    <message>
        <source>%1, which Generate %2 writes</source>
        <translation>%1, que &quot;Gerar %2&quot; grava</translation>
    </message>
    <message>
        <source>%1, which Generate %2 writes as byte %3</source>
        <translation>%1, que &quot;Gerar %2&quot; grava como byte %3</translation>
    </message>
    <message>
        <source>%1 bitmap, %2</source>
        <translation>bitmap %1, %2</translation>
    </message>
    <message>
        <source>  colour:   %1</source>
        <translation>  cor:       %1</translation>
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
        <translation>Projeto do Hueloom</translation>
    </message>
    <message>
        <source>Open Project…</source>
        <translation>Abrir projeto…</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Salvar projeto</translation>
    </message>
    <message>
        <source>Save Project As…</source>
        <translation>Salvar projeto como…</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>sem título</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Abrir projeto</translation>
    </message>
    <message>
        <source>Saving the project replaces files it did not write: %1. Replace them?</source>
        <translation>Salvar o projeto substitui arquivos que ele não gravou: %1. Substituí-los?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>The untitled work</source>
        <translation>O trabalho sem título</translation>
    </message>
    <message>
        <source>%1 has unsaved changes. Save them before closing?</source>
        <translation>%1 tem alterações não salvas. Salvá-las antes de fechar?</translation>
    </message>
    <message>
        <source>%1 has unsaved changes. Save them before opening another project?</source>
        <translation>%1 tem alterações não salvas. Salvá-las antes de abrir outro projeto?</translation>
    </message>
    <message>
        <source>%1 has unsaved changes. Save them before starting a new project?</source>
        <translation>%1 tem alterações não salvas. Salvá-las antes de começar um novo projeto?</translation>
    </message>
    <message>
        <source>%1 has unsaved changes. Save them before closing the project?</source>
        <translation>%1 tem alterações não salvas. Salvá-las antes de fechar o projeto?</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Novo projeto</translation>
    </message>
    <message>
        <source>Close Project</source>
        <translation>Fechar projeto</translation>
    </message>
    <message>
        <source>%1 is no longer there; it leaves the recent projects.</source>
        <translation>%1 não existe mais; sai dos projetos recentes.</translation>
    </message>
    <message>
        <source>Clear Recent Projects</source>
        <translation>Limpar projetos recentes</translation>
    </message>
</context>
</TS>
