// Results wider than their fields: drawn smaller, then with the middle of the number left out,
// while the field's text, its copy, its accessible value and its tooltip stay whole.
#include <QAccessible>
#include <QClipboard>
#include <QFontMetrics>
#include <QLineEdit>

#include "platform/qt/field_edit.h"
#include "qt_session.h"

using namespace zc;
using namespace zc::qt_test;

// Checks the fitting at two levels. First FitText is called alone with a font, a text and a room
// in pixels, and its chosen size and drawn text are compared with each row. Then a number is
// written into a field's model in a running session, and what the field says it draws is compared
// with what the field, the accessibility interface and the clipboard give back.
class FittedResultsTest : public SettingsFixture {
    Q_OBJECT

private slots:
    void aTextIsDrawnSmallerThenElided_data();
    void aTextIsDrawnSmallerThenElided();
    void aLockedResultIsDrawnToFitAndKeptWhole_data();
    void aLockedResultIsDrawnToFitAndKeptWhole();
};

namespace {
QFont Font(int pixelSize) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    return font;
}

// The rooms in the rows come from this same measurement, so they follow the font actually found at
// run time and no pixel width is written down.
int Width(const QString& text, int pixelSize) { return QFontMetrics(Font(pixelSize)).horizontalAdvance(text); }
}  // namespace

void FittedResultsTest::aTextIsDrawnSmallerThenElided_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("room");
    QTest::addColumn<int>("pixelSize");  // expected
    QTest::addColumn<QString>("start");  // expected: the text drawn starts and ends so
    QTest::addColumn<QString>("end");
    const QString number = QStringLiteral("1.53860534679379E+15");
    QTest::newRow("fits as it is") << number << Width(number, 11) << 11 << number << number;
    QTest::newRow("fits a size smaller") << number << Width(number, 10) << 10 << number << number;
    QTest::newRow("fits at the smallest size") << number << Width(number, 7) << 7 << number << number;
    // One pixel less than the number needs at 7 px, the smallest size: shrinking no longer helps,
    // so the size stays 7 and characters must go.
    QTest::newRow("elided, the exponent kept")
        << number << Width(number, 7) - 1 << 7 << "1.5" << QStringLiteral("…E+15");
    QTest::newRow("negative exponent") << "-2.5E-07" << Width(QStringLiteral("-2.5E-07"), 7) - 1 << 7 << "-"
                                       << QStringLiteral("…E-07");
    QTest::newRow("no exponent: the middle elided")
        << "12345678901234567890" << Width(QStringLiteral("12345678901234567890"), 7) - 1 << 7 << "1"
        << "0";
}

void FittedResultsTest::aTextIsDrawnSmallerThenElided() {
    QFETCH(QString, text);
    QFETCH(int, room);
    QFETCH(int, pixelSize);
    QFETCH(QString, start);
    QFETCH(QString, end);
    const FittedText fitted = FitText(text, Font(11), room);
    QCOMPARE(fitted.pixelSize, pixelSize);
    QVERIFY2(fitted.text.startsWith(start) && fitted.text.endsWith(end), qPrintable(fitted.text));
    QVERIFY(Width(fitted.text, pixelSize) <= room);
    // Both sides are true or both false. A row whose expected start is the whole number demands an
    // unchanged text; a row starting with "1.5" demands a changed one.
    QCOMPARE(fitted.text == text, start == text);
}

void FittedResultsTest::aLockedResultIsDrawnToFitAndKeptWhole_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("locked");
    QTest::newRow("locked result") << "BTtrig(2)" << true;
    // An editable field scrolls its text as every line edit does.
    QTest::newRow("editable field") << "BTtrig(0)" << false;
}

void FittedResultsTest::aLockedResultIsDrawnToFitAndKeptWhole() {
    QFETCH(QString, field);
    QFETCH(bool, locked);
    Session s;
    auto* edit = s.Widget<QLineEdit>(field.toLatin1().constData());
    // A reference to the session's own model, so the text set below reaches the widget. The cast
    // is unchecked: a row may name only a field whose model is a TextBox.
    auto& model = static_cast<TextBox&>(ModelOf(s.form, *edit));
    QCOMPARE(model.Locked(), locked);
    const QString number = QStringLiteral("1.53860534679379E+15");
    model.SetText(number.toStdString());
    // repaint() paints at once, where update() would wait for the event loop, so the number has
    // been drawn before Shown() is read.
    edit->repaint();

    const FittedText shown = dynamic_cast<const FieldEdit&>(*edit).Shown();
    if (locked) {
        QCOMPARE(shown.pixelSize, 7);
        QVERIFY2(shown.text.startsWith(QStringLiteral("1.5")) && shown.text.endsWith(QStringLiteral("…E+15")),
                 qPrintable(shown.text));
    } else {
        QCOMPARE(shown.pixelSize, edit->font().pixelSize());
        QCOMPARE(shown.text, number);
    }
    // What the field holds and tells stays whole.
    QCOMPARE(edit->text(), number);
    QCOMPARE(Q(model.Text()), number);
    QCOMPARE(QAccessible::queryAccessibleInterface(edit)->text(QAccessible::Value), number);
    QCOMPARE(edit->toolTip(), Q(model.ToolTipText()));
    // Emptied first, so a number found there at the end can only come from this copy.
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(edit, Qt::LeftButton);
    // Copy takes only the selected text, and the click before it leaves a cursor, not a selection.
    edit->selectAll();
    QTest::keySequence(edit, QKeySequence::Copy);
    QCOMPARE(QGuiApplication::clipboard()->text(), number);
}

QTEST_MAIN(FittedResultsTest)
#include "fitted_results_test.moc"
