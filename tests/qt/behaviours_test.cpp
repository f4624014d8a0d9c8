// The field behaviours and the point-entry dialog on the real widgets: what the key filter lets
// through, Delete, paste and cut, copies that reach the desktop's clipboard, and a dialog that fills the page.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>

#include "qt_session.h"

using namespace zc;
using namespace zc::qt_test;

class BehavioursTest : public SettingsFixture {
    Q_OBJECT

private slots:
    void theKeyFilterDecidesWhatAFieldShows_data();
    void theKeyFilterDecidesWhatAFieldShows();
    void deleteRemovesWithoutAKeyPress();
    void pasteTakesTheClipboardAsOneNumber_data();
    void pasteTakesTheClipboardAsOneNumber();
    void cutCopiesAndDeletesAsOneChange();
    void aDoubleClickCopiesToTheClipboard_data();
    void aDoubleClickCopiesToTheClipboard();
    void copiedNumbersPasteBackAsTheSameNumber_data();
    void copiedNumbersPasteBackAsTheSameNumber();
    void thePointEntryDialogFillsTheMainWindow();
};

void BehavioursTest::theKeyFilterDecidesWhatAFieldShows_data() {
    QTest::addColumn<int>("caretKey");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("caret");
    // BTtrig(0) holds the example's "1"; the decimal symbol is ".", the grouping symbol ",".
    QTest::newRow("letters and blanks refused") << int(Qt::Key_End) << "a e+"
                                                << "1" << 1;
    QTest::newRow("grouping key types the decimal symbol") << int(Qt::Key_End) << ",5"
                                                           << "1.5" << 3;
    QTest::newRow("one decimal symbol per field") << int(Qt::Key_End) << ".,."
                                                  << "1." << 2;
    QTest::newRow("minus negates, caret at the end") << int(Qt::Key_Home) << "-"
                                                     << "-1" << 2;
    QTest::newRow("minus twice gives the number back") << int(Qt::Key_Home) << "--"
                                                       << "1" << 1;
}

void BehavioursTest::theKeyFilterDecidesWhatAFieldShows() {
    QFETCH(int, caretKey);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, caret);
    Session s;
    QLineEdit* edit = s.Widget<QLineEdit>("BTtrig(0)");
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key(caretKey));
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->text(), shown);
    QCOMPARE(Q(s.form.BTtrig(0).Text()), shown);
    QCOMPARE(edit->cursorPosition(), caret);
    QCOMPARE(s.form.BTtrig(0).SelStart(), caret);
}

void BehavioursTest::deleteRemovesWithoutAKeyPress() {
    Session s;
    QTest::mouseClick(s.Widget("Option3"), Qt::LeftButton);
    TextBox& inch = s.form.LduMmInch(1);
    int presses = 0;
    int changes = 0;
    Count(inch.KeyPress, presses);
    Count(inch.Change, changes);
    QLineEdit* edit = s.Widget<QLineEdit>("LduMmInch(1)");
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClicks(edit, "12");
    presses = changes = 0;

    // The character after the caret goes; Change converts the row again.
    QTest::keyClick(edit, Qt::Key_Home);
    QTest::keyClick(edit, Qt::Key_Delete);
    QCOMPARE(edit->text(), QStringLiteral("2"));
    QCOMPARE(edit->cursorPosition(), 0);
    QCOMPARE(s.Widget<QLineEdit>("LduMmInch(2)")->text(), QStringLiteral("128"));
    QCOMPARE(changes, 1);
    QCOMPARE(presses, 0);
    // At the end there is nothing after the caret.
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClick(edit, Qt::Key_Delete);
    QCOMPARE(edit->text(), QStringLiteral("2"));
    QCOMPARE(changes, 1);
    // A selection made with the keyboard goes as a whole.
    QTest::keyClick(edit, Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    QCOMPARE(edit->text(), QString());
    QCOMPARE(Q(inch.Text()), QString());
    QCOMPARE(presses, 0);
}

void BehavioursTest::pasteTakesTheClipboardAsOneNumber_data() {
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("shown");
    // The emptied inch field, "." decimal symbol and "," grouping symbol: the text is read whole as
    // one number and lands without its grouping; a text that is no number, or a number longer than
    // MaxLength, lands not at all.
    QTest::newRow("Ctrl+V") << "Option3"
                            << "LduMmInch(1)"
                            << "Ctrl+V"
                            << "1,234.5"
                            << "1234.5";
    QTest::newRow("Shift+Insert") << "Option3"
                                  << "LduMmInch(1)"
                                  << "Shift+Insert"
                                  << "-12.5"
                                  << "-12.5";
    QTest::newRow("middle button") << "Option3"
                                   << "LduMmInch(1)"
                                   << "middle"
                                   << "1,234.5"
                                   << "1234.5";
    QTest::newRow("no number") << "Option3"
                               << "LduMmInch(1)"
                               << "Ctrl+V"
                               << "12,5abc"
                               << "";
    QTest::newRow("beyond MaxLength") << "Option1"
                                      << "PointX(2)"
                                      << "Ctrl+V"
                                      << "-123456789012"
                                      << "";
    // A point list has no key filter: the text lands as it is.
    QTest::newRow("point list") << "Form2"
                                << "Text1"
                                << "Ctrl+V"
                                << "1,5 x 2"
                                << "1,5 x 2";
}

void BehavioursTest::pasteTakesTheClipboardAsOneNumber() {
    QFETCH(QString, where);
    QFETCH(QString, field);
    QFETCH(QString, gesture);
    QFETCH(QString, clipboard);
    QFETCH(QString, shown);
    Session s;
    WindowView* window = Show(s, where);
    auto* edit = s.Widget<QLineEdit>(field.toLatin1().constData(), window);
    auto& model = static_cast<TextBox&>(ModelOf(*window->window(), *edit));
    int changes = 0;
    int keyPresses = 0;
    Count(model.Change, changes);
    Count(model.KeyPress, keyPresses);
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_Delete);  // the whole text, selected by the focus
    QCOMPARE(edit->text(), QString());
    changes = 0;
    QClipboard* board = QGuiApplication::clipboard();
    board->setText(clipboard);
    if (board->supportsSelection()) board->setText(clipboard, QClipboard::Selection);

    if (gesture == QLatin1String("middle"))
        QTest::mouseClick(edit, Qt::MiddleButton);
    else
        QTest::keySequence(edit, QKeySequence(gesture));
    QCOMPARE(edit->text(), shown);
    QCOMPARE(Q(model.Text()), shown);
    QCOMPARE(edit->cursorPosition(), shown.size());
    // One Change when the text lands, none when it does not; a paste is no key.
    QCOMPARE(changes, shown.isEmpty() ? 0 : 1);
    QCOMPARE(keyPresses, 0);
    QCOMPARE(board->text(), clipboard);
}

void BehavioursTest::cutCopiesAndDeletesAsOneChange() {
    Session s;
    QTest::mouseClick(s.Widget("Option3"), Qt::LeftButton);
    TextBox& inch = s.form.LduMmInch(1);
    int changes = 0;
    Count(inch.Change, changes);
    QLineEdit* edit = s.Widget<QLineEdit>("LduMmInch(1)");
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClicks(edit, "12.5");
    QTest::keyClick(edit, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(edit, Qt::Key_Left, Qt::ShiftModifier);
    // Shift pressed again for the second key leaves the selection growing backwards.
    QCOMPARE(edit->selectedText(), QStringLiteral(".5"));
    changes = 0;

    QTest::keySequence(edit, QKeySequence::Cut);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral(".5"));
    QCOMPARE(edit->text(), QStringLiteral("12"));
    QCOMPARE(Q(inch.Text()), QStringLiteral("12"));
    QCOMPARE(changes, 1);
    QCOMPARE(s.Widget<QLineEdit>("LduMmInch(2)")->text(), QStringLiteral("768"));
    // Undo stays off: the model alone edits, and it keeps no history.
    QTest::keySequence(edit, QKeySequence::Undo);
    QCOMPARE(edit->text(), QStringLiteral("12"));
    // A read-only result field keeps its text and the clipboard its cut.
    QLineEdit* result = s.Widget<QLineEdit>("LduMmInch(2)");
    QTest::mouseClick(result, Qt::LeftButton);
    QTest::keySequence(result, QKeySequence::Cut);
    QCOMPARE(result->text(), QStringLiteral("768"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral(".5"));
}

void BehavioursTest::aDoubleClickCopiesToTheClipboard_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("field");
    QTest::newRow("intersection") << "Option1"
                                  << "PointY(6)";
    QTest::newRow("intersection text") << "Option1"
                                       << "PointX(0)";
    QTest::newRow("two-line crossing") << "Option2"
                                       << "LPointX(5)";
    QTest::newRow("converter result") << "Option3"
                                      << "LduMmInch(6)";
}

void BehavioursTest::aDoubleClickCopiesToTheClipboard() {
    QFETCH(QString, page);
    QFETCH(QString, field);
    Session s;
    QTest::mouseClick(s.Widget(page.toLatin1().constData()), Qt::LeftButton);
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QLineEdit* edit = s.Widget<QLineEdit>(field.toLatin1().constData());
    QVERIFY(!edit->text().isEmpty());
    QTest::mouseDClick(edit, Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), edit->text());
    // The same copy again reaches the clipboard, though CopyText already holds it.
    QGuiApplication::clipboard()->setText(QStringLiteral("meanwhile"));
    QTest::mouseDClick(edit, Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), edit->text());
}

void BehavioursTest::copiedNumbersPasteBackAsTheSameNumber_data() {
    QTest::addColumn<QString>("decimal");  // the locale's separator, and so the first start's symbol
    QTest::addColumn<double>("value");
    for (const char* decimal : {".", ","}) {
        const QString d = QLatin1String(decimal);
        QTest::newRow(qPrintable(d + " ordinary")) << d << 92.679;
        QTest::newRow(qPrintable(d + " negative")) << d << -1234.5678;
        QTest::newRow(qPrintable(d + " very small")) << d << 1.5e-20;
        QTest::newRow(qPrintable(d + " very large")) << d << -2.5e300;
    }
}

// A result or converter row copied by its double-click reaches the desktop's clipboard, and Ctrl+V
// of it into a number field gives the same number.
void BehavioursTest::copiedNumbersPasteBackAsTheSameNumber() {
    QFETCH(QString, decimal);
    QFETCH(double, value);
    const std::string d = decimal.toStdString();
    Session s(true, NumberLocale{d, d == "." ? "," : "."});
    QCOMPARE(Q(s.form.DecimalSymbol.Text()), decimal);
    const std::string text = s.form.num.DoubleToText(value);
    const std::pair<const char*, const char*> copies[] = {
        {"Option1", "PointX(6)"}, {"Option2", "LPointY(5)"}, {"Option3", "LduMmInch(5)"}, {"Option3", "LduMmInch(7)"}};
    for (const auto& [page, field] : copies) {
        QTest::mouseClick(s.Widget(page), Qt::LeftButton);
        QLineEdit* source = s.Widget<QLineEdit>(field);
        auto& model = static_cast<TextBox&>(ModelOf(s.form, *source));
        model.SetText(text);
        QTest::mouseDClick(source, Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), Q(text));

        QTest::mouseClick(s.Widget("Option0"), Qt::LeftButton);
        QLineEdit* target = s.Widget<QLineEdit>("BTtrig(0)");
        s.form.BTtrig(0).SetText("7");
        QTest::mouseClick(target, Qt::LeftButton);  // the focus selects the whole text
        QTest::keySequence(target, QKeySequence::Paste);
        // The program writes no grouping and no "+": the number lands as the very text copied.
        QCOMPARE(Q(s.form.BTtrig(0).Text()), Q(text));
        QCOMPARE(target->text(), Q(s.form.BTtrig(0).Text()));
    }
}

void BehavioursTest::thePointEntryDialogFillsTheMainWindow() {
    Session s;
    QTest::mouseClick(s.Widget("Option1"), Qt::LeftButton);
    QTest::mouseDClick(s.Widget("PointX(1)"), Qt::LeftButton);
    WindowView* dialog = s.Dialog("Form2");
    QCOMPARE(QApplication::activeModalWidget(), &dialog->shell());

    // While it is open the main window takes no input.
    int calculations = 0;
    Count(s.form.CalculateButton.Click, calculations);
    QTest::mouseClick(s.Widget("CalculateButton"), Qt::LeftButton);
    QTest::keyClicks(s.Widget("PointX(2)"), "7");
    QCOMPARE(calculations, 0);
    QCOMPARE(Q(s.form.PointX(2).Text()), s.Widget<QLineEdit>("PointX(2)")->text());
    QVERIFY(s.Widget<QLineEdit>("PointX(2)")->text() != QStringLiteral("7"));

    // The triangle from row 2 on, the line as points 4 and 5; OK writes them into the page.
    QTest::mouseClick(s.Widget("Option2", dialog), Qt::LeftButton);
    QLineEdit* polygon = s.Widget<QLineEdit>("Text1", dialog);
    QTest::mouseClick(polygon, Qt::LeftButton);
    QTest::keyClicks(polygon, "1 2 3 4.5 5 6");
    QLineEdit* line = s.Widget<QLineEdit>("Text2", dialog);
    QTest::mouseClick(line, Qt::LeftButton);
    QTest::keyClicks(line, "-7 8 9 10 11 12");
    QTest::mouseClick(s.Widget("OKButton", dialog), Qt::LeftButton);
    QVERIFY(s.form.OpenDialog("Form2") == nullptr);

    const QStringList written{"PointX(2)", "PointY(2)", "PointZ(2)", "PointX(3)", "PointY(3)", "PointZ(3)",
                              "PointX(4)", "PointY(4)", "PointZ(4)", "PointX(5)", "PointY(5)", "PointZ(5)"};
    const QStringList numbers{"1", "2", "3", "4.5", "5", "6", "-7", "8", "9", "10", "11", "12"};
    for (qsizetype k = 0; k < written.size(); ++k)
        QCOMPARE(s.Widget<QLineEdit>(written[k].toLatin1().constData())->text(), numbers[k]);
    QTest::mouseClick(s.Widget("CalculateButton"), Qt::LeftButton);
    QCOMPARE(calculations, 1);
}

QTEST_MAIN(BehavioursTest)
#include "behaviours_test.moc"
