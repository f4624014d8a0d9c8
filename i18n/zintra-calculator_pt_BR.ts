<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Trigonometry calculator for 3-D modellers</source>
        <translation>Calculadora trigonométrica para modelagem 3D</translation>
    </message>
    <message>
        <source>Press F1 in any window for the user guide. The Debian package also
installs it as %1.</source>
        <translation>Pressione F1 em qualquer janela para abrir o guia do usuário.
O pacote Debian também o instala como %1.</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 the caption of the frame the control stands in, %2 the control&apos;s own caption or tooltip: &quot;Intersecting Line: Paste Clipboard Text&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Zintra Calculator</source>
        <translation>Zintra Calculator</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triângulo</translation>
    </message>
    <message>
        <source>Triangle / Line</source>
        <translation>Triângulo / reta</translation>
    </message>
    <message>
        <source>2 Lines</source>
        <translation>2 retas</translation>
    </message>
    <message>
        <source>LDU MM Inch</source>
        <translation>LDU mm pol.</translation>
    </message>
    <message>
        <source>Basic Trig.</source>
        <translation>Trigonometria básica</translation>
    </message>
    <message>
        <source>Triangle Line Intersection</source>
        <translation>Interseção de triângulo e reta</translation>
    </message>
    <message>
        <source>2 Line Intersection</source>
        <translation>Interseção de 2 retas</translation>
    </message>
    <message>
        <source>About - (Also some settings)</source>
        <translation>Sobre (também algumas configurações)</translation>
    </message>
    <message>
        <source>About and settings</source>
        <translation>Sobre e configurações</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Calcular</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Limpar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>Copy text</source>
        <translation>Texto copiado</translation>
    </message>
    <message>
        <source>This should match the &apos;Decimal Symbol&apos; in your Contol Panels&apos; regional settings number page.</source>
        <translation>Deve ser igual ao separador decimal das configurações regionais (números) do sistema.</translation>
    </message>
    <message>
        <source>Decimal symbol</source>
        <translation>Separador decimal</translation>
    </message>
    <message>
        <source>This should match the &apos;Digit Grouping Symbol&apos; in your Contol Panels&apos; regional settings number page.</source>
        <translation>Deve ser igual ao separador de milhar das configurações regionais (números) do sistema.</translation>
    </message>
    <message>
        <source>Digit grouping symbol</source>
        <translation>Separador de milhar</translation>
    </message>
    <message>
        <source>Rounding (Integer only please)</source>
        <translation>Arredondamento (apenas números inteiros)</translation>
    </message>
    <message>
        <source>Rounding digits</source>
        <translation>Casas decimais</translation>
    </message>
    <message>
        <source>Change rounding digits</source>
        <translation>Alterar casas decimais</translation>
    </message>
    <message>
        <source>Double_Click here to copy to clipboard</source>
        <translation>Clique duas vezes aqui para copiar para a área de transferência</translation>
    </message>
    <message>
        <source>Side or Angle &amp;1</source>
        <translation>Lado ou ângulo &amp;1</translation>
    </message>
    <message>
        <source>Side or Angle &amp;2</source>
        <translation>Lado ou ângulo &amp;2</translation>
    </message>
    <message>
        <source>%1 is side %2</source>
        <extracomment>%1 the group (&quot;Side or Angle 1&quot;), %2 the letter of the quantity.</extracomment>
        <translation>%1 é o lado %2</translation>
    </message>
    <message>
        <source>%1 is angle %2</source>
        <translation>%1 é o ângulo %2</translation>
    </message>
    <message>
        <source>Side a</source>
        <translation>Lado a</translation>
    </message>
    <message>
        <source>Side b</source>
        <translation>Lado b</translation>
    </message>
    <message>
        <source>Side c</source>
        <translation>Lado c</translation>
    </message>
    <message>
        <source>Angle A</source>
        <translation>Ângulo A</translation>
    </message>
    <message>
        <source>Angle B</source>
        <translation>Ângulo B</translation>
    </message>
    <message>
        <source>Angle C</source>
        <translation>Ângulo C</translation>
    </message>
    <message>
        <source>The triangle&apos;s sides and angles</source>
        <translation>Lados e ângulos do triângulo</translation>
    </message>
    <message>
        <source>A right triangle: angle A at the top, the right angle C at the bottom left, angle B at the bottom right; side a along the bottom, side b up the left, side c the slope</source>
        <translation>Um triângulo retângulo: ângulo A em cima, o ângulo reto C embaixo à esquerda, ângulo B embaixo à direita; lado a embaixo, lado b à esquerda, lado c a hipotenusa inclinada</translation>
    </message>
    <message>
        <source>Double click on points x1 thru z5 for multiple point entry</source>
        <translation>Clique duas vezes nos pontos x1 a z5 para a entrada de vários pontos</translation>
    </message>
    <message>
        <source>Point %1%2</source>
        <extracomment>%1 the axis X, Y or Z, %2 the point&apos;s number.</extracomment>
        <translation>Ponto %1%2</translation>
    </message>
    <message>
        <source>Point %1 %2</source>
        <extracomment>%1 the point&apos;s number, %2 the axis X, Y or Z.</extracomment>
        <translation>Ponto %1 %2</translation>
    </message>
    <message>
        <source>Intersection X Y Z</source>
        <translation>Interseção X Y Z</translation>
    </message>
    <message>
        <source>Intersection %1</source>
        <extracomment>%1 the axis X, Y or Z.</extracomment>
        <translation>Interseção %1</translation>
    </message>
    <message>
        <source>Copy Text to Clipboard</source>
        <translation>Copiar texto para a área de transferência</translation>
    </message>
    <message>
        <source>Copy intersection X Y Z to clipboard</source>
        <translation>Copiar interseção X Y Z para a área de transferência</translation>
    </message>
    <message>
        <source>Degrees around Y</source>
        <translation>Graus em torno de Y</translation>
    </message>
    <message>
        <source>Zoom exponent</source>
        <translation>Expoente do zoom</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Triangle and line schematic</source>
        <translation>Esquema do triângulo e da reta</translation>
    </message>
    <message>
        <source>&amp;Intersection</source>
        <translation>&amp;Interseção</translation>
    </message>
    <message>
        <source>%1 degrees around Y</source>
        <extracomment>%1 the turn in whole degrees, signed.</extracomment>
        <translation>%1 graus em torno de Y</translation>
    </message>
    <message>
        <source>Triangle 1 2 3 and the line through points 4 and 5, centred on the intersection %1, turned %2 degrees around Y, zoom 2 to the power %3</source>
        <extracomment>%1 the intersection &quot;x y z&quot;, %2 the turn in whole degrees, %3 the zoom exponent.</extracomment>
        <translation>Triângulo 1 2 3 e a reta pelos pontos 4 e 5, centrados na interseção %1, girados %2 graus em torno de Y, zoom 2 elevado a %3</translation>
    </message>
    <message>
        <source>Double click on points x1 thru z4 for multiple point entry</source>
        <translation>Clique duas vezes nos pontos x1 a z4 para a entrada de vários pontos</translation>
    </message>
    <message>
        <source>Intersection first coordinate</source>
        <translation>Interseção, primeira coordenada</translation>
    </message>
    <message>
        <source>Intersection second coordinate</source>
        <translation>Interseção, segunda coordenada</translation>
    </message>
    <message>
        <source>Slope 1-2</source>
        <translation>Incl. 1-2</translation>
    </message>
    <message>
        <source>Slope 3-4</source>
        <translation>Incl. 3-4</translation>
    </message>
    <message>
        <source>Plane axis %1</source>
        <extracomment>%1 the axis x, y or z.</extracomment>
        <translation>Eixo do plano %1</translation>
    </message>
    <message>
        <source>Two line schematic</source>
        <translation>Esquema das duas retas</translation>
    </message>
    <message>
        <source>off</source>
        <translation>—</translation>
    </message>
    <message>
        <source>Copy Over Feature to TLI Page, Points 4 &amp; 5</source>
        <translation>Transferir para a página Triângulo / reta, pontos 4 e 5</translation>
    </message>
    <message>
        <source>Copy over first coordinate: off</source>
        <translation>Transferir primeira coordenada: não</translation>
    </message>
    <message>
        <source>Copy over second coordinate: off</source>
        <translation>Transferir segunda coordenada: não</translation>
    </message>
    <message>
        <source>Copy over first coordinate as %1</source>
        <extracomment>%1 the axis x, y or z the coordinate goes to.</extracomment>
        <translation>Transferir primeira coordenada como %1</translation>
    </message>
    <message>
        <source>Copy over second coordinate as %1</source>
        <translation>Transferir segunda coordenada como %1</translation>
    </message>
    <message>
        <source>Line 1 2 and line 3 4 in the %1 plane, crossing at %2 %3, stretched to fill the picture</source>
        <extracomment>%1 the plane &quot;x-y&quot;, %2 and %3 the crossing&apos;s two coordinates.</extracomment>
        <translation>Reta 1 2 e reta 3 4 no plano %1, cruzando-se em %2 %3, esticadas para preencher o desenho</translation>
    </message>
    <message>
        <source>&amp;Inch</source>
        <translation>&amp;Polegadas</translation>
    </message>
    <message>
        <source>&amp;Ldu</source>
        <translation>L&amp;DU</translation>
    </message>
    <message>
        <source>&amp;mm</source>
        <translation>&amp;mm</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>Polegadas</translation>
    </message>
    <message>
        <source>Ldu</source>
        <translation>LDU</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Double_Click a number to copy to clipboard</source>
        <translation>Clique duas vezes em um número para copiá-lo para a área de transferência</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <extracomment>%1 the result&apos;s unit, %2 the input&apos;s unit: &quot;Ldu from Inch&quot;.</extracomment>
        <translation>%1 a partir de %2</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Zintra Calculator guide</source>
        <translation>Guia do Zintra Calculator</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Error in Side or Angle %1</source>
        <extracomment>%1 the number of the field&apos;s group.</extracomment>
        <translation>Erro no lado ou ângulo %1</translation>
    </message>
    <message>
        <source>Error in Point %1 %2</source>
        <extracomment>%1 the point&apos;s number, %2 the axis X, Y or Z.</extracomment>
        <translation>Erro no ponto %1 %2</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>Erro desconhecido</translation>
    </message>
    <message>
        <source>Unknown Error!</source>
        <extracomment>What a failure says that no step named before it.</extracomment>
        <translation>Erro desconhecido!</translation>
    </message>
    <message>
        <source>Triangle Calculation Error</source>
        <translation>Erro de cálculo no triângulo</translation>
    </message>
    <message>
        <source>Error a &gt;= c</source>
        <translation>Erro: a &gt;= c</translation>
    </message>
    <message>
        <source>Error b &gt;= c</source>
        <translation>Erro: b &gt;= c</translation>
    </message>
    <message>
        <source>Error A = 0</source>
        <translation>Erro: A = 0</translation>
    </message>
    <message>
        <source>Error B = 0</source>
        <translation>Erro: B = 0</translation>
    </message>
    <message>
        <source>TLI Calculation Error</source>
        <translation>Erro no cálculo triângulo/reta</translation>
    </message>
    <message>
        <source>TLI display Calculation Error</source>
        <translation>Erro de cálculo no desenho</translation>
    </message>
    <message>
        <source>TLI display Lines Error</source>
        <translation>Erro de linhas no desenho</translation>
    </message>
    <message>
        <source>Error - parallel lines, X plane</source>
        <translation>Erro - retas paralelas, plano X</translation>
    </message>
    <message>
        <source>Error - parallel lines, Y plane</source>
        <translation>Erro - retas paralelas, plano Y</translation>
    </message>
    <message>
        <source>Error - parallel lines</source>
        <translation>Erro - retas paralelas</translation>
    </message>
    <message>
        <source>Error in Inch</source>
        <translation>Erro em Polegadas</translation>
    </message>
    <message>
        <source>Error in Ldu</source>
        <translation>Erro em LDU</translation>
    </message>
    <message>
        <source>Error in mm</source>
        <translation>Erro em mm</translation>
    </message>
</context>
<context>
    <name>PointEntry</name>
    <message>
        <source>Multiple Point Entry</source>
        <translation>Entrada de vários pontos</translation>
    </message>
    <message>
        <source>Format should be:  x1 y1 z1 x2 y2 z2 x3 y3 z3 x4 y4 z4</source>
        <translation>Formato esperado:  x1 y1 z1 x2 y2 z2 x3 y3 z3 x4 y4 z4</translation>
    </message>
    <message>
        <source>Format should be:  x1 y1 z1 x2 y2 z2</source>
        <translation>Formato esperado:  x1 y1 z1 x2 y2 z2</translation>
    </message>
    <message>
        <source>Paste Clipboard Text</source>
        <translation>Colar texto da área de transferência</translation>
    </message>
    <message>
        <source>Copy Text to Clipboard</source>
        <translation>Copiar texto para a área de transferência</translation>
    </message>
    <message>
        <source>%1: point list</source>
        <extracomment>%1 the list&apos;s frame: &quot;3 Point Polygon&quot;.</extracomment>
        <translation>%1: lista de pontos</translation>
    </message>
    <message>
        <source>Line %1</source>
        <extracomment>%1 the row of the main window&apos;s page that takes the list&apos;s first point.</extracomment>
        <translation>Linha %1</translation>
    </message>
    <message>
        <source>Blank line does not transfer numbers.</source>
        <translation>Lista vazia não transfere números.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Limpar</translation>
    </message>
    <message>
        <source>C&amp;ancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>3 Point Polygon:</source>
        <translation>Polígono de 3 pontos:</translation>
    </message>
    <message>
        <source>Point 3 = x3 y3 z3</source>
        <translation>Ponto 3 = x3 y3 z3</translation>
    </message>
    <message>
        <source>Point 3 = x4 y4 z4</source>
        <translation>Ponto 3 = x4 y4 z4</translation>
    </message>
    <message>
        <source>Intersecting Line:</source>
        <translation>Reta secante:</translation>
    </message>
    <message>
        <source>2 Line Intersection Entry:</source>
        <translation>Entrada da interseção de 2 retas:</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About Zintra Calculator</source>
        <translation>Sobre o Zintra Calculator</translation>
    </message>
    <message>
        <source>Zintra Calculator for Windows</source>
        <translation>Zintra Calculator para Windows</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <extracomment>%1, %2, %3 the major, minor and revision numbers.</extracomment>
        <translation>Versão %1.%2.%3</translation>
    </message>
    <message>
        <source>This program is intended to help calculate complex trig. line and triangle intersections.  Any suggestions are welcome.  Visit the Zintra Calculator web page for updates.  Written by the Zintra Calculator developers.</source>
        <translation>Este programa ajuda a calcular interseções trigonométricas complexas de retas e triângulos.  Sugestões são bem-vindas.  Atualizações na página do Zintra Calculator.  Escrito pelos desenvolvedores do Zintra Calculator.</translation>
    </message>
    <message>
        <source>Warning: Errors may occur when using this software. By using this software you agree that any damages or data loss is your responsibility.</source>
        <translation>Aviso: podem ocorrer erros no uso deste software. Ao usá-lo, você concorda que quaisquer danos ou perda de dados são de sua responsabilidade.</translation>
    </message>
    <message>
        <source>&amp;Rounding</source>
        <translation>&amp;Casas</translation>
    </message>
    <message>
        <source>&amp;Decimal symbol</source>
        <translation>Sep. &amp;decimal</translation>
    </message>
    <message>
        <source>Digit &amp;grouping symbol</source>
        <translation>Separador de &amp;milhar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Sistema...</translation>
    </message>
    <message>
        <source>Zintra Calculator icon</source>
        <translation>Ícone do Zintra Calculator</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>As informações do sistema não estão disponíveis no momento</translation>
    </message>
</context>
</TS>
