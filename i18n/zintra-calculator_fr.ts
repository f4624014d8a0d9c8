<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Trigonometry calculator for 3-D modellers</source>
        <translation>Calculatrice trigonométrique pour la modélisation 3D</translation>
    </message>
    <message>
        <source>Press F1 in any window for the user guide. The Debian package also
installs it as %1.</source>
        <translation>Appuyez sur F1 dans n’importe quelle fenêtre pour ouvrir le guide de l’utilisateur.
Le paquet Debian l’installe aussi sous %1.</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 the caption of the frame the control stands in, %2 the control&apos;s own caption or tooltip: &quot;Intersecting Line: Paste Clipboard Text&quot;.</extracomment>
        <translation>%1&#xa0;: %2</translation>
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
        <translation>Triangle</translation>
    </message>
    <message>
        <source>Triangle / Line</source>
        <translation>Triangle / droite</translation>
    </message>
    <message>
        <source>2 Lines</source>
        <translation>2 droites</translation>
    </message>
    <message>
        <source>LDU MM Inch</source>
        <translation>LDU mm pouce</translation>
    </message>
    <message>
        <source>Basic Trig.</source>
        <translation>Trigonométrie de base</translation>
    </message>
    <message>
        <source>Triangle Line Intersection</source>
        <translation>Intersection triangle / droite</translation>
    </message>
    <message>
        <source>2 Line Intersection</source>
        <translation>Intersection de 2 droites</translation>
    </message>
    <message>
        <source>About - (Also some settings)</source>
        <translation>À propos (et quelques paramètres)</translation>
    </message>
    <message>
        <source>About and settings</source>
        <translation>À propos et paramètres</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Calculer</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Copy text</source>
        <translation>Texte copié</translation>
    </message>
    <message>
        <source>This should match the &apos;Decimal Symbol&apos; in your Contol Panels&apos; regional settings number page.</source>
        <translation>Doit correspondre au symbole décimal des paramètres régionaux (nombres) de votre système.</translation>
    </message>
    <message>
        <source>Decimal symbol</source>
        <translation>Symbole décimal</translation>
    </message>
    <message>
        <source>This should match the &apos;Digit Grouping Symbol&apos; in your Contol Panels&apos; regional settings number page.</source>
        <translation>Doit correspondre au symbole de groupement des paramètres régionaux (nombres) de votre système.</translation>
    </message>
    <message>
        <source>Digit grouping symbol</source>
        <translation>Symbole de groupement</translation>
    </message>
    <message>
        <source>Rounding (Integer only please)</source>
        <translation>Arrondi (nombre entier uniquement)</translation>
    </message>
    <message>
        <source>Rounding digits</source>
        <translation>Décimales de l&apos;arrondi</translation>
    </message>
    <message>
        <source>Change rounding digits</source>
        <translation>Modifier les décimales de l&apos;arrondi</translation>
    </message>
    <message>
        <source>Double_Click here to copy to clipboard</source>
        <translation>Double-cliquer ici pour copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Side or Angle &amp;1</source>
        <translation>Côté ou angle &amp;1</translation>
    </message>
    <message>
        <source>Side or Angle &amp;2</source>
        <translation>Côté ou angle &amp;2</translation>
    </message>
    <message>
        <source>%1 is side %2</source>
        <extracomment>%1 the group (&quot;Side or Angle 1&quot;), %2 the letter of the quantity.</extracomment>
        <translation>%1 est le côté %2</translation>
    </message>
    <message>
        <source>%1 is angle %2</source>
        <translation>%1 est l&apos;angle %2</translation>
    </message>
    <message>
        <source>Side a</source>
        <translation>Côté a</translation>
    </message>
    <message>
        <source>Side b</source>
        <translation>Côté b</translation>
    </message>
    <message>
        <source>Side c</source>
        <translation>Côté c</translation>
    </message>
    <message>
        <source>Angle A</source>
        <translation>Angle A</translation>
    </message>
    <message>
        <source>Angle B</source>
        <translation>Angle B</translation>
    </message>
    <message>
        <source>Angle C</source>
        <translation>Angle C</translation>
    </message>
    <message>
        <source>The triangle&apos;s sides and angles</source>
        <translation>Côtés et angles du triangle</translation>
    </message>
    <message>
        <source>A right triangle: angle A at the top, the right angle C at the bottom left, angle B at the bottom right; side a along the bottom, side b up the left, side c the slope</source>
        <translation>Un triangle rectangle&#xa0;: angle A en haut, l&apos;angle droit C en bas à gauche, angle B en bas à droite&#xa0;; côté a en bas, côté b à gauche, côté c l&apos;hypoténuse en biais</translation>
    </message>
    <message>
        <source>Double click on points x1 thru z5 for multiple point entry</source>
        <translation>Double-cliquer sur les points x1 à z5 pour saisir plusieurs points</translation>
    </message>
    <message>
        <source>Point %1%2</source>
        <extracomment>%1 the axis X, Y or Z, %2 the point&apos;s number.</extracomment>
        <translation>Point %1%2</translation>
    </message>
    <message>
        <source>Point %1 %2</source>
        <extracomment>%1 the point&apos;s number, %2 the axis X, Y or Z.</extracomment>
        <translation>Point %1 %2</translation>
    </message>
    <message>
        <source>Intersection X Y Z</source>
        <translation>Intersection X Y Z</translation>
    </message>
    <message>
        <source>Intersection %1</source>
        <extracomment>%1 the axis X, Y or Z.</extracomment>
        <translation>Intersection %1</translation>
    </message>
    <message>
        <source>Copy Text to Clipboard</source>
        <translation>Copier le texte dans le presse-papiers</translation>
    </message>
    <message>
        <source>Copy intersection X Y Z to clipboard</source>
        <translation>Copier l&apos;intersection X Y Z dans le presse-papiers</translation>
    </message>
    <message>
        <source>Degrees around Y</source>
        <translation>Degrés autour de Y</translation>
    </message>
    <message>
        <source>Zoom exponent</source>
        <translation>Exposant du zoom</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Triangle and line schematic</source>
        <translation>Schéma du triangle et de la droite</translation>
    </message>
    <message>
        <source>&amp;Intersection</source>
        <translation>&amp;Intersection</translation>
    </message>
    <message>
        <source>%1 degrees around Y</source>
        <extracomment>%1 the turn in whole degrees, signed.</extracomment>
        <translation>%1 degrés autour de Y</translation>
    </message>
    <message>
        <source>Triangle 1 2 3 and the line through points 4 and 5, centred on the intersection %1, turned %2 degrees around Y, zoom 2 to the power %3</source>
        <extracomment>%1 the intersection &quot;x y z&quot;, %2 the turn in whole degrees, %3 the zoom exponent.</extracomment>
        <translation>Triangle 1 2 3 et droite passant par les points 4 et 5, centrés sur l&apos;intersection %1, tournés de %2 degrés autour de Y, zoom 2 puissance %3</translation>
    </message>
    <message>
        <source>Double click on points x1 thru z4 for multiple point entry</source>
        <translation>Double-cliquer sur les points x1 à z4 pour saisir plusieurs points</translation>
    </message>
    <message>
        <source>Intersection first coordinate</source>
        <translation>Intersection, première coordonnée</translation>
    </message>
    <message>
        <source>Intersection second coordinate</source>
        <translation>Intersection, deuxième coordonnée</translation>
    </message>
    <message>
        <source>Slope 1-2</source>
        <translation>Pente 1-2</translation>
    </message>
    <message>
        <source>Slope 3-4</source>
        <translation>Pente 3-4</translation>
    </message>
    <message>
        <source>Plane axis %1</source>
        <extracomment>%1 the axis x, y or z.</extracomment>
        <translation>Axe du plan %1</translation>
    </message>
    <message>
        <source>Two line schematic</source>
        <translation>Schéma des deux droites</translation>
    </message>
    <message>
        <source>off</source>
        <translation>—</translation>
    </message>
    <message>
        <source>Copy Over Feature to TLI Page, Points 4 &amp; 5</source>
        <translation>Report vers Triangle / droite, points 4 et 5</translation>
    </message>
    <message>
        <source>Copy over first coordinate: off</source>
        <translation>Reporter la première coordonnée&#xa0;: non</translation>
    </message>
    <message>
        <source>Copy over second coordinate: off</source>
        <translation>Reporter la deuxième coordonnée&#xa0;: non</translation>
    </message>
    <message>
        <source>Copy over first coordinate as %1</source>
        <extracomment>%1 the axis x, y or z the coordinate goes to.</extracomment>
        <translation>Reporter la première coordonnée en %1</translation>
    </message>
    <message>
        <source>Copy over second coordinate as %1</source>
        <translation>Reporter la deuxième coordonnée en %1</translation>
    </message>
    <message>
        <source>Line 1 2 and line 3 4 in the %1 plane, crossing at %2 %3, stretched to fill the picture</source>
        <extracomment>%1 the plane &quot;x-y&quot;, %2 and %3 the crossing&apos;s two coordinates.</extracomment>
        <translation>Droite 1 2 et droite 3 4 dans le plan %1, sécantes en %2 %3, étirées à la taille de l&apos;image</translation>
    </message>
    <message>
        <source>&amp;Inch</source>
        <translation>&amp;Pouce</translation>
    </message>
    <message>
        <source>&amp;Ldu</source>
        <translation>&amp;LDU</translation>
    </message>
    <message>
        <source>&amp;mm</source>
        <translation>&amp;mm</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>Pouce</translation>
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
        <translation>Double-cliquer sur un nombre pour le copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <extracomment>%1 the result&apos;s unit, %2 the input&apos;s unit: &quot;Ldu from Inch&quot;.</extracomment>
        <translation>%1 à partir de %2</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Zintra Calculator guide</source>
        <translation>Guide de Zintra Calculator</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Error in Side or Angle %1</source>
        <extracomment>%1 the number of the field&apos;s group.</extracomment>
        <translation>Erreur dans côté ou angle %1</translation>
    </message>
    <message>
        <source>Error in Point %1 %2</source>
        <extracomment>%1 the point&apos;s number, %2 the axis X, Y or Z.</extracomment>
        <translation>Erreur au point %1 %2</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>Unknown Error!</source>
        <extracomment>What a failure says that no step named before it.</extracomment>
        <translation>Erreur inconnue&#xa0;!</translation>
    </message>
    <message>
        <source>Triangle Calculation Error</source>
        <translation>Erreur de calcul du triangle</translation>
    </message>
    <message>
        <source>Error a &gt;= c</source>
        <translation>Erreur&#xa0;: a &gt;= c</translation>
    </message>
    <message>
        <source>Error b &gt;= c</source>
        <translation>Erreur&#xa0;: b &gt;= c</translation>
    </message>
    <message>
        <source>Error A = 0</source>
        <translation>Erreur&#xa0;: A = 0</translation>
    </message>
    <message>
        <source>Error B = 0</source>
        <translation>Erreur&#xa0;: B = 0</translation>
    </message>
    <message>
        <source>TLI Calculation Error</source>
        <translation>Erreur de calcul triangle / droite</translation>
    </message>
    <message>
        <source>TLI display Calculation Error</source>
        <translation>Affichage triangle / droite&#xa0;: erreur de calcul</translation>
    </message>
    <message>
        <source>TLI display Lines Error</source>
        <translation>Affichage triangle / droite&#xa0;: erreur de tracé</translation>
    </message>
    <message>
        <source>Error - parallel lines, X plane</source>
        <translation>Erreur&#xa0;: droites parallèles, plan X</translation>
    </message>
    <message>
        <source>Error - parallel lines, Y plane</source>
        <translation>Erreur&#xa0;: droites parallèles, plan Y</translation>
    </message>
    <message>
        <source>Error - parallel lines</source>
        <translation>Erreur&#xa0;: droites parallèles</translation>
    </message>
    <message>
        <source>Error in Inch</source>
        <translation>Erreur dans Pouce</translation>
    </message>
    <message>
        <source>Error in Ldu</source>
        <translation>Erreur dans LDU</translation>
    </message>
    <message>
        <source>Error in mm</source>
        <translation>Erreur dans mm</translation>
    </message>
</context>
<context>
    <name>PointEntry</name>
    <message>
        <source>Multiple Point Entry</source>
        <translation>Saisie de plusieurs points</translation>
    </message>
    <message>
        <source>Format should be:  x1 y1 z1 x2 y2 z2 x3 y3 z3 x4 y4 z4</source>
        <translation>Format attendu&#xa0;:  x1 y1 z1 x2 y2 z2 x3 y3 z3 x4 y4 z4</translation>
    </message>
    <message>
        <source>Format should be:  x1 y1 z1 x2 y2 z2</source>
        <translation>Format attendu&#xa0;:  x1 y1 z1 x2 y2 z2</translation>
    </message>
    <message>
        <source>Paste Clipboard Text</source>
        <translation>Coller le texte du presse-papiers</translation>
    </message>
    <message>
        <source>Copy Text to Clipboard</source>
        <translation>Copier le texte dans le presse-papiers</translation>
    </message>
    <message>
        <source>%1: point list</source>
        <extracomment>%1 the list&apos;s frame: &quot;3 Point Polygon&quot;.</extracomment>
        <translation>%1&#xa0;: liste de points</translation>
    </message>
    <message>
        <source>Line %1</source>
        <extracomment>%1 the row of the main window&apos;s page that takes the list&apos;s first point.</extracomment>
        <translation>Ligne %1</translation>
    </message>
    <message>
        <source>Blank line does not transfer numbers.</source>
        <translation>Liste vide&#xa0;: aucun nombre transféré.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>C&amp;ancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>3 Point Polygon:</source>
        <translation>Polygone à 3 points&#xa0;:</translation>
    </message>
    <message>
        <source>Point 3 = x3 y3 z3</source>
        <translation>Point 3 = x3 y3 z3</translation>
    </message>
    <message>
        <source>Point 3 = x4 y4 z4</source>
        <translation>Point 3 = x4 y4 z4</translation>
    </message>
    <message>
        <source>Intersecting Line:</source>
        <translation>Droite sécante&#xa0;:</translation>
    </message>
    <message>
        <source>2 Line Intersection Entry:</source>
        <translation>Saisie&#xa0;: intersection de 2 droites</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About Zintra Calculator</source>
        <translation>À propos de Zintra Calculator</translation>
    </message>
    <message>
        <source>Zintra Calculator for Windows</source>
        <translation>Zintra Calculator pour Windows</translation>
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
        <translation>Ce programme aide à calculer des intersections trigonométriques complexes de droites et de triangles.  Toute suggestion est la bienvenue.  Les mises à jour sont sur le site web de Zintra Calculator.  Écrit par les développeurs de Zintra Calculator.</translation>
    </message>
    <message>
        <source>Warning: Errors may occur when using this software. By using this software you agree that any damages or data loss is your responsibility.</source>
        <translation>Avertissement&#xa0;: ce logiciel peut commettre des erreurs. En l&apos;utilisant, vous acceptez d&apos;être responsable de tout dommage ou perte de données.</translation>
    </message>
    <message>
        <source>&amp;Rounding</source>
        <translation>&amp;Arrondi</translation>
    </message>
    <message>
        <source>&amp;Decimal symbol</source>
        <translation>Symbole &amp;décimal</translation>
    </message>
    <message>
        <source>Digit &amp;grouping symbol</source>
        <translation>Symbole de &amp;groupement</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Infos système…</translation>
    </message>
    <message>
        <source>Zintra Calculator icon</source>
        <translation>Icône de Zintra Calculator</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Les informations système ne sont pas disponibles pour le moment</translation>
    </message>
</context>
</TS>
