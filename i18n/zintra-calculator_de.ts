<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Trigonometry calculator for 3-D modellers</source>
        <translation>Trigonometrie-Rechner für 3D-Modellbau</translation>
    </message>
    <message>
        <source>Press F1 in any window for the user guide. The Debian package also
installs it as %1.</source>
        <translation>Drücken Sie in einem beliebigen Fenster F1, um das Benutzerhandbuch zu öffnen.
Das Debian-Paket installiert es auch als %1.</translation>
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
        <translation>Dreieck</translation>
    </message>
    <message>
        <source>Triangle / Line</source>
        <translation>Dreieck / Gerade</translation>
    </message>
    <message>
        <source>2 Lines</source>
        <translation>2 Geraden</translation>
    </message>
    <message>
        <source>LDU MM Inch</source>
        <translation>LDU mm Zoll</translation>
    </message>
    <message>
        <source>Basic Trig.</source>
        <translation>Einfache Trigonometrie</translation>
    </message>
    <message>
        <source>Triangle Line Intersection</source>
        <translation>Schnittpunkt Dreieck / Gerade</translation>
    </message>
    <message>
        <source>2 Line Intersection</source>
        <translation>Schnittpunkt zweier Geraden</translation>
    </message>
    <message>
        <source>About - (Also some settings)</source>
        <translation>Über – (auch einige Einstellungen)</translation>
    </message>
    <message>
        <source>About and settings</source>
        <translation>Über und Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Berechnen</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>Copy text</source>
        <translation>Kopierter Text</translation>
    </message>
    <message>
        <source>This should match the &apos;Decimal Symbol&apos; in your Contol Panels&apos; regional settings number page.</source>
        <translation>Sollte dem Dezimalzeichen in den Regionaleinstellungen (Zahlen) Ihres Systems entsprechen.</translation>
    </message>
    <message>
        <source>Decimal symbol</source>
        <translation>Dezimalzeichen</translation>
    </message>
    <message>
        <source>This should match the &apos;Digit Grouping Symbol&apos; in your Contol Panels&apos; regional settings number page.</source>
        <translation>Sollte dem Tausendertrennzeichen in den Regionaleinstellungen (Zahlen) Ihres Systems entsprechen.</translation>
    </message>
    <message>
        <source>Digit grouping symbol</source>
        <translation>Tausendertrennzeichen</translation>
    </message>
    <message>
        <source>Rounding (Integer only please)</source>
        <translation>Rundung (bitte nur ganze Zahlen)</translation>
    </message>
    <message>
        <source>Rounding digits</source>
        <translation>Nachkommastellen</translation>
    </message>
    <message>
        <source>Change rounding digits</source>
        <translation>Nachkommastellen ändern</translation>
    </message>
    <message>
        <source>Double_Click here to copy to clipboard</source>
        <translation>Doppelklick hier kopiert in die Zwischenablage</translation>
    </message>
    <message>
        <source>Side or Angle &amp;1</source>
        <translation>Seite oder Winkel &amp;1</translation>
    </message>
    <message>
        <source>Side or Angle &amp;2</source>
        <translation>Seite oder Winkel &amp;2</translation>
    </message>
    <message>
        <source>%1 is side %2</source>
        <extracomment>%1 the group (&quot;Side or Angle 1&quot;), %2 the letter of the quantity.</extracomment>
        <translation>%1 ist Seite %2</translation>
    </message>
    <message>
        <source>%1 is angle %2</source>
        <translation>%1 ist Winkel %2</translation>
    </message>
    <message>
        <source>Side a</source>
        <translation>Seite a</translation>
    </message>
    <message>
        <source>Side b</source>
        <translation>Seite b</translation>
    </message>
    <message>
        <source>Side c</source>
        <translation>Seite c</translation>
    </message>
    <message>
        <source>Angle A</source>
        <translation>Winkel A</translation>
    </message>
    <message>
        <source>Angle B</source>
        <translation>Winkel B</translation>
    </message>
    <message>
        <source>Angle C</source>
        <translation>Winkel C</translation>
    </message>
    <message>
        <source>The triangle&apos;s sides and angles</source>
        <translation>Seiten und Winkel des Dreiecks</translation>
    </message>
    <message>
        <source>A right triangle: angle A at the top, the right angle C at the bottom left, angle B at the bottom right; side a along the bottom, side b up the left, side c the slope</source>
        <translation>Ein rechtwinkliges Dreieck: Winkel A oben, der rechte Winkel C unten links, Winkel B unten rechts; Seite a unten, Seite b links, Seite c die schräge Hypotenuse</translation>
    </message>
    <message>
        <source>Double click on points x1 thru z5 for multiple point entry</source>
        <translation>Doppelklick auf die Punkte x1 bis z5 öffnet die Eingabe mehrerer Punkte</translation>
    </message>
    <message>
        <source>Point %1%2</source>
        <extracomment>%1 the axis X, Y or Z, %2 the point&apos;s number.</extracomment>
        <translation>Punkt %1%2</translation>
    </message>
    <message>
        <source>Point %1 %2</source>
        <extracomment>%1 the point&apos;s number, %2 the axis X, Y or Z.</extracomment>
        <translation>Punkt %1 %2</translation>
    </message>
    <message>
        <source>Intersection X Y Z</source>
        <translation>Schnittpunkt X Y Z</translation>
    </message>
    <message>
        <source>Intersection %1</source>
        <extracomment>%1 the axis X, Y or Z.</extracomment>
        <translation>Schnittpunkt %1</translation>
    </message>
    <message>
        <source>Copy Text to Clipboard</source>
        <translation>Text in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Copy intersection X Y Z to clipboard</source>
        <translation>Schnittpunkt X Y Z in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Degrees around Y</source>
        <translation>Grad um Y</translation>
    </message>
    <message>
        <source>Zoom exponent</source>
        <translation>Zoom-Exponent</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Triangle and line schematic</source>
        <translation>Skizze Dreieck und Gerade</translation>
    </message>
    <message>
        <source>&amp;Intersection</source>
        <translation>&amp;Schnittpunkt</translation>
    </message>
    <message>
        <source>%1 degrees around Y</source>
        <extracomment>%1 the turn in whole degrees, signed.</extracomment>
        <translation>%1 Grad um Y</translation>
    </message>
    <message>
        <source>Triangle 1 2 3 and the line through points 4 and 5, centred on the intersection %1, turned %2 degrees around Y, zoom 2 to the power %3</source>
        <extracomment>%1 the intersection &quot;x y z&quot;, %2 the turn in whole degrees, %3 the zoom exponent.</extracomment>
        <translation>Dreieck 1 2 3 und die Gerade durch die Punkte 4 und 5, zentriert auf den Schnittpunkt %1, um %2 Grad um Y gedreht, Zoom 2 hoch %3</translation>
    </message>
    <message>
        <source>Double click on points x1 thru z4 for multiple point entry</source>
        <translation>Doppelklick auf die Punkte x1 bis z4 öffnet die Eingabe mehrerer Punkte</translation>
    </message>
    <message>
        <source>Intersection first coordinate</source>
        <translation>Schnittpunkt, erste Koordinate</translation>
    </message>
    <message>
        <source>Intersection second coordinate</source>
        <translation>Schnittpunkt, zweite Koordinate</translation>
    </message>
    <message>
        <source>Slope 1-2</source>
        <translation>Steig. 1-2</translation>
    </message>
    <message>
        <source>Slope 3-4</source>
        <translation>Steig. 3-4</translation>
    </message>
    <message>
        <source>Plane axis %1</source>
        <extracomment>%1 the axis x, y or z.</extracomment>
        <translation>Ebenenachse %1</translation>
    </message>
    <message>
        <source>Two line schematic</source>
        <translation>Skizze zweier Geraden</translation>
    </message>
    <message>
        <source>off</source>
        <translation>—</translation>
    </message>
    <message>
        <source>Copy Over Feature to TLI Page, Points 4 &amp; 5</source>
        <translation>Übernahme nach Dreieck / Gerade, Punkte 4 und 5</translation>
    </message>
    <message>
        <source>Copy over first coordinate: off</source>
        <translation>Erste Koordinate übernehmen: aus</translation>
    </message>
    <message>
        <source>Copy over second coordinate: off</source>
        <translation>Zweite Koordinate übernehmen: aus</translation>
    </message>
    <message>
        <source>Copy over first coordinate as %1</source>
        <extracomment>%1 the axis x, y or z the coordinate goes to.</extracomment>
        <translation>Erste Koordinate als %1 übernehmen</translation>
    </message>
    <message>
        <source>Copy over second coordinate as %1</source>
        <translation>Zweite Koordinate als %1 übernehmen</translation>
    </message>
    <message>
        <source>Line 1 2 and line 3 4 in the %1 plane, crossing at %2 %3, stretched to fill the picture</source>
        <extracomment>%1 the plane &quot;x-y&quot;, %2 and %3 the crossing&apos;s two coordinates.</extracomment>
        <translation>Gerade 1 2 und Gerade 3 4 in der Ebene %1, Schnittpunkt bei %2 %3, auf Bildgröße gestreckt</translation>
    </message>
    <message>
        <source>&amp;Inch</source>
        <translation>&amp;Zoll</translation>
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
        <translation>Zoll</translation>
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
        <translation>Doppelklick auf eine Zahl kopiert sie in die Zwischenablage</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <extracomment>%1 the result&apos;s unit, %2 the input&apos;s unit: &quot;Ldu from Inch&quot;.</extracomment>
        <translation>%1 aus %2</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Zintra Calculator guide</source>
        <translation>Handbuch zu Zintra Calculator</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Error in Side or Angle %1</source>
        <extracomment>%1 the number of the field&apos;s group.</extracomment>
        <translation>Fehler in Seite oder Winkel %1</translation>
    </message>
    <message>
        <source>Error in Point %1 %2</source>
        <extracomment>%1 the point&apos;s number, %2 the axis X, Y or Z.</extracomment>
        <translation>Fehler in Punkt %1 %2</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>Unknown Error!</source>
        <extracomment>What a failure says that no step named before it.</extracomment>
        <translation>Unbekannter Fehler!</translation>
    </message>
    <message>
        <source>Triangle Calculation Error</source>
        <translation>Rechenfehler im Dreieck</translation>
    </message>
    <message>
        <source>Error a &gt;= c</source>
        <translation>Fehler: a &gt;= c</translation>
    </message>
    <message>
        <source>Error b &gt;= c</source>
        <translation>Fehler: b &gt;= c</translation>
    </message>
    <message>
        <source>Error A = 0</source>
        <translation>Fehler: A = 0</translation>
    </message>
    <message>
        <source>Error B = 0</source>
        <translation>Fehler: B = 0</translation>
    </message>
    <message>
        <source>TLI Calculation Error</source>
        <translation>Rechenfehler Dreieck / Gerade</translation>
    </message>
    <message>
        <source>TLI display Calculation Error</source>
        <translation>Anzeige Dreieck / Gerade: Rechenfehler</translation>
    </message>
    <message>
        <source>TLI display Lines Error</source>
        <translation>Anzeige Dreieck / Gerade: Linienfehler</translation>
    </message>
    <message>
        <source>Error - parallel lines, X plane</source>
        <translation>Fehler: parallele Geraden, Ebene X</translation>
    </message>
    <message>
        <source>Error - parallel lines, Y plane</source>
        <translation>Fehler: parallele Geraden, Ebene Y</translation>
    </message>
    <message>
        <source>Error - parallel lines</source>
        <translation>Fehler: parallele Geraden</translation>
    </message>
    <message>
        <source>Error in Inch</source>
        <translation>Fehler bei Zoll</translation>
    </message>
    <message>
        <source>Error in Ldu</source>
        <translation>Fehler bei LDU</translation>
    </message>
    <message>
        <source>Error in mm</source>
        <translation>Fehler bei mm</translation>
    </message>
</context>
<context>
    <name>PointEntry</name>
    <message>
        <source>Multiple Point Entry</source>
        <translation>Eingabe mehrerer Punkte</translation>
    </message>
    <message>
        <source>Format should be:  x1 y1 z1 x2 y2 z2 x3 y3 z3 x4 y4 z4</source>
        <translation>Erwartetes Format:  x1 y1 z1 x2 y2 z2 x3 y3 z3 x4 y4 z4</translation>
    </message>
    <message>
        <source>Format should be:  x1 y1 z1 x2 y2 z2</source>
        <translation>Erwartetes Format:  x1 y1 z1 x2 y2 z2</translation>
    </message>
    <message>
        <source>Paste Clipboard Text</source>
        <translation>Text aus der Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>Copy Text to Clipboard</source>
        <translation>Text in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>%1: point list</source>
        <extracomment>%1 the list&apos;s frame: &quot;3 Point Polygon&quot;.</extracomment>
        <translation>%1: Punktliste</translation>
    </message>
    <message>
        <source>Line %1</source>
        <extracomment>%1 the row of the main window&apos;s page that takes the list&apos;s first point.</extracomment>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>Blank line does not transfer numbers.</source>
        <translation>Leere Liste überträgt keine Zahlen.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>C&amp;ancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>3 Point Polygon:</source>
        <translation>Polygon aus 3 Punkten:</translation>
    </message>
    <message>
        <source>Point 3 = x3 y3 z3</source>
        <translation>Punkt 3 = x3 y3 z3</translation>
    </message>
    <message>
        <source>Point 3 = x4 y4 z4</source>
        <translation>Punkt 3 = x4 y4 z4</translation>
    </message>
    <message>
        <source>Intersecting Line:</source>
        <translation>Schneidende Gerade:</translation>
    </message>
    <message>
        <source>2 Line Intersection Entry:</source>
        <translation>Eingabe: Schnittpunkt zweier Geraden</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About Zintra Calculator</source>
        <translation>Über Zintra Calculator</translation>
    </message>
    <message>
        <source>Zintra Calculator for Windows</source>
        <translation>Zintra Calculator für Windows</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <extracomment>%1, %2, %3 the major, minor and revision numbers.</extracomment>
        <translation>Version %1.%2.%3</translation>
    </message>
    <message>
        <source>This program is intended to help calculate complex trig. line and triangle intersections.  Any suggestions are welcome.  Visit the Zintra Calculator web page for updates.  Written by the Zintra Calculator developers.</source>
        <translation>Dieses Programm hilft, komplexe trigonometrische Schnittpunkte von Geraden und Dreiecken zu berechnen.  Vorschläge sind willkommen.  Neue Versionen gibt es auf der Webseite von Zintra Calculator.  Geschrieben von den Entwicklern von Zintra Calculator.</translation>
    </message>
    <message>
        <source>Warning: Errors may occur when using this software. By using this software you agree that any damages or data loss is your responsibility.</source>
        <translation>Warnung: Bei der Verwendung dieser Software können Fehler auftreten. Wer sie verwendet, ist für alle Schäden und Datenverluste selbst verantwortlich.</translation>
    </message>
    <message>
        <source>&amp;Rounding</source>
        <translation>&amp;Rundung</translation>
    </message>
    <message>
        <source>&amp;Decimal symbol</source>
        <translation>&amp;Dezimalzeichen</translation>
    </message>
    <message>
        <source>Digit &amp;grouping symbol</source>
        <translation>&amp;Tausendertrennzeichen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeminfo …</translation>
    </message>
    <message>
        <source>Zintra Calculator icon</source>
        <translation>Symbol von Zintra Calculator</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Systeminformationen sind zurzeit nicht verfügbar</translation>
    </message>
</context>
</TS>
