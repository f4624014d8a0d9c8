// The window as a keyboard or screen-reader user meets it: access keys, the tab order, the names
// and descriptions screen readers read.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

#include "qt_session.h"

using namespace zc;
using namespace zc::qt_test;

namespace {
// Qt owns and caches the interface, so it is not deleted here. A widget without one gives an empty
// string, which fails a caller's comparison instead of crashing the test. Pass
// QAccessible::Description to read the longer text the schematics carry.
QString AccessibleText(QWidget* widget, QAccessible::Text text = QAccessible::Name) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face != nullptr ? face->text(text) : QString();
}

// The focus widget's name after each Tab, until the focus comes back to where it started.
QStringList TabRound(QWidget* window) {
    // The round is measured from whatever has the focus on entry, so the caller must have put it
    // on a widget of the window first.
    QWidget* start = QApplication::focusWidget();
    QStringList names;
    // The limit ends a round that never gets back to its start, such as a loop between two later
    // fields. The list then holds 200 names and fails the comparison, where an open loop would
    // hang the test.
    for (int i = 0; i < 200; ++i) {
        // The key goes to the widget focused at that moment, so each Tab starts where the one
        // before it ended.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        // Tested before the name is read, since now may be null. The marker goes into the list in
        // place of a name, so the failed comparison shows after which control the focus was lost.
        if (now == nullptr || now->window() != window) return names << QStringLiteral("(focus left the window)");
        // Added before the comparison with the start, so the starting control's own name closes
        // the list and does not open it. The expected orders are written the same way.
        names << now->objectName();
        if (now == start) break;
    }
    return names;
}

// "PointX(1)", "PointY(1)", "PointZ(1)", "PointX(2)" ...: the fields of rows first to last.
QStringList Rows(const QStringList& columns, int first, int last) {
    QStringList names;
    // The row is the outer loop, so a row's columns stay together. With one column,
    // Rows({"LduMmInch"}, 1, 9) gives LduMmInch(1) to LduMmInch(9).
    for (int row = first; row <= last; ++row)
        for (const QString& column : columns) names << QStringLiteral("%1(%2)").arg(column).arg(row);
    return names;
}

// These three lists are spliced into the expected tab orders, so the sequence of their names
// matters, not just which names they hold.
const QStringList kButtons{"AboutButton", "CalculateButton", "ClearButton", "ExitButton"};
const QStringList kStrip{"CopyText", "DecimalSymbol", "DigitGroupingSymbol", "RoundTo", "VScroll1"};
// Page n's round starts on Option n: mid(n + 1) gives the options still ahead of it and mid(0, n +
// 1) those met at the end, its own last. For Option1 that is Option2, Option3 first and Option0,
// Option1 at the close.
const QStringList kPageOptions{"Option0", "Option1", "Option2", "Option3"};
}  // namespace

// Qt Test runs a slot once for each row its _data partner adds, and every run makes a Session of
// its own. The tests send keys and clicks to the widgets, then compare what Qt reports (focus,
// selection, accessible text) with the model in s.form or with fixed words.
class AccessTest : public SettingsFixture {
    Q_OBJECT

private slots:
    void everyFocusableControlOfEveryWindowHasAName();
    void namesSayWhatEachControlIs_data();
    void namesSayWhatEachControlIs();
    void altWithALabelsKeyFocusesTheFieldThatFollows_data();
    void altWithALabelsKeyFocusesTheFieldThatFollows();
    void altWithAButtonsKeyPressesItThroughTheModel();
    void aKeySharedByTwoCaptionsOnlyMovesTheFocus();
    void tabRunsThroughOptionsPageRowsAndButtons_data();
    void tabRunsThroughOptionsPageRowsAndButtons();
    void theMessageLineIsReadAsItsText();
    void theSchematicsDescribeTheirLatestDrawing();
    void aNameTheModelChangesIsReadAtOnce();
};

void AccessTest::everyFocusableControlOfEveryWindowHasAName() {
    for (const char* window : {"Form1", "Form2", "Form3", "frmAbout"}) {
        Session s;
        // The name is wrapped in std::string so that the characters are compared; two const char
        // pointers would compare addresses. Form1 is the session's own view, while the others have
        // to be opened by Show.
        WindowView* view = window == std::string("Form1") ? s.view() : Show(s, QLatin1String(window));
        int focusable = 0;
        // findChildren walks the whole tree and takes hidden widgets too, so a control need not be
        // visible to be checked.
        for (QWidget* widget : view->findChildren<QWidget*>()) {
            // TabFocus is one bit of the policy. StrongFocus and WheelFocus contain it and pass;
            // NoFocus and ClickFocus do not, so labels and the like are skipped.
            if ((widget->focusPolicy() & Qt::TabFocus) == 0) continue;
            ++focusable;
            QVERIFY2(!AccessibleText(widget).isEmpty(),
                     qPrintable(QStringLiteral("%1.%2").arg(window, widget->objectName())));
        }
        // Guards against an empty pass: if no control were found, the loop would have checked
        // nothing. The About dialog's tab round, listed further down, has six stops, enough to
        // meet this.
        QVERIFY(focusable > 5);
    }
}

// The first column is what Show takes: the option that chooses a page of the main window, or the
// name of a dialog.
void AccessTest::namesSayWhatEachControlIs_data() {
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    // The triangle-line page: the points by number and axis, the results as the intersection.
    QTest::newRow("point") << "Option1"
                           << "PointY(3)"
                           << "Point 3 Y";
    QTest::newRow("intersection") << "Option1"
                                  << "PointX(6)"
                                  << "Intersection X";
    QTest::newRow("intersection text") << "Option1"
                                       << "PointX(0)"
                                       << "Intersection X Y Z";
    QTest::newRow("turn bar") << "Option1"
                              << "Yrot"
                              << "Degrees around Y";
    // The two-line page: its own tooltips say it.
    QTest::newRow("two-line point") << "Option2"
                                    << "LPointZ(2)"
                                    << "Point 2 Z";
    QTest::newRow("slope") << "Option2"
                           << "Slope1"
                           << "Slope 1-2";
    QTest::newRow("transfer") << "Option2"
                              << "Transfer(4)"
                              << "Copy over second coordinate as y";
    // "Basic Trig.": the frame's caption names its field; "a" and "A" sound alike, so say what they are.
    QTest::newRow("trig input") << "Option0"
                                << "BTtrig(0)"
                                << "Side or Angle 1";
    QTest::newRow("trig choice") << "Option0"
                                 << "Find2(3)"
                                 << "Side or Angle 2 is angle A";
    QTest::newRow("trig result") << "Option0"
                                 << "BTtrig(2)"
                                 << "Side a";
    QTest::newRow("converter result") << "Option3"
                                      << "LduMmInch(5)"
                                      << "Inch from Ldu";
    QTest::newRow("button caption") << "Option0"
                                    << "CalculateButton"
                                    << "Calculate";
    QTest::newRow("about rounding") << "frmAbout"
                                    << "RoundTo"
                                    << "Rounding digits";
    // The point-entry dialogs: the frame tells which list an option or button belongs to.
    QTest::newRow("entry option") << "Form2"
                                  << "Option2"
                                  << "3 Point Polygon: Line 2";
    QTest::newRow("entry paste") << "Form2"
                                 << "PasteButton2"
                                 << "Intersecting Line: Paste Clipboard Text";
    QTest::newRow("entry list") << "Form3"
                                << "Text1"
                                << "2 Line Intersection Entry: point list";
}

void AccessTest::namesSayWhatEachControlIs() {
    QFETCH(QString, where);
    QFETCH(QString, control);
    QFETCH(QString, name);
    Session s;
    WindowView* view = Show(s, where);
    // The lookup is made in the view Show returned, because windows share control names: RoundTo
    // is in the main window and in frmAbout, Option2 in the main window and in Form2.
    QCOMPARE(AccessibleText(s.Widget(control.toLatin1().constData(), view)), name);
}

void AccessTest::altWithALabelsKeyFocusesTheFieldThatFollows_data() {
    QTest::addColumn<QString>("where");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("field");
    // Every page has its own "&1": Alt+1 reaches the visible page's row 1.
    QTest::newRow("Side or Angle 1") << "Option0" << int(Qt::Key_1) << "BTtrig(0)";
    QTest::newRow("Side or Angle 2") << "Option0" << int(Qt::Key_2) << "BTtrig(1)";
    // Qt's digit key codes are consecutive, so Key_0 + row is the key of that row's digit: row 3
    // gives Key_3 and expects PointX(3).
    for (int row = 1; row <= 5; ++row)
        QTest::addRow("triangle-line row %d", row)
            << "Option1" << int(Qt::Key_0) + row << QStringLiteral("PointX(%1)").arg(row);
    QTest::newRow("triangle-line Intersection") << "Option1" << int(Qt::Key_I) << "PointX(6)";
    for (int row = 1; row <= 4; ++row)
        QTest::addRow("two-line row %d", row)
            << "Option2" << int(Qt::Key_0) + row << QStringLiteral("LPointX(%1)").arg(row);
    QTest::newRow("two-line Intersection") << "Option2" << int(Qt::Key_I) << "LPointX(5)";
    QTest::newRow("Inch") << "Option3" << int(Qt::Key_I) << "LduMmInch(1)";
    QTest::newRow("mm") << "Option3" << int(Qt::Key_M) << "LduMmInch(7)";
    QTest::newRow("About Rounding") << "frmAbout" << int(Qt::Key_R) << "RoundTo";
    QTest::newRow("About Decimal symbol") << "frmAbout" << int(Qt::Key_D) << "DecimalSymbol";
    QTest::newRow("About Digit grouping symbol") << "frmAbout" << int(Qt::Key_G) << "DigitGroupingSymbol";
}

void AccessTest::altWithALabelsKeyFocusesTheFieldThatFollows() {
    QFETCH(QString, where);
    QFETCH(int, key);
    QFETCH(QString, field);
    Session s;
    WindowView* view = Show(s, where);
    // Sent to the view and not to a field, so the result does not depend on which control has the
    // focus. The key travels through the table as an int and is cast back here.
    QTest::keyClick(view, Qt::Key(key), Qt::AltModifier);
    QWidget* expected = s.Widget(field.toLatin1().constData(), view);
    QCOMPARE(QApplication::focusWidget(), expected);
    // The model's focus moved with it: GotFocus ran and selected the field's text.
    QCOMPARE(view->window()->focus(), &ModelOf(*view->window(), *expected));
    // The casts here and below hold because the fields named in the rows are text boxes, shown as
    // line edits. A row for another kind of control would break them.
    const auto& model = static_cast<const TextBox&>(ModelOf(*view->window(), *expected));
    // Compares the length of the selection on both sides, not its text; an empty field passes with
    // 0 and 0.
    QCOMPARE(static_cast<QLineEdit*>(expected)->selectedText().size(), model.SelLength());
}

// One session runs through all the steps, and later ones rest on earlier ones: the focus left on
// Calculate, the result 3.464 that Clear must remove, and the count of calculations.
void AccessTest::altWithAButtonsKeyPressesItThroughTheModel() {
    Session s;
    int calculations = 0;
    // Attached before the first key, so the count covers the whole test. It must reach 1 with
    // Alt+C and still be 1 after the same key on the converter page.
    Count(s.form.CalculateButton.Click, calculations);
    QLineEdit* input = s.Widget<QLineEdit>("BTtrig(0)");
    // Entering the field selects its text, so the "2" typed next replaces the old value and is not
    // added to it.
    QTest::mouseClick(input, Qt::LeftButton);
    QTest::keyClicks(input, "2");

    // Alt+C leaves the field as a click on Calculate would, and calculates.
    QTest::keyClick(input, Qt::Key_C, Qt::AltModifier);
    QCOMPARE(calculations, 1);
    QCOMPARE(QApplication::focusWidget(), s.Widget("CalculateButton"));
    QCOMPARE(s.form.focus(), &s.form.CalculateButton);
    // The other leg is 2 * tan(60) = 3.4641, shown with three digits.
    QCOMPARE(Q(s.form.BTtrig(3).Text()), QStringLiteral("3.464"));  // b for a = 2, B = 60

    // A key on a hidden page reaches nothing: Alt+5 is the triangle-line page's row 5.
    QTest::keyClick(s.view(), Qt::Key_5, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), s.Widget("CalculateButton"));

    // Alt+L clears the page through the model's Clear.
    QTest::keyClick(s.view(), Qt::Key_L, Qt::AltModifier);
    QCOMPARE(Q(s.form.BTtrig(0).Text()), s.Widget<QLineEdit>("BTtrig(0)")->text());
    // This field held 3.464 a moment ago, so the 0 shows that the clearing ran; the line above
    // shows that widget and model agree afterwards.
    QCOMPARE(Q(s.form.BTtrig(3).Text()), QStringLiteral("0"));

    // Alt+? opens the About dialog, and Alt+O there is its OK.
    QTest::keyClick(s.view(), Qt::Key_Question, Qt::AltModifier);
    WindowView* about = s.Dialog("frmAbout");
    QTest::keyClick(about, Qt::Key_O, Qt::AltModifier);
    QVERIFY(s.form.OpenDialog("frmAbout") == nullptr);

    // A disabled button's key does nothing: Calculate on the converter page.
    QTest::mouseClick(s.Widget("Option3"), Qt::LeftButton);
    QTest::keyClick(s.view(), Qt::Key_C, Qt::AltModifier);
    QCOMPARE(calculations, 1);

    // In a point-entry dialog Alt+A is its Cancel.
    QTest::mouseClick(s.Widget("Option1"), Qt::LeftButton);
    // A double click on a point's field opens the entry dialog that the next line looks up.
    QTest::mouseDClick(s.Widget("PointX(2)"), Qt::LeftButton);
    QTest::keyClick(s.Dialog("Form2"), Qt::Key_A, Qt::AltModifier);
    QVERIFY(s.form.OpenDialog("Form2") == nullptr);
}

void AccessTest::aKeySharedByTwoCaptionsOnlyMovesTheFocus() {
    Session s;
    // On the converter page "C&lear" and "&Ldu" share Alt+L: each press moves the focus to the next
    // of them and presses nothing, so the page is not cleared by surprise.
    QTest::mouseClick(s.Widget("Option3"), Qt::LeftButton);
    // Kept to be compared after both presses: a Clear that changed this field would show there.
    const QString inch = Q(s.form.LduMmInch(1).Text());
    // A set, since the test does not fix which of the two comes first. Two presses must fill it
    // with both names; a focus stuck on one control would leave a single entry.
    QSet<QString> reached;
    for (int press = 0; press < 2; ++press) {
        QTest::keyClick(s.view(), Qt::Key_L, Qt::AltModifier);
        reached << QApplication::focusWidget()->objectName();
        QCOMPARE(s.form.focus(), &ModelOf(s.form, *QApplication::focusWidget()));
    }
    QCOMPARE(reached, (QSet<QString>{"LduMmInch(4)", "ClearButton"}));
    QCOMPARE(Q(s.form.LduMmInch(1).Text()), inch);
}

void AccessTest::tabRunsThroughOptionsPageRowsAndButtons_data() {
    QTest::addColumn<QString>("where");
    QTest::addColumn<QStringList>("order");
    // From the page's own option: the other page options, the page row by row, the buttons, the strip.
    QTest::newRow("Basic Trig.") << "Option0"
                                 << kPageOptions.mid(1) +
                                        QStringList{"BTtrig(0)", "Find1(0)",  "Find1(1)",  "Find1(2)",  "BTtrig(1)",
                                                    "Find2(1)",  "Find2(2)",  "Find2(3)",  "Find2(4)",  "BTtrig(2)",
                                                    "BTtrig(3)", "BTtrig(4)", "BTtrig(5)", "BTtrig(6)", "Text10"} +
                                        kButtons + kStrip + kPageOptions.mid(0, 1);
    // Rows gives eighteen names here, PointX(1), PointY(1), PointZ(1) and so on to PointZ(6), so
    // the intersection in row 6 is a tab stop like the points entered.
    QTest::newRow("Triangle Line Intersection")
        << "Option1"
        << kPageOptions.mid(2) + Rows({"PointX", "PointY", "PointZ"}, 1, 6) +
               QStringList{"PointX(0)", "CopyButton1", "Yrot", "Scaler", "VScroll2"} + kButtons + kStrip +
               kPageOptions.mid(0, 2);
    // The crossing has two fields in the round, LPointX(5) and LPointY(5). They follow the
    // transfer options, so they are listed apart and Rows stops at 4.
    QTest::newRow("2 Line Intersection") << "Option2"
                                         << kPageOptions.mid(3) + QStringList{"CheckX", "CheckY", "CheckZ"} +
                                                Rows({"LPointX", "LPointY", "LPointZ"}, 1, 4) +
                                                QStringList{"Xoff",       "Transfer(0)", "Transfer(1)", "Transfer(2)",
                                                            "Yoff",       "Transfer(3)", "Transfer(4)", "Transfer(5)",
                                                            "LPointX(5)", "LPointY(5)",  "Slope1",      "Slope2"} +
                                                kButtons + kStrip + kPageOptions.mid(0, 3);
    // Calculate is disabled here.
    QTest::newRow("LDU MM Inch") << "Option3"
                                 << Rows({"LduMmInch"}, 1, 9) +
                                        QStringList{"AboutButton", "ClearButton", "ExitButton"} + kStrip + kPageOptions;
    // The test starts this round on RoundTo, which is why that name stands last.
    QTest::newRow("About") << "frmAbout" << QStringList{"VScroll1", "DecimalSymbol", "DigitGroupingSymbol",
                                                        "cmdOK",    "cmdSysInfo",    "RoundTo"};
}

void AccessTest::tabRunsThroughOptionsPageRowsAndButtons() {
    QFETCH(QString, where);
    QFETCH(QStringList, order);
    Session s;
    WindowView* view = Show(s, where);
    // In the main window the round starts where Show leaves the focus, on the page's option. A
    // dialog gets a fixed start, so that the expected list can end with a known name.
    if (view != s.view()) s.Widget("RoundTo", view)->setFocus(Qt::TabFocusReason);
    // TabRound compares the window() of the focused widget with this argument, so it has to be the
    // top-level widget; an inner one would read as focus lost at the first Tab.
    QCOMPARE(TabRound(&view->shell()), order);
}

void AccessTest::theMessageLineIsReadAsItsText() {
    Session s;
    QLabel* message = s.Widget<QLabel>("LabelMessage");
    // No name of its own: Qt raises the label's name-changed event with each new text only then.
    QVERIFY(message->accessibleName().isEmpty());
    QCOMPARE(AccessibleText(message), QStringLiteral("Error B = 0"));
    QTest::mouseClick(s.Widget("Option1"), Qt::LeftButton);
    QLineEdit* y3 = s.Widget<QLineEdit>("PointY(3)");
    QTest::mouseClick(y3, Qt::LeftButton);
    // The click selected the field's text, so one Delete empties it. Return then calculates, and
    // the message names the field that holds no number.
    QTest::keyClick(y3, Qt::Key_Delete);
    QTest::keyClick(y3, Qt::Key_Return);
    QCOMPARE(AccessibleText(message), QStringLiteral("Error in Point 3 Y"));
    // A caption's access key is no part of what is read.
    QCOMPARE(AccessibleText(s.Widget("Label6")), QStringLiteral("Intersection"));
}

void AccessTest::theSchematicsDescribeTheirLatestDrawing() {
    Session s;
    QTest::mouseClick(s.Widget("Option1"), Qt::LeftButton);
    QWidget* picture = s.Widget("Picture1");
    // PointX(0) holds the intersection's X, Y and Z as one text, the same text the description
    // must quote ahead of the angle.
    const QString centre = Q(s.form.PointX(0).Text());
    QVERIFY2(AccessibleText(picture, QAccessible::Description).contains(centre + QStringLiteral(", turned 0 degrees")),
             qPrintable(AccessibleText(picture, QAccessible::Description)));
    QScrollBar* turn = s.Widget<QScrollBar>("Yrot");
    // Three pixels in from the right end, at half height, the click falls on the bar's end and
    // moves it one step, which turns the drawing from 0 to 15 degrees.
    QTest::mouseClick(turn, Qt::LeftButton, {}, QPoint(turn->width() - 3, turn->height() / 2));
    QVERIFY(AccessibleText(picture, QAccessible::Description).contains(QStringLiteral("turned 15 degrees around Y")));
    QVERIFY(AccessibleText(picture, QAccessible::Description).contains(QStringLiteral("zoom 2 to the power 6")));

    // The two-line schematic names its plane and crossing, as they were when it was drawn.
    QTest::mouseClick(s.Widget("Option2"), Qt::LeftButton);
    QWidget* lines = s.Widget("Picture2");
    const QString crossing = Q(s.form.LPointX(5).Text() + " " + s.form.LPointY(5).Text());
    QVERIFY2(
        AccessibleText(lines, QAccessible::Description).contains(QStringLiteral("x-y plane, crossing at ") + crossing),
        qPrintable(AccessibleText(lines, QAccessible::Description)));
    // Ticking the box alone must leave the description at the x-y plane, because it tells of the
    // drawing on the screen. Return in a point field calculates and draws again, and from then on
    // the x-z plane is read.
    QTest::mouseClick(s.Widget("CheckZ"), Qt::LeftButton);
    QVERIFY(AccessibleText(lines, QAccessible::Description).contains(QStringLiteral("x-y plane")));
    QTest::keyClick(s.Widget("LPointX(1)"), Qt::Key_Return);
    QVERIFY2(AccessibleText(lines, QAccessible::Description).contains(QStringLiteral("x-z plane")),
             qPrintable(AccessibleText(lines, QAccessible::Description)));
}

void AccessTest::aNameTheModelChangesIsReadAtOnce() {
    Session s;
    QWidget* field = s.Widget("BTtrig(0)");
    // The field's widget exists already, and no event is processed between the change and the
    // reading, so a name copied once when the widget was built would fail here.
    s.form.BTtrig(0).SetAccessibleName("First value");
    QCOMPARE(AccessibleText(field), QStringLiteral("First value"));
    s.form.BTtrig(0).SetAccessibleDescription("Side or angle, as chosen");
    QCOMPARE(AccessibleText(field, QAccessible::Description), QStringLiteral("Side or angle, as chosen"));
}

// The macro's main makes the QApplication that widgets need. The .moc file is included below
// because a class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(AccessTest)
#include "access_test.moc"
