<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Trigonometry calculator for 3-D modellers</source>
        <translation>Calculadora trigonométrica para modelado 3D</translation>
    </message>
    <message>
        <source>Press F1 in any window for the user guide. The Debian package also
installs it as %1.</source>
        <translation>Pulse F1 en cualquier ventana para abrir la guía del usuario.
El paquete de Debian también la instala como %1.</translation>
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
        <translation>Triángulo</translation>
    </message>
    <message>
        <source>Triangle / Line</source>
        <translation>Triángulo / recta</translation>
    </message>
    <message>
        <source>2 Lines</source>
        <translation>2 rectas</translation>
    </message>
    <message>
        <source>LDU MM Inch</source>
        <translation>LDU mm pulgada</translation>
    </message>
    <message>
        <source>Basic Trig.</source>
        <translation>Trigonometría básica</translation>
    </message>
    <message>
        <source>Triangle Line Intersection</source>
        <translation>Intersección triángulo-recta</translation>
    </message>
    <message>
        <source>2 Line Intersection</source>
        <translation>Intersección de 2 rectas</translation>
    </message>
    <message>
        <source>About - (Also some settings)</source>
        <translation>Acerca de (y parte de la configuración)</translation>
    </message>
    <message>
        <source>About and settings</source>
        <translation>Acerca de y configuración</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Calcular</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Copy text</source>
        <translation>Texto copiado</translation>
    </message>
    <message>
        <source>This should match the &apos;Decimal Symbol&apos; in your Contol Panels&apos; regional settings number page.</source>
        <translation>Debe coincidir con el «Símbolo decimal» de la configuración regional de números del sistema.</translation>
    </message>
    <message>
        <source>Decimal symbol</source>
        <translation>Símbolo decimal</translation>
    </message>
    <message>
        <source>This should match the &apos;Digit Grouping Symbol&apos; in your Contol Panels&apos; regional settings number page.</source>
        <translation>Debe coincidir con el «Símbolo de agrupación» de la configuración regional de números del sistema.</translation>
    </message>
    <message>
        <source>Digit grouping symbol</source>
        <translation>Símbolo de agrupación</translation>
    </message>
    <message>
        <source>Rounding (Integer only please)</source>
        <translation>Redondeo (solo números enteros)</translation>
    </message>
    <message>
        <source>Rounding digits</source>
        <translation>Decimales de redondeo</translation>
    </message>
    <message>
        <source>Change rounding digits</source>
        <translation>Cambiar decimales de redondeo</translation>
    </message>
    <message>
        <source>Double_Click here to copy to clipboard</source>
        <translation>Doble clic aquí para copiar al portapapeles</translation>
    </message>
    <message>
        <source>Side or Angle &amp;1</source>
        <translation>Lado o ángulo &amp;1</translation>
    </message>
    <message>
        <source>Side or Angle &amp;2</source>
        <translation>Lado o ángulo &amp;2</translation>
    </message>
    <message>
        <source>%1 is side %2</source>
        <extracomment>%1 the group (&quot;Side or Angle 1&quot;), %2 the letter of the quantity.</extracomment>
        <translation>%1 es el lado %2</translation>
    </message>
    <message>
        <source>%1 is angle %2</source>
        <translation>%1 es el ángulo %2</translation>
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
        <translation>Ángulo A</translation>
    </message>
    <message>
        <source>Angle B</source>
        <translation>Ángulo B</translation>
    </message>
    <message>
        <source>Angle C</source>
        <translation>Ángulo C</translation>
    </message>
    <message>
        <source>The triangle&apos;s sides and angles</source>
        <translation>Lados y ángulos del triángulo</translation>
    </message>
    <message>
        <source>A right triangle: angle A at the top, the right angle C at the bottom left, angle B at the bottom right; side a along the bottom, side b up the left, side c the slope</source>
        <translation>Un triángulo rectángulo: el ángulo A arriba, el ángulo recto C abajo a la izquierda, el ángulo B abajo a la derecha; el lado a en la base, el lado b a la izquierda, el lado c la hipotenusa inclinada</translation>
    </message>
    <message>
        <source>Double click on points x1 thru z5 for multiple point entry</source>
        <translation>Doble clic en los puntos x1 a z5 para introducir varios puntos</translation>
    </message>
    <message>
        <source>Point %1%2</source>
        <extracomment>%1 the axis X, Y or Z, %2 the point&apos;s number.</extracomment>
        <translation>Punto %1%2</translation>
    </message>
    <message>
        <source>Point %1 %2</source>
        <extracomment>%1 the point&apos;s number, %2 the axis X, Y or Z.</extracomment>
        <translation>Punto %1 %2</translation>
    </message>
    <message>
        <source>Intersection X Y Z</source>
        <translation>Intersección X Y Z</translation>
    </message>
    <message>
        <source>Intersection %1</source>
        <extracomment>%1 the axis X, Y or Z.</extracomment>
        <translation>Intersección %1</translation>
    </message>
    <message>
        <source>Copy Text to Clipboard</source>
        <translation>Copiar texto al portapapeles</translation>
    </message>
    <message>
        <source>Copy intersection X Y Z to clipboard</source>
        <translation>Copiar intersección X Y Z al portapapeles</translation>
    </message>
    <message>
        <source>Degrees around Y</source>
        <translation>Grados alrededor de Y</translation>
    </message>
    <message>
        <source>Zoom exponent</source>
        <translation>Exponente del zoom</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Triangle and line schematic</source>
        <translation>Esquema del triángulo y la recta</translation>
    </message>
    <message>
        <source>&amp;Intersection</source>
        <translation>&amp;Intersección</translation>
    </message>
    <message>
        <source>%1 degrees around Y</source>
        <extracomment>%1 the turn in whole degrees, signed.</extracomment>
        <translation>%1 grados alrededor de Y</translation>
    </message>
    <message>
        <source>Triangle 1 2 3 and the line through points 4 and 5, centred on the intersection %1, turned %2 degrees around Y, zoom 2 to the power %3</source>
        <extracomment>%1 the intersection &quot;x y z&quot;, %2 the turn in whole degrees, %3 the zoom exponent.</extracomment>
        <translation>Triángulo 1 2 3 y recta por los puntos 4 y 5, centrados en la intersección %1, girados %2 grados alrededor de Y, zoom 2 elevado a %3</translation>
    </message>
    <message>
        <source>Double click on points x1 thru z4 for multiple point entry</source>
        <translation>Doble clic en los puntos x1 a z4 para introducir varios puntos</translation>
    </message>
    <message>
        <source>Intersection first coordinate</source>
        <translation>Primera coordenada de la intersección</translation>
    </message>
    <message>
        <source>Intersection second coordinate</source>
        <translation>Segunda coordenada de la intersección</translation>
    </message>
    <message>
        <source>Slope 1-2</source>
        <translation>Pend. 1-2</translation>
    </message>
    <message>
        <source>Slope 3-4</source>
        <translation>Pend. 3-4</translation>
    </message>
    <message>
        <source>Plane axis %1</source>
        <extracomment>%1 the axis x, y or z.</extracomment>
        <translation>Eje del plano %1</translation>
    </message>
    <message>
        <source>Two line schematic</source>
        <translation>Esquema de las dos rectas</translation>
    </message>
    <message>
        <source>off</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Copy Over Feature to TLI Page, Points 4 &amp; 5</source>
        <translation>Traspaso a la página Intersección triángulo-recta, puntos 4 y 5</translation>
    </message>
    <message>
        <source>Copy over first coordinate: off</source>
        <translation>Traspasar la primera coordenada: no</translation>
    </message>
    <message>
        <source>Copy over second coordinate: off</source>
        <translation>Traspasar la segunda coordenada: no</translation>
    </message>
    <message>
        <source>Copy over first coordinate as %1</source>
        <extracomment>%1 the axis x, y or z the coordinate goes to.</extracomment>
        <translation>Traspasar la primera coordenada como %1</translation>
    </message>
    <message>
        <source>Copy over second coordinate as %1</source>
        <translation>Traspasar la segunda coordenada como %1</translation>
    </message>
    <message>
        <source>Line 1 2 and line 3 4 in the %1 plane, crossing at %2 %3, stretched to fill the picture</source>
        <extracomment>%1 the plane &quot;x-y&quot;, %2 and %3 the crossing&apos;s two coordinates.</extracomment>
        <translation>Recta 1 2 y recta 3 4 en el plano %1, que se cortan en %2 %3, estiradas para llenar la imagen</translation>
    </message>
    <message>
        <source>&amp;Inch</source>
        <translation>&amp;Pulgada</translation>
    </message>
    <message>
        <source>&amp;Ldu</source>
        <translation>&amp;Ldu</translation>
    </message>
    <message>
        <source>&amp;mm</source>
        <translation>&amp;mm</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>Pulgada</translation>
    </message>
    <message>
        <source>Ldu</source>
        <translation>Ldu</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Double_Click a number to copy to clipboard</source>
        <translation>Doble clic en un número para copiarlo al portapapeles</translation>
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
        <translation>Guía de Zintra Calculator</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Error in Side or Angle %1</source>
        <extracomment>%1 the number of the field&apos;s group.</extracomment>
        <translation>Error en lado o ángulo %1</translation>
    </message>
    <message>
        <source>Error in Point %1 %2</source>
        <extracomment>%1 the point&apos;s number, %2 the axis X, Y or Z.</extracomment>
        <translation>Error en el punto %1 %2</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>Unknown Error!</source>
        <extracomment>What a failure says that no step named before it.</extracomment>
        <translation>¡Error desconocido!</translation>
    </message>
    <message>
        <source>Triangle Calculation Error</source>
        <translation>Error de cálculo del triángulo</translation>
    </message>
    <message>
        <source>Error a &gt;= c</source>
        <translation>Error a &gt;= c</translation>
    </message>
    <message>
        <source>Error b &gt;= c</source>
        <translation>Error b &gt;= c</translation>
    </message>
    <message>
        <source>Error A = 0</source>
        <translation>Error A = 0</translation>
    </message>
    <message>
        <source>Error B = 0</source>
        <translation>Error B = 0</translation>
    </message>
    <message>
        <source>TLI Calculation Error</source>
        <translation>Error de cálculo triángulo-recta</translation>
    </message>
    <message>
        <source>TLI display Calculation Error</source>
        <translation>Error de cálculo del esquema</translation>
    </message>
    <message>
        <source>TLI display Lines Error</source>
        <translation>Error en las líneas del esquema</translation>
    </message>
    <message>
        <source>Error - parallel lines, X plane</source>
        <translation>Error: rectas paralelas, plano X</translation>
    </message>
    <message>
        <source>Error - parallel lines, Y plane</source>
        <translation>Error: rectas paralelas, plano Y</translation>
    </message>
    <message>
        <source>Error - parallel lines</source>
        <translation>Error: rectas paralelas</translation>
    </message>
    <message>
        <source>Error in Inch</source>
        <translation>Error en el campo Pulgada</translation>
    </message>
    <message>
        <source>Error in Ldu</source>
        <translation>Error en el campo Ldu</translation>
    </message>
    <message>
        <source>Error in mm</source>
        <translation>Error en el campo mm</translation>
    </message>
</context>
<context>
    <name>PointEntry</name>
    <message>
        <source>Multiple Point Entry</source>
        <translation>Introducción de varios puntos</translation>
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
        <translation>Pegar el texto del portapapeles</translation>
    </message>
    <message>
        <source>Copy Text to Clipboard</source>
        <translation>Copiar texto al portapapeles</translation>
    </message>
    <message>
        <source>%1: point list</source>
        <extracomment>%1 the list&apos;s frame: &quot;3 Point Polygon&quot;.</extracomment>
        <translation>%1: lista de puntos</translation>
    </message>
    <message>
        <source>Line %1</source>
        <extracomment>%1 the row of the main window&apos;s page that takes the list&apos;s first point.</extracomment>
        <translation>Fila %1</translation>
    </message>
    <message>
        <source>Blank line does not transfer numbers.</source>
        <translation>Una lista vacía no transfiere números.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>C&amp;ancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>3 Point Polygon:</source>
        <translation>Polígono de 3 puntos:</translation>
    </message>
    <message>
        <source>Point 3 = x3 y3 z3</source>
        <translation>Punto 3 = x3 y3 z3</translation>
    </message>
    <message>
        <source>Point 3 = x4 y4 z4</source>
        <translation>Punto 3 = x4 y4 z4</translation>
    </message>
    <message>
        <source>Intersecting Line:</source>
        <translation>Recta secante:</translation>
    </message>
    <message>
        <source>2 Line Intersection Entry:</source>
        <translation>Datos de la intersección de 2 rectas:</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About Zintra Calculator</source>
        <translation>Acerca de Zintra Calculator</translation>
    </message>
    <message>
        <source>Zintra Calculator for Windows</source>
        <translation>Zintra Calculator para Windows</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <extracomment>%1, %2, %3 the major, minor and revision numbers.</extracomment>
        <translation>Versión %1.%2.%3</translation>
    </message>
    <message>
        <source>This program is intended to help calculate complex trig. line and triangle intersections.  Any suggestions are welcome.  Visit the Zintra Calculator web page for updates.  Written by the Zintra Calculator developers.</source>
        <translation>Este programa ayuda a calcular intersecciones trigonométricas complejas de rectas y triángulos. Se agradecen las sugerencias. Visite la web de Zintra Calculator para obtener actualizaciones. Escrito por los desarrolladores de Zintra Calculator.</translation>
    </message>
    <message>
        <source>Warning: Errors may occur when using this software. By using this software you agree that any damages or data loss is your responsibility.</source>
        <translation>Advertencia: pueden producirse errores al usar este software. Al usarlo, acepta que cualquier daño o pérdida de datos es responsabilidad suya.</translation>
    </message>
    <message>
        <source>&amp;Rounding</source>
        <translation>&amp;Redondeo</translation>
    </message>
    <message>
        <source>&amp;Decimal symbol</source>
        <translation>Símbolo &amp;decimal</translation>
    </message>
    <message>
        <source>Digit &amp;grouping symbol</source>
        <translation>Símbolo de a&amp;grupación</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Info. &amp;sistema...</translation>
    </message>
    <message>
        <source>Zintra Calculator icon</source>
        <translation>Icono de Zintra Calculator</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>La información del sistema no está disponible en este momento</translation>
    </message>
</context>
</TS>
