// The texts in the settings file: what a person writes by hand reads as written, what the program
// writes reads back the same, and a file QSettings wrote reads as it always did.
#include <QRegularExpression>

#include "qt_session.h"

using namespace zc;
using namespace zc::qt_test;

// Checks the settings file in both directions, with the window itself as reader and writer. A test
// puts bytes into the file, starts a Session that reads them, and compares the form's fields with
// the row's texts. The tests of saving then change a field, call Exit, which writes the file, and
// look at the result through a new Session, QSettings or the raw bytes. The rows share one
// settings location, so the file is emptied before each of them.
class SettingsTextTest : public QObject {
    Q_OBJECT

private slots:
    void init() { WriteSettingsText({}); }

    // QtTest finds a table by the test's name plus _data; renaming one without the other leaves
    // the QFETCH calls with no columns to read.
    void handWrittenTextsReadAsWritten_data();
    void handWrittenTextsReadAsWritten();
    void savedTextsReadBackAsTheyWere_data();
    void savedTextsReadBackAsTheyWere();
    void aSaveRewritesOnlyItsOwnLines_data();
    void aSaveRewritesOnlyItsOwnLines();

private:
    TemporarySettings settings_;
};

namespace {
// What the window took from the key: a position in twips, else the field's text.
QString ReadBack(const Session& s, const QString& key) {
    // QString::number gives six significant digits, so 1500 becomes "1500", but 1234567 would
    // become "1.23457e+06".
    if (key == QLatin1String("MainLeft")) return QString::number(s.form.Left());
    if (key == QLatin1String("MainTop")) return QString::number(s.form.Top());
    if (key == QLatin1String("RoundTo")) return Q(s.form.RoundTo.Text());
    // Any key not named above ends at the grouping field, so a misspelt key in a row compares that
    // field instead of failing outright.
    return Q((key == QLatin1String("DecimalSymbol") ? s.form.DecimalSymbol : s.form.DigitGroupingSymbol).Text());
}
}  // namespace

void SettingsTextTest::handWrittenTextsReadAsWritten_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    // Each key as a person may write it: bare, with blanks around, in quotes; the blanks a value
    // keeps are those inside quotes.
    QTest::newRow("MainLeft bare") << QByteArray("MainLeft=1500") << "MainLeft"
                                   << "1500";
    // The numbers in these rows differ from the defaults 1000, 1000 and 3, so a line that is not
    // read cannot pass by chance.
    QTest::newRow("MainLeft with blanks") << QByteArray("MainLeft = 1500 \t") << "MainLeft"
                                          << "1500";
    QTest::newRow("MainTop quoted") << QByteArray("MainTop=\"1200\"") << "MainTop"
                                    << "1200";
    QTest::newRow("MainTop quoted with blanks outside") << QByteArray("MainTop = \"1200\" ") << "MainTop"
                                                        << "1200";
    QTest::newRow("RoundTo bare") << QByteArray("RoundTo=2") << "RoundTo"
                                  << "2";
    QTest::newRow("RoundTo quoted") << QByteArray("RoundTo= \"5\"") << "RoundTo"
                                    << "5";
    QTest::newRow("DecimalSymbol comma bare") << QByteArray("DecimalSymbol=,") << "DecimalSymbol"
                                              << ",";
    QTest::newRow("DecimalSymbol comma with blanks") << QByteArray("DecimalSymbol = , ") << "DecimalSymbol"
                                                     << ",";
    QTest::newRow("DecimalSymbol comma quoted") << QByteArray("DecimalSymbol=\",\"") << "DecimalSymbol"
                                                << ",";
    QTest::newRow("DecimalSymbol blank quoted") << QByteArray("DecimalSymbol=\" \"") << "DecimalSymbol"
                                                << " ";
    // QSettings takes a bare comma as a list separator; here the value must stay one text, with
    // its comma and inner blank.
    QTest::newRow("DecimalSymbol two words") << QByteArray("DecimalSymbol=a, b") << "DecimalSymbol"
                                             << "a, b";
    // After the equals sign a semicolon is the value and starts no comment.
    QTest::newRow("DigitGroupingSymbol semicolon bare") << QByteArray("DigitGroupingSymbol=;") << "DigitGroupingSymbol"
                                                        << ";";
    QTest::newRow("DigitGroupingSymbol semicolon quoted")
        << QByteArray("DigitGroupingSymbol=\";\"") << "DigitGroupingSymbol"
        << ";";
    QTest::newRow("DigitGroupingSymbol apostrophe") << QByteArray("DigitGroupingSymbol='") << "DigitGroupingSymbol"
                                                    << "'";
    // The file holds a backslash and a quote: the escaped quote is the value and opens no quoted
    // text.
    QTest::newRow("DigitGroupingSymbol escaped quote")
        << QByteArray("DigitGroupingSymbol=\\\"") << "DigitGroupingSymbol"
        << "\"";
    // The two bytes are U+00A0 in UTF-8. Trimming that counts the no-break space as a blank would
    // leave an empty text.
    QTest::newRow("DigitGroupingSymbol non-ASCII")
        << QByteArray("DigitGroupingSymbol=\xc2\xa0") << "DigitGroupingSymbol"
        << "\u00a0";
    QTest::newRow("DigitGroupingSymbol empty") << QByteArray("DigitGroupingSymbol=") << "DigitGroupingSymbol"
                                               << "";
    QTest::newRow("DigitGroupingSymbol empty quoted") << QByteArray("DigitGroupingSymbol=\"\"") << "DigitGroupingSymbol"
                                                      << "";
}

void SettingsTextTest::handWrittenTextsReadAsWritten() {
    QFETCH(QByteArray, line);
    QFETCH(QString, key);
    QFETCH(QString, text);
    // The line must stand under the section header, since a key before any section is not taken as
    // a setting.
    WriteSettingsText("; edited by hand\n[Settings]\n" + line + "\n");
    const Session s;
    QCOMPARE(ReadBack(s, key), text);
}

void SettingsTextTest::savedTextsReadBackAsTheyWere_data() {
    QTest::addColumn<QString>("text");
    // These characters have a meaning in the file format. For example, "\\x41" is the four
    // characters \x41 and must not come back as the letter A, and QSettings marks special values
    // with a leading @.
    for (const char* text : {",", ";", " ", " , ", "\"", "\\", "=", "a=b;c", "\\x41", "@", "@@x", "\t", "1,5", "'", ""})
        QTest::newRow(text[0] != '\0' ? text : "empty") << QString::fromUtf8(text);
    QTest::newRow("non-ASCII") << QStringLiteral("\u00a0\u20ac\U0001F600");
    // The literal is split because a hex escape takes every hex digit after it: "\x017" would be
    // the single character U+0017. The text is four characters, and a saved escape followed by a
    // bare 7 would meet the same trap.
    QTest::newRow("control characters") << QStringLiteral(
        "\n\r\x01"
        "7");
}

void SettingsTextTest::savedTextsReadBackAsTheyWere() {
    QFETCH(QString, text);
    const QString decimal = QStringLiteral("Settings/DecimalSymbol");
    {
        Session s;
        s.form.DecimalSymbol.SetText(text.toStdString());
        s.Exit();
    }
    // Written as QSettings writes it: QSettings reads it the same.
    QCOMPARE(Store().value(decimal).toString(), text);
    QCOMPARE(Q(Session().form.DecimalSymbol.Text()), text);

    // A file QSettings wrote reads as it did.
    WriteSettingsText({});
    // The file was emptied first, so the text read next comes from QSettings and not from the
    // window's earlier save.
    Store().setValue(decimal, text);
    QCOMPARE(Q(Session().form.DecimalSymbol.Text()), text);
}

void SettingsTextTest::aSaveRewritesOnlyItsOwnLines_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("roundTo");
    QTest::addColumn<QByteArray>("after");
    // The window sets RoundTo to 4 and saves; the keys it adds follow the section's last entry.
    const QByteArray added = "MainLeft=1000\nMainTop=1000\nDecimalSymbol=.\nDigitGroupingSymbol=\",\"\n";
    // The whole section as a save makes it where none exists; the shorter text above leaves out
    // RoundTo, which those rows already hold.
    const QByteArray section =
        "[Settings]\nMainLeft=1000\nMainTop=1000\nRoundTo=4\nDecimalSymbol=.\nDigitGroupingSymbol=\",\"\n";
    // A person's comments, the order of the lines, the keys and sections of other programs stay.
    QTest::newRow("comments and other sections")
        << QByteArray(
               "; my settings\n[Other]\nKey=a, b ; not mine\n\n[Settings]\nRoundTo=2\n; the symbols\n"
               "DecimalSymbol=,\nExtra=x\n\n[Later]\nA=1\n")
        << "2"
        << QByteArray(
               "; my settings\n[Other]\nKey=a, b ; not mine\n\n[Settings]\nRoundTo=4\n; the symbols\n"
               "DecimalSymbol=\",\"\nExtra=x\nMainLeft=1000\nMainTop=1000\nDigitGroupingSymbol=\",\"\n\n[Later]\nA="
               "1\n");
    // The save has to end the last line first, or the first added key would run on from the
    // RoundTo value.
    QTest::newRow("no line break at the end") << QByteArray("[Settings]\nRoundTo=2") << "2"
                                              << "[Settings]\nRoundTo=4\n" + added;
    // Lines that the save adds must take the file's own line breaks.
    QByteArray crlf = "[Settings]\nRoundTo=4\n" + added;
    crlf.replace("\n", "\r\n");
    QTest::newRow("CR LF line breaks") << QByteArray("[Settings]\r\nRoundTo=2\r\n") << "2" << crlf;
    QTest::newRow("byte order mark") << QByteArray("\xef\xbb\xbf[Settings]\nRoundTo=2\n") << "2"
                                     << "\xef\xbb\xbf[Settings]\nRoundTo=4\n" + added;
    // Where a key stands twice the last counts; it is written once.
    QTest::newRow("a key twice") << QByteArray("[Settings]\nRoundTo=2\nRoundTo=5\n") << "5"
                                 << "[Settings]\nRoundTo=4\n" + added;
    // Both sections count as one: the later RoundTo=1 is read, then 4 is written in the first
    // section and the later line goes, while its header stays.
    QTest::newRow("the section twice") << QByteArray("[Settings]\nRoundTo=2\n\n[Other]\nA=1\n\n[Settings]\nRoundTo=1\n")
                                       << "1"
                                       << "[Settings]\nRoundTo=4\n" + added + "\n[Other]\nA=1\n\n[Settings]\n";
    // The entry spans two lines, and the save must replace both, or a stray 2 would remain.
    QTest::newRow("a value continued on the next line") << QByteArray("[Settings]\nRoundTo=\\\n2\n") << "2"
                                                        << "[Settings]\nRoundTo=4\n" + added;
    // Keys outside the section are another section's, here [General].
    QTest::newRow("keys before any section") << QByteArray("RoundTo=2\n") << "3"
                                             << "RoundTo=2\n\n" + section;
    // With nothing before it, the section starts without the blank line that the row above
    // expects.
    QTest::newRow("an empty file") << QByteArray() << "3" << section;
}

void SettingsTextTest::aSaveRewritesOnlyItsOwnLines() {
    QFETCH(QByteArray, before);
    QFETCH(QString, roundTo);
    QFETCH(QByteArray, after);
    WriteSettingsText(before);
    {
        Session s;
        QCOMPARE(Q(s.form.RoundTo.Text()), roundTo);
        // No row stores 4, so the expected bytes appear only if the save really rewrites the line.
        s.form.RoundTo.SetText("4");
        s.Exit();
    }
    // Comparing the whole file also catches changes in line order, line breaks and the byte order
    // mark.
    QCOMPARE(SettingsText(), after);
}

QTEST_MAIN(SettingsTextTest)
#include "settings_text_test.moc"
