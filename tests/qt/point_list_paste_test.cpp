// The point lists on the real widgets and the desktop's clipboard: rows of a spreadsheet pasted
// into a list give one point per row, every copy the program makes for a list pastes back as the
// same numbers, with "." and with "," as the decimal symbol, and a list far longer than a line
// edit can lay out at once is kept whole while the field holds a window of it.
#include <QAccessibleEditableTextInterface>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>

#include "controls/text_box.h"
#include "platform/qt/text_window.h"
#include "qt_session.h"

using namespace zc;
using namespace zc::qt_test;

class PointListPasteTest : public SettingsFixture {
    Q_OBJECT

private slots:
    void aPastedSpreadsheetGivesOnePointPerRow_data();
    void aPastedSpreadsheetGivesOnePointPerRow();
    void everyCopyPastesBackAsTheSameNumbers_data();
    void everyCopyPastesBackAsTheSameNumbers();
    void aLongListIsKeptWholeBehindAWindow_data();
    void aLongListIsKeptWholeBehindAWindow();
    void aTextWrittenIntoAWindowEditsOnlyTheWindow();
};

namespace {
void SetClipboard(const QString& text) {
    QClipboard* board = QGuiApplication::clipboard();
    board->setText(text);
    if (board->supportsSelection()) board->setText(text, QClipboard::Selection);
}

// A paste into the list by the gesture named: the middle button, the list's P button or keys.
void Paste(QLineEdit* edit, const QString& gesture) {
    if (gesture == QLatin1String("middle"))
        QTest::mouseClick(edit, Qt::MiddleButton);
    else if (gesture == QLatin1String("P"))
        QTest::mouseClick(edit->parentWidget()->findChild<QWidget*>(QStringLiteral("PasteButton1")), Qt::LeftButton);
    else
        QTest::keySequence(edit, QKeySequence(gesture));
}

// Rows of three six-digit numbers, tabs between them, a line feed after each: about 200 KB.
QString LongRows() {
    QString rows;
    for (int i = 0; i < 3 * 10000; i += 3)
        rows += QStringLiteral("%1\t%2\t%3\n").arg(100000 + i).arg(100001 + i).arg(100002 + i);
    return rows;
}

const std::string& ModelText(WindowView& form2, QLineEdit* list) {
    return static_cast<TextBox&>(ModelOf(*form2.window(), *list)).Text();
}

// The polygon list of Form2, newly shown, clicked into.
QLineEdit* ClickPolygonList(Session& s, WindowView*& form2) {
    form2 = Show(s, QStringLiteral("Form2"));
    auto* list = s.Widget<QLineEdit>("Text1", form2);
    QTest::mouseClick(list, Qt::LeftButton);
    return list;
}

QStringList PointTexts(const Session& s, int point) {
    return {Q(s.form.PointX(point).Text()), Q(s.form.PointY(point).Text()), Q(s.form.PointZ(point).Text())};
}

// The copy a row names, made with the person's clicks; values a paste would leave in a field are
// written into the model first.
void Copy(Session& s, const QString& copy) {
    const NumberText& num = s.form.num;
    if (copy == QLatin1String("C button") || copy == QLatin1String("intersection text")) {
        QTest::mouseClick(s.Widget("Option1"), Qt::LeftButton);
        if (copy == QLatin1String("C button"))
            QTest::mouseClick(s.Widget("CopyButton1"), Qt::LeftButton);
        else
            QTest::mouseDClick(s.Widget("PointX(0)"), Qt::LeftButton);
    } else if (copy == QLatin1String("negative intersection")) {
        QTest::mouseClick(s.Widget("Option1"), Qt::LeftButton);
        const double points[5][3] = {
            {-10, -10, -2.5}, {10, -10, -2.5}, {0, 10, -2.5}, {-1.25, -3.5, 0}, {-1.25, -3.5, -5}};
        for (int k = 1; k <= 5; ++k) {
            s.form.PointX(k).SetText(num.DoubleToText(points[k - 1][0]));
            s.form.PointY(k).SetText(num.DoubleToText(points[k - 1][1]));
            s.form.PointZ(k).SetText(num.DoubleToText(points[k - 1][2]));
        }
        QTest::mouseClick(s.Widget("CalculateButton"), Qt::LeftButton);
        QTest::mouseClick(s.Widget("CopyButton1"), Qt::LeftButton);
    } else if (copy == QLatin1String("small converter input") || copy == QLatin1String("large converter result")) {
        const bool small = copy == QLatin1String("small converter input");
        QTest::mouseClick(s.Widget("Option3"), Qt::LeftButton);
        s.form.LduMmInch(1).SetText(num.DoubleToText(small ? 1.5e-7 : -2e15));
        QTest::mouseDClick(s.Widget(small ? "LduMmInch(1)" : "LduMmInch(2)"), Qt::LeftButton);
    } else {
        WindowView* form2 = Show(s, QStringLiteral("Form2"));
        auto* list = s.Widget<QLineEdit>("Text1", form2);
        QTest::mouseClick(list, Qt::LeftButton);
        QTest::keyClicks(list,
                         Q(num.DoubleToText(1.5e-7) + " " + num.DoubleToText(-2e15) + " " + num.DoubleToText(-0.5)));
        QTest::mouseClick(s.Widget("CopyButton1", form2), Qt::LeftButton);
        QTest::mouseClick(s.Widget("CancelButton", form2), Qt::LeftButton);
    }
}
}  // namespace

void PointListPasteTest::aPastedSpreadsheetGivesOnePointPerRow_data() {
    QTest::addColumn<QString>("gesture");
    QTest::newRow("Ctrl+V") << "Ctrl+V";
    QTest::newRow("Shift+Insert") << "Shift+Insert";
    QTest::newRow("middle button") << "middle";
}

// Tabs between the cells, line feeds or CR LF between the rows: each run lands as one space.
void PointListPasteTest::aPastedSpreadsheetGivesOnePointPerRow() {
    QFETCH(QString, gesture);
    Session s;
    WindowView* form2 = nullptr;
    auto* list = ClickPolygonList(s, form2);
    SetClipboard(QStringLiteral("1\t2\t3\n4\t5\t6\r\n7\t8\t9\r\n"));
    Paste(list, gesture);
    QCOMPARE(list->text(), QStringLiteral("1 2 3 4 5 6 7 8 9 "));
    QCOMPARE(Q(static_cast<TextBox&>(ModelOf(*form2->window(), *list)).Text()), list->text());
    QTest::mouseClick(s.Widget("OKButton", form2), Qt::LeftButton);
    QCOMPARE(PointTexts(s, 1), QStringList({"1", "2", "3"}));
    QCOMPARE(PointTexts(s, 2), QStringList({"4", "5", "6"}));
    QCOMPARE(PointTexts(s, 3), QStringList({"7", "8", "9"}));
}

void PointListPasteTest::everyCopyPastesBackAsTheSameNumbers_data() {
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("copy");
    for (const char* decimal : {".", ","}) {
        for (const char* copy : {"C button", "intersection text", "negative intersection", "small converter input",
                                 "large converter result", "entry dialog C button"})
            QTest::addRow("%s, decimal %s", copy, decimal) << decimal << copy;
    }
}

// Copied by the program, pasted with Ctrl+V into the polygon list, OK: point 1 takes the copied
// numbers, each written back as the very text that was copied.
void PointListPasteTest::everyCopyPastesBackAsTheSameNumbers() {
    QFETCH(QString, decimal);
    QFETCH(QString, copy);
    Session s(true, NumberLocale{decimal.toStdString(), decimal == QLatin1String(".") ? "," : "."});
    QCOMPARE(Q(s.form.DecimalSymbol.Text()), decimal);
    Copy(s, copy);
    const QString copied = QGuiApplication::clipboard()->text();
    const QStringList numbers = copied.split(QLatin1Char(' '));
    QVERIFY2(!copied.isEmpty() && numbers.size() <= 3 && !numbers.contains(QStringLiteral("0")), qPrintable(copied));

    WindowView* form2 = nullptr;
    auto* list = ClickPolygonList(s, form2);
    QTest::keySequence(list, QKeySequence::Paste);
    QCOMPARE(list->text(), copied);
    QTest::mouseClick(s.Widget("OKButton", form2), Qt::LeftButton);
    QCOMPARE(PointTexts(s, 1).mid(0, numbers.size()), numbers);
}

void PointListPasteTest::aLongListIsKeptWholeBehindAWindow_data() {
    QTest::addColumn<QString>("gesture");
    QTest::newRow("Ctrl+V") << "Ctrl+V";
    QTest::newRow("P button") << "P";
}

// Pasted, the list is the model's whole; the field holds a window of it, its start after Home and
// its end after End; typing at both ends, a copy of the whole and OK all work on the whole list.
void PointListPasteTest::aLongListIsKeptWholeBehindAWindow() {
    QFETCH(QString, gesture);
    Session s;
    WindowView* form2 = nullptr;
    auto* list = ClickPolygonList(s, form2);
    const QString rows = LongRows();
    SetClipboard(rows);
    Paste(list, gesture);
    const std::string joined = (gesture == QLatin1String("P") ? "  " : "") + JoinLines(rows.toStdString());
    QCOMPARE(ModelText(*form2, list), joined);
    QVERIFY(list->text().size() <= kWindowLength + 2);

    QTest::mouseClick(list, Qt::LeftButton);
    QTest::keyClick(list, Qt::Key_Home);
    QVERIFY(list->text().startsWith(Q(joined.substr(0, 100))));
    QVERIFY(list->text().endsWith(kCutMark));
    QCOMPARE(list->cursorPosition(), 0);
    QTest::keyClick(list, '5');
    QTest::keyClick(list, Qt::Key_End);
    QVERIFY(list->text().startsWith(kCutMark));
    QVERIFY(list->text().endsWith(Q(joined.substr(joined.size() - 100))));
    QCOMPARE(list->cursorPosition(), list->text().size());
    QTest::keyClick(list, '7');
    const std::string typed = (gesture == QLatin1String("P") ? "5  " : "5") + joined.substr(joined.find('1')) + "7";
    QCOMPARE(ModelText(*form2, list), typed);

    QTest::keyClick(list, Qt::Key_Home, Qt::ShiftModifier);
    QTest::keySequence(list, QKeySequence::Copy);
    QCOMPARE(QGuiApplication::clipboard()->text().toStdString(), typed);

    QTest::mouseClick(s.Widget("Option7", form2), Qt::LeftButton);  // point 3 takes the fourth point
    QTest::mouseClick(s.Widget("OKButton", form2), Qt::LeftButton);
    const QStringList numbers = Q(typed.substr(0, 200)).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QCOMPARE(PointTexts(s, 1), numbers.mid(0, 3));
    QCOMPARE(PointTexts(s, 2), numbers.mid(3, 3));
    QCOMPARE(PointTexts(s, 3), numbers.mid(9, 3));
}

// Assistive technology writes a window's text back with an edit in it: only the window's part of
// the list changes. A text written without the window's marks goes over the whole list; a long one
// never passes whole through the line edit.
void PointListPasteTest::aTextWrittenIntoAWindowEditsOnlyTheWindow() {
    Session s;
    WindowView* form2 = nullptr;
    auto* list = ClickPolygonList(s, form2);
    SetClipboard(LongRows());
    QTest::keySequence(list, QKeySequence::Paste);
    const std::string pasted = ModelText(*form2, list);
    QTest::keyClick(list, Qt::Key_Home);
    QAccessibleEditableTextInterface* text = QAccessible::queryAccessibleInterface(list)->editableTextInterface();
    text->insertText(0, QStringLiteral("9 "));
    QCOMPARE(ModelText(*form2, list), "9 " + pasted);
    QVERIFY(list->text().endsWith(kCutMark));
    text->replaceText(0, static_cast<int>(list->text().size()), QStringLiteral("1 2 3"));
    QCOMPARE(ModelText(*form2, list), std::string("1 2 3"));
    QCOMPARE(list->text(), QStringLiteral("1 2 3"));
    // A long written list reaches the model whole and the line edit only as a window of it.
    qsizetype held = 0;
    QObject::connect(list, &QLineEdit::textChanged, list,
                     [&held](const QString& t) { held = std::max(held, t.size()); });
    const QString rows = LongRows();
    text->replaceText(0, static_cast<int>(list->text().size()), rows);
    QCOMPARE(ModelText(*form2, list), JoinLines(rows.toStdString()));
    QVERIFY2(held <= kWindowLength + 2, qPrintable(QString::number(held)));
    QVERIFY(list->text().size() <= kWindowLength + 2);
}

QTEST_MAIN(PointListPasteTest)
#include "point_list_paste_test.moc"
