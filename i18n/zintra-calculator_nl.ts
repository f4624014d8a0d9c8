<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Trigonometry calculator for 3-D modellers</source>
        <translation>Goniometrische rekenmachine voor 3D-modelbouw</translation>
    </message>
    <message>
        <source>Press F1 in any window for the user guide. The Debian package also
installs it as %1.</source>
        <translation>Druk in een willekeurig venster op F1 voor de gebruikershandleiding.
Het Debian-pakket installeert die ook als %1.</translation>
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
        <translation>Driehoek</translation>
    </message>
    <message>
        <source>Triangle / Line</source>
        <translation>Driehoek / lijn</translation>
    </message>
    <message>
        <source>2 Lines</source>
        <translation>2 lijnen</translation>
    </message>
    <message>
        <source>LDU MM Inch</source>
        <translation>LDU mm inch</translation>
    </message>
    <message>
        <source>Basic Trig.</source>
        <translation>Basisgoniometrie</translation>
    </message>
    <message>
        <source>Triangle Line Intersection</source>
        <translation>Snijpunt van driehoek en lijn</translation>
    </message>
    <message>
        <source>2 Line Intersection</source>
        <translation>Snijpunt van 2 lijnen</translation>
    </message>
    <message>
        <source>About - (Also some settings)</source>
        <translation>Over - (ook enkele instellingen)</translation>
    </message>
    <message>
        <source>About and settings</source>
        <translation>Over en instellingen</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Berekenen</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Wissen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>Copy text</source>
        <translation>Gekopieerde tekst</translation>
    </message>
    <message>
        <source>This should match the &apos;Decimal Symbol&apos; in your Contol Panels&apos; regional settings number page.</source>
        <translation>Dit moet overeenkomen met het &apos;Decimaalteken&apos; op het tabblad Getallen van de landinstellingen in het Configuratiescherm.</translation>
    </message>
    <message>
        <source>Decimal symbol</source>
        <translation>Decimaalteken</translation>
    </message>
    <message>
        <source>This should match the &apos;Digit Grouping Symbol&apos; in your Contol Panels&apos; regional settings number page.</source>
        <translation>Dit moet overeenkomen met het &apos;Cijfergroeperingsteken&apos; op het tabblad Getallen van de landinstellingen in het Configuratiescherm.</translation>
    </message>
    <message>
        <source>Digit grouping symbol</source>
        <translation>Cijfergroeperingsteken</translation>
    </message>
    <message>
        <source>Rounding (Integer only please)</source>
        <translation>Afronding (alleen gehele getallen)</translation>
    </message>
    <message>
        <source>Rounding digits</source>
        <translation>Aantal decimalen</translation>
    </message>
    <message>
        <source>Change rounding digits</source>
        <translation>Aantal decimalen wijzigen</translation>
    </message>
    <message>
        <source>Double_Click here to copy to clipboard</source>
        <translation>Dubbelklik om naar het klembord te kopiëren</translation>
    </message>
    <message>
        <source>Side or Angle &amp;1</source>
        <translation>Zijde of hoek &amp;1</translation>
    </message>
    <message>
        <source>Side or Angle &amp;2</source>
        <translation>Zijde of hoek &amp;2</translation>
    </message>
    <message>
        <source>%1 is side %2</source>
        <extracomment>%1 the group (&quot;Side or Angle 1&quot;), %2 the letter of the quantity.</extracomment>
        <translation>%1 is zijde %2</translation>
    </message>
    <message>
        <source>%1 is angle %2</source>
        <translation>%1 is hoek %2</translation>
    </message>
    <message>
        <source>Side a</source>
        <translation>Zijde a</translation>
    </message>
    <message>
        <source>Side b</source>
        <translation>Zijde b</translation>
    </message>
    <message>
        <source>Side c</source>
        <translation>Zijde c</translation>
    </message>
    <message>
        <source>Angle A</source>
        <translation>Hoek A</translation>
    </message>
    <message>
        <source>Angle B</source>
        <translation>Hoek B</translation>
    </message>
    <message>
        <source>Angle C</source>
        <translation>Hoek C</translation>
    </message>
    <message>
        <source>The triangle&apos;s sides and angles</source>
        <translation>Zijden en hoeken van de driehoek</translation>
    </message>
    <message>
        <source>A right triangle: angle A at the top, the right angle C at the bottom left, angle B at the bottom right; side a along the bottom, side b up the left, side c the slope</source>
        <translation>Een rechthoekige driehoek: hoek A boven, de rechte hoek C linksonder, hoek B rechtsonder; zijde a langs de onderkant, zijde b langs de linkerkant, zijde c de schuine zijde</translation>
    </message>
    <message>
        <source>Double click on points x1 thru z5 for multiple point entry</source>
        <translation>Dubbelklik op de punten x1 t/m z5 om meerdere punten in te voeren</translation>
    </message>
    <message>
        <source>Point %1%2</source>
        <extracomment>%1 the axis X, Y or Z, %2 the point&apos;s number.</extracomment>
        <translation>Punt %1%2</translation>
    </message>
    <message>
        <source>Point %1 %2</source>
        <extracomment>%1 the point&apos;s number, %2 the axis X, Y or Z.</extracomment>
        <translation>Punt %1 %2</translation>
    </message>
    <message>
        <source>Intersection X Y Z</source>
        <translation>Snijpunt X Y Z</translation>
    </message>
    <message>
        <source>Intersection %1</source>
        <extracomment>%1 the axis X, Y or Z.</extracomment>
        <translation>Snijpunt %1</translation>
    </message>
    <message>
        <source>Copy Text to Clipboard</source>
        <translation>Tekst naar klembord kopiëren</translation>
    </message>
    <message>
        <source>Copy intersection X Y Z to clipboard</source>
        <translation>Snijpunt X Y Z naar klembord kopiëren</translation>
    </message>
    <message>
        <source>Degrees around Y</source>
        <translation>Graden rond Y</translation>
    </message>
    <message>
        <source>Zoom exponent</source>
        <translation>Zoomexponent</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Triangle and line schematic</source>
        <translation>Schets van driehoek en lijn</translation>
    </message>
    <message>
        <source>&amp;Intersection</source>
        <translation>&amp;Snijpunt</translation>
    </message>
    <message>
        <source>%1 degrees around Y</source>
        <extracomment>%1 the turn in whole degrees, signed.</extracomment>
        <translation>%1 graden rond Y</translation>
    </message>
    <message>
        <source>Triangle 1 2 3 and the line through points 4 and 5, centred on the intersection %1, turned %2 degrees around Y, zoom 2 to the power %3</source>
        <extracomment>%1 the intersection &quot;x y z&quot;, %2 the turn in whole degrees, %3 the zoom exponent.</extracomment>
        <translation>Driehoek 1 2 3 en de lijn door de punten 4 en 5, gecentreerd op het snijpunt %1, %2 graden gedraaid rond Y, zoom 2 tot de macht %3</translation>
    </message>
    <message>
        <source>Double click on points x1 thru z4 for multiple point entry</source>
        <translation>Dubbelklik op de punten x1 t/m z4 om meerdere punten in te voeren</translation>
    </message>
    <message>
        <source>Intersection first coordinate</source>
        <translation>Snijpunt, eerste coördinaat</translation>
    </message>
    <message>
        <source>Intersection second coordinate</source>
        <translation>Snijpunt, tweede coördinaat</translation>
    </message>
    <message>
        <source>Slope 1-2</source>
        <translation>Helling 1-2</translation>
    </message>
    <message>
        <source>Slope 3-4</source>
        <translation>Helling 3-4</translation>
    </message>
    <message>
        <source>Plane axis %1</source>
        <extracomment>%1 the axis x, y or z.</extracomment>
        <translation>As van het vlak: %1</translation>
    </message>
    <message>
        <source>Two line schematic</source>
        <translation>Schets van twee lijnen</translation>
    </message>
    <message>
        <source>off</source>
        <translation>uit</translation>
    </message>
    <message>
        <source>Copy Over Feature to TLI Page, Points 4 &amp; 5</source>
        <translation>Overnemen naar de pagina Driehoek / lijn, punten 4 en 5</translation>
    </message>
    <message>
        <source>Copy over first coordinate: off</source>
        <translation>Eerste coördinaat overnemen: uit</translation>
    </message>
    <message>
        <source>Copy over second coordinate: off</source>
        <translation>Tweede coördinaat overnemen: uit</translation>
    </message>
    <message>
        <source>Copy over first coordinate as %1</source>
        <extracomment>%1 the axis x, y or z the coordinate goes to.</extracomment>
        <translation>Eerste coördinaat overnemen als %1</translation>
    </message>
    <message>
        <source>Copy over second coordinate as %1</source>
        <translation>Tweede coördinaat overnemen als %1</translation>
    </message>
    <message>
        <source>Line 1 2 and line 3 4 in the %1 plane, crossing at %2 %3, stretched to fill the picture</source>
        <extracomment>%1 the plane &quot;x-y&quot;, %2 and %3 the crossing&apos;s two coordinates.</extracomment>
        <translation>Lijn 1 2 en lijn 3 4 in het %1-vlak, snijpunt %2 %3, uitgerekt tot de hele afbeelding</translation>
    </message>
    <message>
        <source>&amp;Inch</source>
        <translation>&amp;Inch</translation>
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
        <translation>Inch</translation>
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
        <translation>Dubbelklik op een getal om het te kopiëren</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <extracomment>%1 the result&apos;s unit, %2 the input&apos;s unit: &quot;Ldu from Inch&quot;.</extracomment>
        <translation>%1 uit %2</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Zintra Calculator guide</source>
        <translation>Handleiding van Zintra Calculator</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Error in Side or Angle %1</source>
        <extracomment>%1 the number of the field&apos;s group.</extracomment>
        <translation>Fout in zijde of hoek %1</translation>
    </message>
    <message>
        <source>Error in Point %1 %2</source>
        <extracomment>%1 the point&apos;s number, %2 the axis X, Y or Z.</extracomment>
        <translation>Fout in punt %1 %2</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>Onbekende fout</translation>
    </message>
    <message>
        <source>Unknown Error!</source>
        <extracomment>What a failure says that no step named before it.</extracomment>
        <translation>Onbekende fout!</translation>
    </message>
    <message>
        <source>Triangle Calculation Error</source>
        <translation>Fout bij berekenen driehoek</translation>
    </message>
    <message>
        <source>Error a &gt;= c</source>
        <translation>Fout: a &gt;= c</translation>
    </message>
    <message>
        <source>Error b &gt;= c</source>
        <translation>Fout: b &gt;= c</translation>
    </message>
    <message>
        <source>Error A = 0</source>
        <translation>Fout: A = 0</translation>
    </message>
    <message>
        <source>Error B = 0</source>
        <translation>Fout: B = 0</translation>
    </message>
    <message>
        <source>TLI Calculation Error</source>
        <translation>Fout bij berekenen driehoek/lijn</translation>
    </message>
    <message>
        <source>TLI display Calculation Error</source>
        <translation>Fout bij berekenen tekening</translation>
    </message>
    <message>
        <source>TLI display Lines Error</source>
        <translation>Fout in lijnen van tekening</translation>
    </message>
    <message>
        <source>Error - parallel lines, X plane</source>
        <translation>Fout - evenwijdige lijnen, X-vlak</translation>
    </message>
    <message>
        <source>Error - parallel lines, Y plane</source>
        <translation>Fout - evenwijdige lijnen, Y-vlak</translation>
    </message>
    <message>
        <source>Error - parallel lines</source>
        <translation>Fout - evenwijdige lijnen</translation>
    </message>
    <message>
        <source>Error in Inch</source>
        <translation>Fout in inch</translation>
    </message>
    <message>
        <source>Error in Ldu</source>
        <translation>Fout in Ldu</translation>
    </message>
    <message>
        <source>Error in mm</source>
        <translation>Fout in mm</translation>
    </message>
</context>
<context>
    <name>PointEntry</name>
    <message>
        <source>Multiple Point Entry</source>
        <translation>Meerdere punten invoeren</translation>
    </message>
    <message>
        <source>Format should be:  x1 y1 z1 x2 y2 z2 x3 y3 z3 x4 y4 z4</source>
        <translation>Opmaak:  x1 y1 z1 x2 y2 z2 x3 y3 z3 x4 y4 z4</translation>
    </message>
    <message>
        <source>Format should be:  x1 y1 z1 x2 y2 z2</source>
        <translation>Opmaak:  x1 y1 z1 x2 y2 z2</translation>
    </message>
    <message>
        <source>Paste Clipboard Text</source>
        <translation>Tekst van klembord plakken</translation>
    </message>
    <message>
        <source>Copy Text to Clipboard</source>
        <translation>Tekst naar klembord kopiëren</translation>
    </message>
    <message>
        <source>%1: point list</source>
        <extracomment>%1 the list&apos;s frame: &quot;3 Point Polygon&quot;.</extracomment>
        <translation>%1: puntenlijst</translation>
    </message>
    <message>
        <source>Line %1</source>
        <extracomment>%1 the row of the main window&apos;s page that takes the list&apos;s first point.</extracomment>
        <translation>Rij %1</translation>
    </message>
    <message>
        <source>Blank line does not transfer numbers.</source>
        <translation>Een lege regel neemt geen getallen over.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Wissen</translation>
    </message>
    <message>
        <source>C&amp;ancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>3 Point Polygon:</source>
        <translation>Veelhoek van 3 punten:</translation>
    </message>
    <message>
        <source>Point 3 = x3 y3 z3</source>
        <translation>Punt 3 = x3 y3 z3</translation>
    </message>
    <message>
        <source>Point 3 = x4 y4 z4</source>
        <translation>Punt 3 = x4 y4 z4</translation>
    </message>
    <message>
        <source>Intersecting Line:</source>
        <translation>Snijdende lijn:</translation>
    </message>
    <message>
        <source>2 Line Intersection Entry:</source>
        <translation>Invoer snijpunt van 2 lijnen:</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About Zintra Calculator</source>
        <translation>Over Zintra Calculator</translation>
    </message>
    <message>
        <source>Zintra Calculator for Windows</source>
        <translation>Zintra Calculator voor Windows</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <extracomment>%1, %2, %3 the major, minor and revision numbers.</extracomment>
        <translation>Versie %1.%2.%3</translation>
    </message>
    <message>
        <source>This program is intended to help calculate complex trig. line and triangle intersections.  Any suggestions are welcome.  Visit the Zintra Calculator web page for updates.  Written by the Zintra Calculator developers.</source>
        <translation>Dit programma helpt complexe goniometrische snijpunten van lijnen en driehoeken te berekenen. Suggesties zijn welkom. Updates staan op de webpagina van Zintra Calculator. Door de ontwikkelaars van Zintra Calculator.</translation>
    </message>
    <message>
        <source>Warning: Errors may occur when using this software. By using this software you agree that any damages or data loss is your responsibility.</source>
        <translation>Waarschuwing: bij het gebruik van deze software kunnen fouten optreden. Door haar te gebruiken, aanvaardt u dat schade of gegevensverlies voor uw eigen rekening is.</translation>
    </message>
    <message>
        <source>&amp;Rounding</source>
        <translation>&amp;Afronden</translation>
    </message>
    <message>
        <source>&amp;Decimal symbol</source>
        <translation>&amp;Decimaalteken</translation>
    </message>
    <message>
        <source>Digit &amp;grouping symbol</source>
        <translation>Cijfer&amp;groeperingsteken</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeeminfo...</translation>
    </message>
    <message>
        <source>Zintra Calculator icon</source>
        <translation>Pictogram van Zintra Calculator</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Systeeminformatie is op dit moment niet beschikbaar</translation>
    </message>
</context>
</TS>
