<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Trigonometry calculator for 3-D modellers</source>
        <translation>Тригонометрический калькулятор для 3D-моделирования</translation>
    </message>
    <message>
        <source>Press F1 in any window for the user guide. The Debian package also
installs it as %1.</source>
        <translation>Нажмите F1 в любом окне, чтобы открыть руководство пользователя.
Пакет Debian также устанавливает его как %1.</translation>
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
        <translation>Треуг.</translation>
    </message>
    <message>
        <source>Triangle / Line</source>
        <translation>Треуг./прямая</translation>
    </message>
    <message>
        <source>2 Lines</source>
        <translation>2 прямые</translation>
    </message>
    <message>
        <source>LDU MM Inch</source>
        <translation>LDU мм дюйм</translation>
    </message>
    <message>
        <source>Basic Trig.</source>
        <translation>Базовая тригонометрия</translation>
    </message>
    <message>
        <source>Triangle Line Intersection</source>
        <translation>Пересечение треугольника и прямой</translation>
    </message>
    <message>
        <source>2 Line Intersection</source>
        <translation>Пересечение двух прямых</translation>
    </message>
    <message>
        <source>About - (Also some settings)</source>
        <translation>О программе (и некоторые настройки)</translation>
    </message>
    <message>
        <source>About and settings</source>
        <translation>О программе и настройки</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Вычислить</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Очистить</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>Copy text</source>
        <translation>Скопированный текст</translation>
    </message>
    <message>
        <source>This should match the &apos;Decimal Symbol&apos; in your Contol Panels&apos; regional settings number page.</source>
        <translation>Должен совпадать с десятичным знаком в региональных настройках системы (формат чисел).</translation>
    </message>
    <message>
        <source>Decimal symbol</source>
        <translation>Десятичный знак</translation>
    </message>
    <message>
        <source>This should match the &apos;Digit Grouping Symbol&apos; in your Contol Panels&apos; regional settings number page.</source>
        <translation>Должен совпадать с разделителем групп разрядов в региональных настройках системы (формат чисел).</translation>
    </message>
    <message>
        <source>Digit grouping symbol</source>
        <translation>Разделитель групп разрядов</translation>
    </message>
    <message>
        <source>Rounding (Integer only please)</source>
        <translation>Округление (только целое число)</translation>
    </message>
    <message>
        <source>Rounding digits</source>
        <translation>Знаков после запятой</translation>
    </message>
    <message>
        <source>Change rounding digits</source>
        <translation>Изменить число знаков после запятой</translation>
    </message>
    <message>
        <source>Double_Click here to copy to clipboard</source>
        <translation>Дважды щёлкните здесь, чтобы скопировать в буфер обмена</translation>
    </message>
    <message>
        <source>Side or Angle &amp;1</source>
        <translation>Сторона или угол &amp;1</translation>
    </message>
    <message>
        <source>Side or Angle &amp;2</source>
        <translation>Сторона или угол &amp;2</translation>
    </message>
    <message>
        <source>%1 is side %2</source>
        <extracomment>%1 the group (&quot;Side or Angle 1&quot;), %2 the letter of the quantity.</extracomment>
        <translation>%1 — сторона %2</translation>
    </message>
    <message>
        <source>%1 is angle %2</source>
        <translation>%1 — угол %2</translation>
    </message>
    <message>
        <source>Side a</source>
        <translation>Сторона a</translation>
    </message>
    <message>
        <source>Side b</source>
        <translation>Сторона b</translation>
    </message>
    <message>
        <source>Side c</source>
        <translation>Сторона c</translation>
    </message>
    <message>
        <source>Angle A</source>
        <translation>Угол A</translation>
    </message>
    <message>
        <source>Angle B</source>
        <translation>Угол B</translation>
    </message>
    <message>
        <source>Angle C</source>
        <translation>Угол C</translation>
    </message>
    <message>
        <source>The triangle&apos;s sides and angles</source>
        <translation>Стороны и углы треугольника</translation>
    </message>
    <message>
        <source>A right triangle: angle A at the top, the right angle C at the bottom left, angle B at the bottom right; side a along the bottom, side b up the left, side c the slope</source>
        <translation>Прямоугольный треугольник: угол A вверху, прямой угол C внизу слева, угол B внизу справа; сторона a снизу, сторона b слева, сторона c — наклонная гипотенуза</translation>
    </message>
    <message>
        <source>Double click on points x1 thru z5 for multiple point entry</source>
        <translation>Дважды щёлкните по точке x1…z5, чтобы ввести несколько точек сразу</translation>
    </message>
    <message>
        <source>Point %1%2</source>
        <extracomment>%1 the axis X, Y or Z, %2 the point&apos;s number.</extracomment>
        <translation>Точка %1%2</translation>
    </message>
    <message>
        <source>Point %1 %2</source>
        <extracomment>%1 the point&apos;s number, %2 the axis X, Y or Z.</extracomment>
        <translation>Точка %1 %2</translation>
    </message>
    <message>
        <source>Intersection X Y Z</source>
        <translation>Пересечение X Y Z</translation>
    </message>
    <message>
        <source>Intersection %1</source>
        <extracomment>%1 the axis X, Y or Z.</extracomment>
        <translation>Пересечение %1</translation>
    </message>
    <message>
        <source>Copy Text to Clipboard</source>
        <translation>Копировать текст в буфер обмена</translation>
    </message>
    <message>
        <source>Copy intersection X Y Z to clipboard</source>
        <translation>Копировать пересечение X Y Z в буфер обмена</translation>
    </message>
    <message>
        <source>Degrees around Y</source>
        <translation>Градусы вокруг Y</translation>
    </message>
    <message>
        <source>Zoom exponent</source>
        <translation>Показатель масштаба</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Triangle and line schematic</source>
        <translation>Схема треугольника и прямой</translation>
    </message>
    <message>
        <source>&amp;Intersection</source>
        <translation>&amp;Пересечение</translation>
    </message>
    <message>
        <source>%1 degrees around Y</source>
        <extracomment>%1 the turn in whole degrees, signed.</extracomment>
        <translation>%1° вокруг Y</translation>
    </message>
    <message>
        <source>Triangle 1 2 3 and the line through points 4 and 5, centred on the intersection %1, turned %2 degrees around Y, zoom 2 to the power %3</source>
        <extracomment>%1 the intersection &quot;x y z&quot;, %2 the turn in whole degrees, %3 the zoom exponent.</extracomment>
        <translation>Треугольник 1 2 3 и прямая через точки 4 и 5, в центре пересечение %1, поворот вокруг Y на %2°, масштаб 2 в степени %3</translation>
    </message>
    <message>
        <source>Double click on points x1 thru z4 for multiple point entry</source>
        <translation>Дважды щёлкните по точке x1…z4, чтобы ввести несколько точек сразу</translation>
    </message>
    <message>
        <source>Intersection first coordinate</source>
        <translation>Пересечение, первая координата</translation>
    </message>
    <message>
        <source>Intersection second coordinate</source>
        <translation>Пересечение, вторая координата</translation>
    </message>
    <message>
        <source>Slope 1-2</source>
        <translation>Накл. 1-2</translation>
    </message>
    <message>
        <source>Slope 3-4</source>
        <translation>Накл. 3-4</translation>
    </message>
    <message>
        <source>Plane axis %1</source>
        <extracomment>%1 the axis x, y or z.</extracomment>
        <translation>Ось плоскости %1</translation>
    </message>
    <message>
        <source>Two line schematic</source>
        <translation>Схема двух прямых</translation>
    </message>
    <message>
        <source>off</source>
        <translation>—</translation>
    </message>
    <message>
        <source>Copy Over Feature to TLI Page, Points 4 &amp; 5</source>
        <translation>Перенос на страницу «Треуг./прямая», точки 4 и 5</translation>
    </message>
    <message>
        <source>Copy over first coordinate: off</source>
        <translation>Перенос первой координаты: нет</translation>
    </message>
    <message>
        <source>Copy over second coordinate: off</source>
        <translation>Перенос второй координаты: нет</translation>
    </message>
    <message>
        <source>Copy over first coordinate as %1</source>
        <extracomment>%1 the axis x, y or z the coordinate goes to.</extracomment>
        <translation>Перенести первую координату как %1</translation>
    </message>
    <message>
        <source>Copy over second coordinate as %1</source>
        <translation>Перенести вторую координату как %1</translation>
    </message>
    <message>
        <source>Line 1 2 and line 3 4 in the %1 plane, crossing at %2 %3, stretched to fill the picture</source>
        <extracomment>%1 the plane &quot;x-y&quot;, %2 and %3 the crossing&apos;s two coordinates.</extracomment>
        <translation>Прямая 1 2 и прямая 3 4 в плоскости %1, пересечение в %2 %3, растянуто по размеру рисунка</translation>
    </message>
    <message>
        <source>&amp;Inch</source>
        <translation>&amp;Дюймы</translation>
    </message>
    <message>
        <source>&amp;Ldu</source>
        <translation>LD&amp;U</translation>
    </message>
    <message>
        <source>&amp;mm</source>
        <translation>&amp;мм</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>Дюймы</translation>
    </message>
    <message>
        <source>Ldu</source>
        <translation>LDU</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>мм</translation>
    </message>
    <message>
        <source>Double_Click a number to copy to clipboard</source>
        <translation>Дважды щёлкните по числу, чтобы скопировать его в буфер обмена</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <extracomment>%1 the result&apos;s unit, %2 the input&apos;s unit: &quot;Ldu from Inch&quot;.</extracomment>
        <translation>%1 из величины «%2»</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Zintra Calculator guide</source>
        <translation>Руководство Zintra Calculator</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Error in Side or Angle %1</source>
        <extracomment>%1 the number of the field&apos;s group.</extracomment>
        <translation>Ошибка: сторона или угол %1</translation>
    </message>
    <message>
        <source>Error in Point %1 %2</source>
        <extracomment>%1 the point&apos;s number, %2 the axis X, Y or Z.</extracomment>
        <translation>Ошибка в точке %1 %2</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
    <message>
        <source>Unknown Error!</source>
        <extracomment>What a failure says that no step named before it.</extracomment>
        <translation>Неизвестная ошибка!</translation>
    </message>
    <message>
        <source>Triangle Calculation Error</source>
        <translation>Ошибка расчёта треугольника</translation>
    </message>
    <message>
        <source>Error a &gt;= c</source>
        <translation>Ошибка: a &gt;= c</translation>
    </message>
    <message>
        <source>Error b &gt;= c</source>
        <translation>Ошибка: b &gt;= c</translation>
    </message>
    <message>
        <source>Error A = 0</source>
        <translation>Ошибка: A = 0</translation>
    </message>
    <message>
        <source>Error B = 0</source>
        <translation>Ошибка: B = 0</translation>
    </message>
    <message>
        <source>TLI Calculation Error</source>
        <translation>Ошибка расчёта треуг./прямой</translation>
    </message>
    <message>
        <source>TLI display Calculation Error</source>
        <translation>Ошибка расчёта схемы</translation>
    </message>
    <message>
        <source>TLI display Lines Error</source>
        <translation>Ошибка линий схемы</translation>
    </message>
    <message>
        <source>Error - parallel lines, X plane</source>
        <translation>Ошибка: прямые параллельны, плоскость X</translation>
    </message>
    <message>
        <source>Error - parallel lines, Y plane</source>
        <translation>Ошибка: прямые параллельны, плоскость Y</translation>
    </message>
    <message>
        <source>Error - parallel lines</source>
        <translation>Ошибка: прямые параллельны</translation>
    </message>
    <message>
        <source>Error in Inch</source>
        <translation>Ошибка: дюймы</translation>
    </message>
    <message>
        <source>Error in Ldu</source>
        <translation>Ошибка: LDU</translation>
    </message>
    <message>
        <source>Error in mm</source>
        <translation>Ошибка: мм</translation>
    </message>
</context>
<context>
    <name>PointEntry</name>
    <message>
        <source>Multiple Point Entry</source>
        <translation>Ввод нескольких точек</translation>
    </message>
    <message>
        <source>Format should be:  x1 y1 z1 x2 y2 z2 x3 y3 z3 x4 y4 z4</source>
        <translation>Ожидаемый формат:  x1 y1 z1 x2 y2 z2 x3 y3 z3 x4 y4 z4</translation>
    </message>
    <message>
        <source>Format should be:  x1 y1 z1 x2 y2 z2</source>
        <translation>Ожидаемый формат:  x1 y1 z1 x2 y2 z2</translation>
    </message>
    <message>
        <source>Paste Clipboard Text</source>
        <translation>Вставить текст из буфера обмена</translation>
    </message>
    <message>
        <source>Copy Text to Clipboard</source>
        <translation>Копировать текст в буфер обмена</translation>
    </message>
    <message>
        <source>%1: point list</source>
        <extracomment>%1 the list&apos;s frame: &quot;3 Point Polygon&quot;.</extracomment>
        <translation>%1: список точек</translation>
    </message>
    <message>
        <source>Line %1</source>
        <extracomment>%1 the row of the main window&apos;s page that takes the list&apos;s first point.</extracomment>
        <translation>Ряд %1</translation>
    </message>
    <message>
        <source>Blank line does not transfer numbers.</source>
        <translation>Пустой список не передаёт чисел.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>О&amp;чистить</translation>
    </message>
    <message>
        <source>C&amp;ancel</source>
        <translation>От&amp;мена</translation>
    </message>
    <message>
        <source>3 Point Polygon:</source>
        <translation>Многоугольник из 3 точек:</translation>
    </message>
    <message>
        <source>Point 3 = x3 y3 z3</source>
        <translation>Точка 3 = x3 y3 z3</translation>
    </message>
    <message>
        <source>Point 3 = x4 y4 z4</source>
        <translation>Точка 3 = x4 y4 z4</translation>
    </message>
    <message>
        <source>Intersecting Line:</source>
        <translation>Секущая прямая:</translation>
    </message>
    <message>
        <source>2 Line Intersection Entry:</source>
        <translation>Ввод для пересечения двух прямых:</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About Zintra Calculator</source>
        <translation>О программе Zintra Calculator</translation>
    </message>
    <message>
        <source>Zintra Calculator for Windows</source>
        <translation>Zintra Calculator для Windows</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <extracomment>%1, %2, %3 the major, minor and revision numbers.</extracomment>
        <translation>Версия %1.%2.%3</translation>
    </message>
    <message>
        <source>This program is intended to help calculate complex trig. line and triangle intersections.  Any suggestions are welcome.  Visit the Zintra Calculator web page for updates.  Written by the Zintra Calculator developers.</source>
        <translation>Программа для расчёта сложных тригонометрических пересечений прямых и треугольников.  Предложения приветствуются.  Обновления — на сайте Zintra Calculator.  Авторы — разработчики Zintra Calculator.</translation>
    </message>
    <message>
        <source>Warning: Errors may occur when using this software. By using this software you agree that any damages or data loss is your responsibility.</source>
        <translation>Внимание: в программе возможны ошибки. Используя её, вы сами отвечаете за любой ущерб и потерю данных.</translation>
    </message>
    <message>
        <source>&amp;Rounding</source>
        <translation>О&amp;кругл.</translation>
    </message>
    <message>
        <source>&amp;Decimal symbol</source>
        <translation>&amp;Десят. знак</translation>
    </message>
    <message>
        <source>Digit &amp;grouping symbol</source>
        <translation>&amp;Разделитель групп</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>О &amp;системе...</translation>
    </message>
    <message>
        <source>Zintra Calculator icon</source>
        <translation>Значок Zintra Calculator</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Сведения о системе сейчас недоступны</translation>
    </message>
</context>
</TS>
