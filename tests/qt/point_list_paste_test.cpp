// The point lists on the real widgets and the desktop's clipboard: rows of a spreadsheet pasted
// into a list give one point per row, and every copy the program makes for a list pastes back
// as the same numbers, with "." and with "," as the decimal symbol.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>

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
};

namespace {
void SetClipboard(const QString& text) {
    QClipboard* board = QGuiApplication::clipboard();
    board->setText(text);
    if (board->supportsSelection()) board->setText(text, QClipboard::Selection);
}

void Paste(QLineEdit* edit, const QString& gesture) {
    if (gesture == QLatin1String("middle"))
        QTest::mouseClick(edit, Qt::MiddleButton);
    else
        QTest::keySequence(edit, QKeySequence(gesture));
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
    WindowView* form2 = Show(s, QStringLiteral("Form2"));
    auto* list = s.Widget<QLineEdit>("Text1", form2);
    QTest::mouseClick(list, Qt::LeftButton);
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

    WindowView* form2 = Show(s, QStringLiteral("Form2"));
    auto* list = s.Widget<QLineEdit>("Text1", form2);
    QTest::mouseClick(list, Qt::LeftButton);
    QTest::keySequence(list, QKeySequence::Paste);
    QCOMPARE(list->text(), copied);
    QTest::mouseClick(s.Widget("OKButton", form2), Qt::LeftButton);
    QCOMPARE(PointTexts(s, 1).mid(0, numbers.size()), numbers);
}

QTEST_MAIN(PointListPasteTest)
#include "point_list_paste_test.moc"
