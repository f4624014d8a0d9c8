<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Trigonometry calculator for 3-D modellers</source>
        <translation>Calcolatrice trigonometrica per la modellazione 3D</translation>
    </message>
    <message>
        <source>Press F1 in any window for the user guide. The Debian package also
installs it as %1.</source>
        <translation>Premere F1 in qualsiasi finestra per aprire la guida utente.
Il pacchetto Debian la installa anche come %1.</translation>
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
        <translation>Triangolo</translation>
    </message>
    <message>
        <source>Triangle / Line</source>
        <translation>Triangolo / retta</translation>
    </message>
    <message>
        <source>2 Lines</source>
        <translation>2 rette</translation>
    </message>
    <message>
        <source>LDU MM Inch</source>
        <translation>LDU mm pollice</translation>
    </message>
    <message>
        <source>Basic Trig.</source>
        <translation>Trigonometria di base</translation>
    </message>
    <message>
        <source>Triangle Line Intersection</source>
        <translation>Intersezione triangolo-retta</translation>
    </message>
    <message>
        <source>2 Line Intersection</source>
        <translation>Intersezione di 2 rette</translation>
    </message>
    <message>
        <source>About - (Also some settings)</source>
        <translation>Informazioni (e alcune impostazioni)</translation>
    </message>
    <message>
        <source>About and settings</source>
        <translation>Informazioni e impostazioni</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Calcola</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Azzera</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Copy text</source>
        <translation>Testo copiato</translation>
    </message>
    <message>
        <source>This should match the &apos;Decimal Symbol&apos; in your Contol Panels&apos; regional settings number page.</source>
        <translation>Deve corrispondere al «Simbolo decimale» delle impostazioni internazionali dei numeri del sistema.</translation>
    </message>
    <message>
        <source>Decimal symbol</source>
        <translation>Simbolo decimale</translation>
    </message>
    <message>
        <source>This should match the &apos;Digit Grouping Symbol&apos; in your Contol Panels&apos; regional settings number page.</source>
        <translation>Deve corrispondere al «Separatore migliaia» delle impostazioni internazionali dei numeri del sistema.</translation>
    </message>
    <message>
        <source>Digit grouping symbol</source>
        <translation>Separatore migliaia</translation>
    </message>
    <message>
        <source>Rounding (Integer only please)</source>
        <translation>Arrotondamento (solo numeri interi)</translation>
    </message>
    <message>
        <source>Rounding digits</source>
        <translation>Decimali di arrotondamento</translation>
    </message>
    <message>
        <source>Change rounding digits</source>
        <translation>Cambia decimali di arrotondamento</translation>
    </message>
    <message>
        <source>Double_Click here to copy to clipboard</source>
        <translation>Doppio clic qui per copiare negli appunti</translation>
    </message>
    <message>
        <source>Side or Angle &amp;1</source>
        <translation>Lato o angolo &amp;1</translation>
    </message>
    <message>
        <source>Side or Angle &amp;2</source>
        <translation>Lato o angolo &amp;2</translation>
    </message>
    <message>
        <source>%1 is side %2</source>
        <extracomment>%1 the group (&quot;Side or Angle 1&quot;), %2 the letter of the quantity.</extracomment>
        <translation>%1 è il lato %2</translation>
    </message>
    <message>
        <source>%1 is angle %2</source>
        <translation>%1 è l&apos;angolo %2</translation>
    </message>
    <message>
        <source>Side a</source>
        <translation>Lato a</translation>
    </message>
    <message>
        <source>Side b</source>
        <translation>Lato b</translation>
    </message>
    <message>
        <source>Side c</source>
        <translation>Lato c</translation>
    </message>
    <message>
        <source>Angle A</source>
        <translation>Angolo A</translation>
    </message>
    <message>
        <source>Angle B</source>
        <translation>Angolo B</translation>
    </message>
    <message>
        <source>Angle C</source>
        <translation>Angolo C</translation>
    </message>
    <message>
        <source>The triangle&apos;s sides and angles</source>
        <translation>Lati e angoli del triangolo</translation>
    </message>
    <message>
        <source>A right triangle: angle A at the top, the right angle C at the bottom left, angle B at the bottom right; side a along the bottom, side b up the left, side c the slope</source>
        <translation>Un triangolo rettangolo: angolo A in alto, angolo retto C in basso a sinistra, angolo B in basso a destra; lato a lungo la base, lato b a sinistra, lato c l&apos;ipotenusa obliqua</translation>
    </message>
    <message>
        <source>Double click on points x1 thru z5 for multiple point entry</source>
        <translation>Doppio clic sui punti da x1 a z5 per inserire più punti</translation>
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
        <translation>Intersezione X Y Z</translation>
    </message>
    <message>
        <source>Intersection %1</source>
        <extracomment>%1 the axis X, Y or Z.</extracomment>
        <translation>Intersezione %1</translation>
    </message>
    <message>
        <source>Copy Text to Clipboard</source>
        <translation>Copia testo negli appunti</translation>
    </message>
    <message>
        <source>Copy intersection X Y Z to clipboard</source>
        <translation>Copia intersezione X Y Z negli appunti</translation>
    </message>
    <message>
        <source>Degrees around Y</source>
        <translation>Gradi attorno a Y</translation>
    </message>
    <message>
        <source>Zoom exponent</source>
        <translation>Esponente dello zoom</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Triangle and line schematic</source>
        <translation>Schema del triangolo e della retta</translation>
    </message>
    <message>
        <source>&amp;Intersection</source>
        <translation>&amp;Intersezione</translation>
    </message>
    <message>
        <source>%1 degrees around Y</source>
        <extracomment>%1 the turn in whole degrees, signed.</extracomment>
        <translation>%1 gradi attorno a Y</translation>
    </message>
    <message>
        <source>Triangle 1 2 3 and the line through points 4 and 5, centred on the intersection %1, turned %2 degrees around Y, zoom 2 to the power %3</source>
        <extracomment>%1 the intersection &quot;x y z&quot;, %2 the turn in whole degrees, %3 the zoom exponent.</extracomment>
        <translation>Triangolo 1 2 3 e retta per i punti 4 e 5, centrati sull&apos;intersezione %1, ruotati di %2 gradi attorno a Y, zoom 2 elevato a %3</translation>
    </message>
    <message>
        <source>Double click on points x1 thru z4 for multiple point entry</source>
        <translation>Doppio clic sui punti da x1 a z4 per inserire più punti</translation>
    </message>
    <message>
        <source>Intersection first coordinate</source>
        <translation>Prima coordinata dell&apos;intersezione</translation>
    </message>
    <message>
        <source>Intersection second coordinate</source>
        <translation>Seconda coordinata dell&apos;intersezione</translation>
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
        <translation>Asse del piano %1</translation>
    </message>
    <message>
        <source>Two line schematic</source>
        <translation>Schema delle due rette</translation>
    </message>
    <message>
        <source>off</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Copy Over Feature to TLI Page, Points 4 &amp; 5</source>
        <translation>Trasferimento alla pagina Intersezione triangolo-retta, punti 4 e 5</translation>
    </message>
    <message>
        <source>Copy over first coordinate: off</source>
        <translation>Trasferisci la prima coordinata: no</translation>
    </message>
    <message>
        <source>Copy over second coordinate: off</source>
        <translation>Trasferisci la seconda coordinata: no</translation>
    </message>
    <message>
        <source>Copy over first coordinate as %1</source>
        <extracomment>%1 the axis x, y or z the coordinate goes to.</extracomment>
        <translation>Trasferisci la prima coordinata come %1</translation>
    </message>
    <message>
        <source>Copy over second coordinate as %1</source>
        <translation>Trasferisci la seconda coordinata come %1</translation>
    </message>
    <message>
        <source>Line 1 2 and line 3 4 in the %1 plane, crossing at %2 %3, stretched to fill the picture</source>
        <extracomment>%1 the plane &quot;x-y&quot;, %2 and %3 the crossing&apos;s two coordinates.</extracomment>
        <translation>Retta 1 2 e retta 3 4 nel piano %1, che si intersecano in %2 %3, estese a tutta l&apos;immagine</translation>
    </message>
    <message>
        <source>&amp;Inch</source>
        <translation>&amp;Pollice</translation>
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
        <translation>Pollice</translation>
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
        <translation>Doppio clic su un numero per copiarlo negli appunti</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <extracomment>%1 the result&apos;s unit, %2 the input&apos;s unit: &quot;Ldu from Inch&quot;.</extracomment>
        <translation>%1 da %2</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Zintra Calculator guide</source>
        <translation>Guida di Zintra Calculator</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Error in Side or Angle %1</source>
        <extracomment>%1 the number of the field&apos;s group.</extracomment>
        <translation>Errore in lato o angolo %1</translation>
    </message>
    <message>
        <source>Error in Point %1 %2</source>
        <extracomment>%1 the point&apos;s number, %2 the axis X, Y or Z.</extracomment>
        <translation>Errore nel punto %1 %2</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <source>Unknown Error!</source>
        <extracomment>What a failure says that no step named before it.</extracomment>
        <translation>Errore sconosciuto!</translation>
    </message>
    <message>
        <source>Triangle Calculation Error</source>
        <translation>Errore di calcolo del triangolo</translation>
    </message>
    <message>
        <source>Error a &gt;= c</source>
        <translation>Errore a &gt;= c</translation>
    </message>
    <message>
        <source>Error b &gt;= c</source>
        <translation>Errore b &gt;= c</translation>
    </message>
    <message>
        <source>Error A = 0</source>
        <translation>Errore A = 0</translation>
    </message>
    <message>
        <source>Error B = 0</source>
        <translation>Errore B = 0</translation>
    </message>
    <message>
        <source>TLI Calculation Error</source>
        <translation>Errore di calcolo triangolo-retta</translation>
    </message>
    <message>
        <source>TLI display Calculation Error</source>
        <translation>Errore di calcolo dello schema</translation>
    </message>
    <message>
        <source>TLI display Lines Error</source>
        <translation>Errore nelle linee dello schema</translation>
    </message>
    <message>
        <source>Error - parallel lines, X plane</source>
        <translation>Errore: rette parallele, piano X</translation>
    </message>
    <message>
        <source>Error - parallel lines, Y plane</source>
        <translation>Errore: rette parallele, piano Y</translation>
    </message>
    <message>
        <source>Error - parallel lines</source>
        <translation>Errore: rette parallele</translation>
    </message>
    <message>
        <source>Error in Inch</source>
        <translation>Errore nel campo Pollice</translation>
    </message>
    <message>
        <source>Error in Ldu</source>
        <translation>Errore nel campo Ldu</translation>
    </message>
    <message>
        <source>Error in mm</source>
        <translation>Errore nel campo mm</translation>
    </message>
</context>
<context>
    <name>PointEntry</name>
    <message>
        <source>Multiple Point Entry</source>
        <translation>Inserimento di più punti</translation>
    </message>
    <message>
        <source>Format should be:  x1 y1 z1 x2 y2 z2 x3 y3 z3 x4 y4 z4</source>
        <translation>Formato previsto:  x1 y1 z1 x2 y2 z2 x3 y3 z3 x4 y4 z4</translation>
    </message>
    <message>
        <source>Format should be:  x1 y1 z1 x2 y2 z2</source>
        <translation>Formato previsto:  x1 y1 z1 x2 y2 z2</translation>
    </message>
    <message>
        <source>Paste Clipboard Text</source>
        <translation>Incolla il testo dagli appunti</translation>
    </message>
    <message>
        <source>Copy Text to Clipboard</source>
        <translation>Copia testo negli appunti</translation>
    </message>
    <message>
        <source>%1: point list</source>
        <extracomment>%1 the list&apos;s frame: &quot;3 Point Polygon&quot;.</extracomment>
        <translation>%1: elenco di punti</translation>
    </message>
    <message>
        <source>Line %1</source>
        <extracomment>%1 the row of the main window&apos;s page that takes the list&apos;s first point.</extracomment>
        <translation>Riga %1</translation>
    </message>
    <message>
        <source>Blank line does not transfer numbers.</source>
        <translation>Un elenco vuoto non trasferisce numeri.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Cancella</translation>
    </message>
    <message>
        <source>C&amp;ancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>3 Point Polygon:</source>
        <translation>Poligono di 3 punti:</translation>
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
        <translation>Retta secante:</translation>
    </message>
    <message>
        <source>2 Line Intersection Entry:</source>
        <translation>Dati dell&apos;intersezione di 2 rette:</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About Zintra Calculator</source>
        <translation>Informazioni su Zintra Calculator</translation>
    </message>
    <message>
        <source>Zintra Calculator for Windows</source>
        <translation>Zintra Calculator per Windows</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <extracomment>%1, %2, %3 the major, minor and revision numbers.</extracomment>
        <translation>Versione %1.%2.%3</translation>
    </message>
    <message>
        <source>This program is intended to help calculate complex trig. line and triangle intersections.  Any suggestions are welcome.  Visit the Zintra Calculator web page for updates.  Written by the Zintra Calculator developers.</source>
        <translation>Questo programma aiuta a calcolare intersezioni trigonometriche complesse di rette e triangoli. Ogni suggerimento è benvenuto. Visitare il sito di Zintra Calculator per gli aggiornamenti. Scritto dagli sviluppatori di Zintra Calculator.</translation>
    </message>
    <message>
        <source>Warning: Errors may occur when using this software. By using this software you agree that any damages or data loss is your responsibility.</source>
        <translation>Attenzione: l&apos;uso di questo software può causare errori. Usandolo si accetta che qualsiasi danno o perdita di dati sia sotto la propria responsabilità.</translation>
    </message>
    <message>
        <source>&amp;Rounding</source>
        <translation>&amp;Arrotonda</translation>
    </message>
    <message>
        <source>&amp;Decimal symbol</source>
        <translation>Simbolo &amp;decimale</translation>
    </message>
    <message>
        <source>Digit &amp;grouping symbol</source>
        <translation>Separatore &amp;migliaia</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Info &amp;sistema...</translation>
    </message>
    <message>
        <source>Zintra Calculator icon</source>
        <translation>Icona di Zintra Calculator</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Informazioni di sistema non disponibili in questo momento</translation>
    </message>
</context>
</TS>
