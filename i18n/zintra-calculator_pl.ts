<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Trigonometry calculator for 3-D modellers</source>
        <translation>Kalkulator trygonometryczny dla modelarzy 3D</translation>
    </message>
    <message>
        <source>Press F1 in any window for the user guide. The Debian package also
installs it as %1.</source>
        <translation>Naciśnij F1 w dowolnym oknie, aby otworzyć podręcznik użytkownika.
Pakiet Debiana instaluje go także jako %1.</translation>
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
        <translation>Trójkąt</translation>
    </message>
    <message>
        <source>Triangle / Line</source>
        <translation>Trójkąt / prosta</translation>
    </message>
    <message>
        <source>2 Lines</source>
        <translation>2 proste</translation>
    </message>
    <message>
        <source>LDU MM Inch</source>
        <translation>LDU mm cal</translation>
    </message>
    <message>
        <source>Basic Trig.</source>
        <translation>Trygonometria podstawowa</translation>
    </message>
    <message>
        <source>Triangle Line Intersection</source>
        <translation>Przecięcie trójkąta i prostej</translation>
    </message>
    <message>
        <source>2 Line Intersection</source>
        <translation>Przecięcie 2 prostych</translation>
    </message>
    <message>
        <source>About - (Also some settings)</source>
        <translation>O programie - (także ustawienia)</translation>
    </message>
    <message>
        <source>About and settings</source>
        <translation>O programie i ustawienia</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Oblicz</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Wyczyść</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>Copy text</source>
        <translation>Skopiowany tekst</translation>
    </message>
    <message>
        <source>This should match the &apos;Decimal Symbol&apos; in your Contol Panels&apos; regional settings number page.</source>
        <translation>Powinien być zgodny z ustawieniem „Symbol dziesiętny” na karcie Liczby w ustawieniach regionalnych Panelu sterowania.</translation>
    </message>
    <message>
        <source>Decimal symbol</source>
        <translation>Znak dziesiętny</translation>
    </message>
    <message>
        <source>This should match the &apos;Digit Grouping Symbol&apos; in your Contol Panels&apos; regional settings number page.</source>
        <translation>Powinien być zgodny z ustawieniem „Symbol grupowania cyfr” na karcie Liczby w ustawieniach regionalnych Panelu sterowania.</translation>
    </message>
    <message>
        <source>Digit grouping symbol</source>
        <translation>Znak grupowania cyfr</translation>
    </message>
    <message>
        <source>Rounding (Integer only please)</source>
        <translation>Zaokrąglenie (tylko liczby całkowite)</translation>
    </message>
    <message>
        <source>Rounding digits</source>
        <translation>Liczba miejsc po przecinku</translation>
    </message>
    <message>
        <source>Change rounding digits</source>
        <translation>Zmień liczbę miejsc po przecinku</translation>
    </message>
    <message>
        <source>Double_Click here to copy to clipboard</source>
        <translation>Kliknij dwukrotnie, aby skopiować do schowka</translation>
    </message>
    <message>
        <source>Side or Angle &amp;1</source>
        <translation>Bok lub kąt &amp;1</translation>
    </message>
    <message>
        <source>Side or Angle &amp;2</source>
        <translation>Bok lub kąt &amp;2</translation>
    </message>
    <message>
        <source>%1 is side %2</source>
        <extracomment>%1 the group (&quot;Side or Angle 1&quot;), %2 the letter of the quantity.</extracomment>
        <translation>%1 to bok %2</translation>
    </message>
    <message>
        <source>%1 is angle %2</source>
        <translation>%1 to kąt %2</translation>
    </message>
    <message>
        <source>Side a</source>
        <translation>Bok a</translation>
    </message>
    <message>
        <source>Side b</source>
        <translation>Bok b</translation>
    </message>
    <message>
        <source>Side c</source>
        <translation>Bok c</translation>
    </message>
    <message>
        <source>Angle A</source>
        <translation>Kąt A</translation>
    </message>
    <message>
        <source>Angle B</source>
        <translation>Kąt B</translation>
    </message>
    <message>
        <source>Angle C</source>
        <translation>Kąt C</translation>
    </message>
    <message>
        <source>The triangle&apos;s sides and angles</source>
        <translation>Boki i kąty trójkąta</translation>
    </message>
    <message>
        <source>A right triangle: angle A at the top, the right angle C at the bottom left, angle B at the bottom right; side a along the bottom, side b up the left, side c the slope</source>
        <translation>Trójkąt prostokątny: kąt A u góry, kąt prosty C w lewym dolnym rogu, kąt B w prawym dolnym rogu; bok a na dole, bok b po lewej, bok c to przeciwprostokątna</translation>
    </message>
    <message>
        <source>Double click on points x1 thru z5 for multiple point entry</source>
        <translation>Kliknij dwukrotnie punkty od x1 do z5, aby wprowadzić wiele punktów</translation>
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
        <translation>Punkt przecięcia X Y Z</translation>
    </message>
    <message>
        <source>Intersection %1</source>
        <extracomment>%1 the axis X, Y or Z.</extracomment>
        <translation>Punkt przecięcia %1</translation>
    </message>
    <message>
        <source>Copy Text to Clipboard</source>
        <translation>Kopiuj tekst do schowka</translation>
    </message>
    <message>
        <source>Copy intersection X Y Z to clipboard</source>
        <translation>Kopiuj punkt przecięcia X Y Z do schowka</translation>
    </message>
    <message>
        <source>Degrees around Y</source>
        <translation>Stopnie wokół osi Y</translation>
    </message>
    <message>
        <source>Zoom exponent</source>
        <translation>Wykładnik powiększenia</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Powiększenie</translation>
    </message>
    <message>
        <source>Triangle and line schematic</source>
        <translation>Schemat trójkąta i prostej</translation>
    </message>
    <message>
        <source>&amp;Intersection</source>
        <translation>&amp;Przecięcie</translation>
    </message>
    <message>
        <source>%1 degrees around Y</source>
        <extracomment>%1 the turn in whole degrees, signed.</extracomment>
        <translation>%1 stopni wokół osi Y</translation>
    </message>
    <message>
        <source>Triangle 1 2 3 and the line through points 4 and 5, centred on the intersection %1, turned %2 degrees around Y, zoom 2 to the power %3</source>
        <extracomment>%1 the intersection &quot;x y z&quot;, %2 the turn in whole degrees, %3 the zoom exponent.</extracomment>
        <translation>Trójkąt 1 2 3 i prosta przez punkty 4 i 5, wyśrodkowane na punkcie przecięcia %1, obrót o %2 stopni wokół osi Y, powiększenie 2 do potęgi %3</translation>
    </message>
    <message>
        <source>Double click on points x1 thru z4 for multiple point entry</source>
        <translation>Kliknij dwukrotnie punkty od x1 do z4, aby wprowadzić wiele punktów</translation>
    </message>
    <message>
        <source>Intersection first coordinate</source>
        <translation>Punkt przecięcia, pierwsza współrzędna</translation>
    </message>
    <message>
        <source>Intersection second coordinate</source>
        <translation>Punkt przecięcia, druga współrzędna</translation>
    </message>
    <message>
        <source>Slope 1-2</source>
        <translation>Nachyl.&#x2009;1-2</translation>
    </message>
    <message>
        <source>Slope 3-4</source>
        <translation>Nachyl.&#x2009;3-4</translation>
    </message>
    <message>
        <source>Plane axis %1</source>
        <extracomment>%1 the axis x, y or z.</extracomment>
        <translation>Oś płaszczyzny %1</translation>
    </message>
    <message>
        <source>Two line schematic</source>
        <translation>Schemat dwóch prostych</translation>
    </message>
    <message>
        <source>off</source>
        <translation>—</translation>
    </message>
    <message>
        <source>Copy Over Feature to TLI Page, Points 4 &amp; 5</source>
        <translation>Przeniesienie na stronę Trójkąt / prosta, punkty 4 i 5</translation>
    </message>
    <message>
        <source>Copy over first coordinate: off</source>
        <translation>Przenieś pierwszą współrzędną: wyłączone</translation>
    </message>
    <message>
        <source>Copy over second coordinate: off</source>
        <translation>Przenieś drugą współrzędną: wyłączone</translation>
    </message>
    <message>
        <source>Copy over first coordinate as %1</source>
        <extracomment>%1 the axis x, y or z the coordinate goes to.</extracomment>
        <translation>Przenieś pierwszą współrzędną jako %1</translation>
    </message>
    <message>
        <source>Copy over second coordinate as %1</source>
        <translation>Przenieś drugą współrzędną jako %1</translation>
    </message>
    <message>
        <source>Line 1 2 and line 3 4 in the %1 plane, crossing at %2 %3, stretched to fill the picture</source>
        <extracomment>%1 the plane &quot;x-y&quot;, %2 and %3 the crossing&apos;s two coordinates.</extracomment>
        <translation>Prosta 1 2 i prosta 3 4 w płaszczyźnie %1, przecięcie w %2 %3, rozciągnięte na cały rysunek</translation>
    </message>
    <message>
        <source>&amp;Inch</source>
        <translation>&amp;Cal</translation>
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
        <translation>Cal</translation>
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
        <translation>Kliknij dwukrotnie liczbę, aby ją skopiować</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <extracomment>%1 the result&apos;s unit, %2 the input&apos;s unit: &quot;Ldu from Inch&quot;.</extracomment>
        <translation>%1 z jednostki %2</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Zintra Calculator guide</source>
        <translation>Podręcznik programu Zintra Calculator</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Error in Side or Angle %1</source>
        <extracomment>%1 the number of the field&apos;s group.</extracomment>
        <translation>Błąd: bok lub kąt %1</translation>
    </message>
    <message>
        <source>Error in Point %1 %2</source>
        <extracomment>%1 the point&apos;s number, %2 the axis X, Y or Z.</extracomment>
        <translation>Błąd w punkcie %1 %2</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>Nieznany błąd</translation>
    </message>
    <message>
        <source>Unknown Error!</source>
        <extracomment>What a failure says that no step named before it.</extracomment>
        <translation>Nieznany błąd!</translation>
    </message>
    <message>
        <source>Triangle Calculation Error</source>
        <translation>Błąd obliczania trójkąta</translation>
    </message>
    <message>
        <source>Error a &gt;= c</source>
        <translation>Błąd: a &gt;= c</translation>
    </message>
    <message>
        <source>Error b &gt;= c</source>
        <translation>Błąd: b &gt;= c</translation>
    </message>
    <message>
        <source>Error A = 0</source>
        <translation>Błąd: A = 0</translation>
    </message>
    <message>
        <source>Error B = 0</source>
        <translation>Błąd: B = 0</translation>
    </message>
    <message>
        <source>TLI Calculation Error</source>
        <translation>Błąd obliczania trójkąt/prosta</translation>
    </message>
    <message>
        <source>TLI display Calculation Error</source>
        <translation>Błąd obliczania rysunku</translation>
    </message>
    <message>
        <source>TLI display Lines Error</source>
        <translation>Błąd linii rysunku</translation>
    </message>
    <message>
        <source>Error - parallel lines, X plane</source>
        <translation>Błąd - równoległe, płaszczyzna X</translation>
    </message>
    <message>
        <source>Error - parallel lines, Y plane</source>
        <translation>Błąd - równoległe, płaszczyzna Y</translation>
    </message>
    <message>
        <source>Error - parallel lines</source>
        <translation>Błąd - proste równoległe</translation>
    </message>
    <message>
        <source>Error in Inch</source>
        <translation>Błąd w calach</translation>
    </message>
    <message>
        <source>Error in Ldu</source>
        <translation>Błąd w Ldu</translation>
    </message>
    <message>
        <source>Error in mm</source>
        <translation>Błąd w mm</translation>
    </message>
</context>
<context>
    <name>PointEntry</name>
    <message>
        <source>Multiple Point Entry</source>
        <translation>Wprowadzanie wielu punktów</translation>
    </message>
    <message>
        <source>Format should be:  x1 y1 z1 x2 y2 z2 x3 y3 z3 x4 y4 z4</source>
        <translation>Wymagany format:  x1 y1 z1 x2 y2 z2 x3 y3 z3 x4 y4 z4</translation>
    </message>
    <message>
        <source>Format should be:  x1 y1 z1 x2 y2 z2</source>
        <translation>Wymagany format:  x1 y1 z1 x2 y2 z2</translation>
    </message>
    <message>
        <source>Paste Clipboard Text</source>
        <translation>Wklej tekst ze schowka</translation>
    </message>
    <message>
        <source>Copy Text to Clipboard</source>
        <translation>Kopiuj tekst do schowka</translation>
    </message>
    <message>
        <source>%1: point list</source>
        <extracomment>%1 the list&apos;s frame: &quot;3 Point Polygon&quot;.</extracomment>
        <translation>%1: lista punktów</translation>
    </message>
    <message>
        <source>Line %1</source>
        <extracomment>%1 the row of the main window&apos;s page that takes the list&apos;s first point.</extracomment>
        <translation>Wiersz %1</translation>
    </message>
    <message>
        <source>Blank line does not transfer numbers.</source>
        <translation>Pusty wiersz nie przenosi liczb.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Wyczyść</translation>
    </message>
    <message>
        <source>C&amp;ancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>3 Point Polygon:</source>
        <translation>Wielokąt z 3 punktów:</translation>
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
        <translation>Prosta przecinająca:</translation>
    </message>
    <message>
        <source>2 Line Intersection Entry:</source>
        <translation>Dane przecięcia 2 prostych:</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About Zintra Calculator</source>
        <translation>O programie Zintra Calculator</translation>
    </message>
    <message>
        <source>Zintra Calculator for Windows</source>
        <translation>Zintra Calculator dla systemu Windows</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <extracomment>%1, %2, %3 the major, minor and revision numbers.</extracomment>
        <translation>Wersja %1.%2.%3</translation>
    </message>
    <message>
        <source>This program is intended to help calculate complex trig. line and triangle intersections.  Any suggestions are welcome.  Visit the Zintra Calculator web page for updates.  Written by the Zintra Calculator developers.</source>
        <translation>Ten program pomaga obliczać złożone trygonometryczne przecięcia prostych i trójkątów.  Wszelkie sugestie są mile widziane.  Aktualizacje są na stronie internetowej Zintra Calculator.  Autorzy: twórcy programu Zintra Calculator.</translation>
    </message>
    <message>
        <source>Warning: Errors may occur when using this software. By using this software you agree that any damages or data loss is your responsibility.</source>
        <translation>Ostrzeżenie: podczas korzystania z tego programu mogą wystąpić błędy. Korzystając z niego, przyjmujesz odpowiedzialność za wszelkie szkody i utratę danych.</translation>
    </message>
    <message>
        <source>&amp;Rounding</source>
        <translation>&amp;Zaokr.</translation>
    </message>
    <message>
        <source>&amp;Decimal symbol</source>
        <translation>Znak &amp;dziesiętny</translation>
    </message>
    <message>
        <source>Digit &amp;grouping symbol</source>
        <translation>Znak &amp;grupowania cyfr</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>O &amp;systemie...</translation>
    </message>
    <message>
        <source>Zintra Calculator icon</source>
        <translation>Ikona programu Zintra Calculator</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Informacje o systemie są obecnie niedostępne</translation>
    </message>
</context>
</TS>
