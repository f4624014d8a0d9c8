<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Trigonometry calculator for 3-D modellers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press F1 in any window for the user guide. The Debian package also
installs it as %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 the caption of the frame the control stands in, %2 the control&apos;s own caption or tooltip: &quot;Intersecting Line: Paste Clipboard Text&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Zintra Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triangle / Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LDU MM Inch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic Trig.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triangle Line Intersection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 Line Intersection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About - (Also some settings)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About and settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This should match the &apos;Decimal Symbol&apos; in your Contol Panels&apos; regional settings number page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimal symbol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This should match the &apos;Digit Grouping Symbol&apos; in your Contol Panels&apos; regional settings number page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digit grouping symbol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rounding (Integer only please)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rounding digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change rounding digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double_Click here to copy to clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side or Angle &amp;1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side or Angle &amp;2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is side %2</source>
        <extracomment>%1 the group (&quot;Side or Angle 1&quot;), %2 the letter of the quantity.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is angle %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side b</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side c</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The triangle&apos;s sides and angles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A right triangle: angle A at the top, the right angle C at the bottom left, angle B at the bottom right; side a along the bottom, side b up the left, side c the slope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double click on points x1 thru z5 for multiple point entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point %1%2</source>
        <extracomment>%1 the axis X, Y or Z, %2 the point&apos;s number.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point %1 %2</source>
        <extracomment>%1 the point&apos;s number, %2 the axis X, Y or Z.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intersection X Y Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intersection %1</source>
        <extracomment>%1 the axis X, Y or Z.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Text to Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy intersection X Y Z to clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Degrees around Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom exponent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triangle and line schematic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Intersection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 degrees around Y</source>
        <extracomment>%1 the turn in whole degrees, signed.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triangle 1 2 3 and the line through points 4 and 5, centred on the intersection %1, turned %2 degrees around Y, zoom 2 to the power %3</source>
        <extracomment>%1 the intersection &quot;x y z&quot;, %2 the turn in whole degrees, %3 the zoom exponent.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double click on points x1 thru z4 for multiple point entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intersection first coordinate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intersection second coordinate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slope 1-2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slope 3-4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plane axis %1</source>
        <extracomment>%1 the axis x, y or z.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two line schematic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Over Feature to TLI Page, Points 4 &amp; 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy over first coordinate: off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy over second coordinate: off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy over first coordinate as %1</source>
        <extracomment>%1 the axis x, y or z the coordinate goes to.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy over second coordinate as %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line 1 2 and line 3 4 in the %1 plane, crossing at %2 %3, stretched to fill the picture</source>
        <extracomment>%1 the plane &quot;x-y&quot;, %2 and %3 the crossing&apos;s two coordinates.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Inch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ldu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ldu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double_Click a number to copy to clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <extracomment>%1 the result&apos;s unit, %2 the input&apos;s unit: &quot;Ldu from Inch&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Zintra Calculator guide</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Error in Side or Angle %1</source>
        <extracomment>%1 the number of the field&apos;s group.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in Point %1 %2</source>
        <extracomment>%1 the point&apos;s number, %2 the axis X, Y or Z.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown Error!</source>
        <extracomment>What a failure says that no step named before it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triangle Calculation Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error a &gt;= c</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error b &gt;= c</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error A = 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error B = 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TLI Calculation Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TLI display Calculation Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TLI display Lines Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error - parallel lines, X plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error - parallel lines, Y plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error - parallel lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in Inch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in Ldu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in mm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PointEntry</name>
    <message>
        <source>Multiple Point Entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format should be:  x1 y1 z1 x2 y2 z2 x3 y3 z3 x4 y4 z4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format should be:  x1 y1 z1 x2 y2 z2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste Clipboard Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Text to Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: point list</source>
        <extracomment>%1 the list&apos;s frame: &quot;3 Point Polygon&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1</source>
        <extracomment>%1 the row of the main window&apos;s page that takes the list&apos;s first point.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blank line does not transfer numbers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;ancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 Point Polygon:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point 3 = x3 y3 z3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point 3 = x4 y4 z4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intersecting Line:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 Line Intersection Entry:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About Zintra Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zintra Calculator for Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <extracomment>%1, %2, %3 the major, minor and revision numbers.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This program is intended to help calculate complex trig. line and triangle intersections.  Any suggestions are welcome.  Visit the Zintra Calculator web page for updates.  Written by the Zintra Calculator developers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: Errors may occur when using this software. By using this software you agree that any damages or data loss is your responsibility.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rounding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Decimal symbol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digit &amp;grouping symbol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zintra Calculator icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
