// The settings file at start-up: the files of earlier runs and of people's own hands read as they
// always did, and the start opens the file once, however many keys it holds.
#include <QScrollBar>
#include <sys/inotify.h>
#include <unistd.h>

#include "qt_session.h"

using namespace zc;
using namespace zc::qt_test;

class SettingsStartTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QFile::remove(SettingsPath()); }

    void aStoredFileStartsTheWindowAsItAlwaysDid_data();
    void aStoredFileStartsTheWindowAsItAlwaysDid();
    void theStartOpensTheFileOnce();

private:
    TemporarySettings settings_;
};

namespace {
// The opens of one file while the counter lives, as the kernel tells them: whoever opens it, by
// whatever call. The kernel folds an event into the one before it while that is unread and the
// same; the closes between the opens keep them apart.
class OpenCounter {
public:
    explicit OpenCounter(const QString& path) : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (fd_ < 0 || ::inotify_add_watch(fd_, QFile::encodeName(path).constData(), IN_OPEN | IN_CLOSE) < 0)
            qFatal("cannot watch %s", qPrintable(path));
    }
    ~OpenCounter() { ::close(fd_); }
    OpenCounter(const OpenCounter&) = delete;
    OpenCounter& operator=(const OpenCounter&) = delete;

    int Opens() {
        alignas(inotify_event) char buffer[4096];
        for (ssize_t n; (n = ::read(fd_, buffer, sizeof buffer)) > 0;)
            for (char* at = buffer; at < buffer + n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                if ((event->mask & IN_OPEN) != 0) ++opens_;
                at += sizeof(inotify_event) + event->len;
            }
        return opens_;
    }

private:
    int fd_;
    int opens_ = 0;
};

const NumberLocale kPoint{".", ","};
const NumberLocale kComma{",", "."};
const NumberLocale kArabic{"\u066B", "\u066C"};
// The text of a file that is not there.
const QByteArray kNoFile;
}  // namespace

Q_DECLARE_METATYPE(NumberLocale)

void SettingsStartTest::aStoredFileStartsTheWindowAsItAlwaysDid_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<NumberLocale>("locale");
    QTest::addColumn<float>("left");
    QTest::addColumn<float>("top");
    QTest::addColumn<QString>("roundTo");
    QTest::addColumn<int>("bar");
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("grouping");
    const QString point = QStringLiteral(".");
    const QString comma = QStringLiteral(",");

    // The file as the program writes it, and nothing stored at all.
    QTest::newRow("written by the program")
        << QByteArray(
               "[Settings]\nMainLeft=1500\nMainTop=1200\nRoundTo=5\nDecimalSymbol=\",\"\nDigitGroupingSymbol=.\n")
        << kPoint << 1500.0f << 1200.0f << "5" << 0 << comma << point;
    QTest::newRow("no file") << kNoFile << kPoint << 1000.0f << 1000.0f << "3" << 2 << point << comma;
    QTest::newRow("an empty file") << QByteArray("") << kPoint << 1000.0f << 1000.0f << "3" << 2 << point << comma;
    QTest::newRow("only another section") << QByteArray("[Other]\nMainLeft=2000\nRoundTo=1\n") << kPoint << 1000.0f
                                          << 1000.0f << "3" << 2 << point << comma;
    // Written by hand: bare, with blanks, quoted; comments, other sections, CR LF, a byte order
    // mark; a key twice, where the last counts.
    QTest::newRow("a bare comma") << QByteArray("[Settings]\nDecimalSymbol=,\nDigitGroupingSymbol=.\n") << kPoint
                                  << 1000.0f << 1000.0f << "3" << 2 << comma << point;
    QTest::newRow("blanks and quotes")
        << QByteArray(
               "[Settings]\nMainLeft = 2000 \nMainTop=\"800\"\nRoundTo = \"1\"\nDecimalSymbol = , \n"
               "DigitGroupingSymbol=\" \"\n")
        << kPoint << 2000.0f << 800.0f << "1" << 4 << comma << " ";
    QTest::newRow("comments, sections, CR LF, BOM")
        << QByteArray("\xef\xbb\xbf; mine\r\n[Other]\r\nRoundTo=4\r\n\r\n[Settings]\r\n; fewer digits\r\nRoundTo=0\r\n")
        << kPoint << 1000.0f << 1000.0f << "0" << 5 << point << comma;
    QTest::newRow("a key twice") << QByteArray("[Settings]\nRoundTo=1\nMainTop=700\nRoundTo=2\n") << kPoint << 1000.0f
                                 << 700.0f << "2" << 3 << point << comma;
    // Texts the program cannot use: each key gives its own default, the others stay.
    QTest::newRow("letters") << QByteArray("[Settings]\nMainLeft=abc\nMainTop=900\nRoundTo=four\n") << kPoint << 1000.0f
                             << 900.0f << "3" << 2 << point << comma;
    QTest::newRow("empty") << QByteArray("[Settings]\nMainLeft=\nMainTop=\nRoundTo=\n") << kPoint << 1000.0f << 1000.0f
                           << "3" << 2 << point << comma;
    QTest::newRow("1E30") << QByteArray("[Settings]\nMainLeft=1E30\nMainTop=-1E30\nRoundTo=1E30\n") << kPoint << 1000.0f
                          << 1000.0f << "3" << 2 << point << comma;
    QTest::newRow("99999999") << QByteArray("[Settings]\nMainLeft=99999999\nMainTop=99999999\nRoundTo=99999999\n")
                              << kPoint << 1000.0f << 1000.0f << "3" << 2 << point << comma;
    QTest::newRow("2.5") << QByteArray("[Settings]\nMainLeft=2.5\nMainTop=1502.5\nRoundTo=2.5\n") << kPoint << 2.5f
                         << 1502.5f << "3" << 2 << point << comma;
    // -1 is a place a window takes: the screen then pulls it to 0.
    QTest::newRow("-1") << QByteArray("[Settings]\nMainLeft=-1\nMainTop=600\nRoundTo=-1\n") << kPoint << 0.0f << 600.0f
                        << "3" << 2 << point << comma;
    QTest::newRow("-1 above") << QByteArray("[Settings]\nMainLeft=600\nMainTop=-1\n") << kPoint << 600.0f << 0.0f << "3"
                              << 2 << point << comma;
    QTest::newRow("empty symbols are kept") << QByteArray("[Settings]\nDecimalSymbol=\nDigitGroupingSymbol=\"\"\n")
                                            << kComma << 1000.0f << 1000.0f << "3" << 2 << ""
                                            << "";
    // A comma locale reads its own numbers, also where a bare comma stands in the file.
    QTest::newRow("comma locale positions") << QByteArray("[Settings]\nMainLeft=1234,5\nMainTop=1.5\n") << kComma
                                            << 1234.5f << 1000.0f << "3" << 2 << comma << point;
    // The symbols: the locale chooses them only when neither is stored.
    QTest::newRow("point locale, none stored") << kNoFile << kPoint << 1000.0f << 1000.0f << "3" << 2 << point << comma;
    QTest::newRow("comma locale, none stored")
        << QByteArray("[Settings]\nRoundTo=3\n") << kComma << 1000.0f << 1000.0f << "3" << 2 << comma << point;
    QTest::newRow("U+066B locale, none stored")
        << kNoFile << kArabic << 1000.0f << 1000.0f << "3" << 2 << QStringLiteral("\u066B") << point;
    QTest::newRow("comma locale, only the decimal stored")
        << QByteArray("[Settings]\nDecimalSymbol=.\n") << kComma << 1000.0f << 1000.0f << "3" << 2 << point << comma;
    QTest::newRow("comma locale, only the grouping stored")
        << QByteArray("[Settings]\nDigitGroupingSymbol=.\n") << kComma << 1000.0f << 1000.0f << "3" << 2 << point
        << point;
    QTest::newRow("U+066B locale, only the grouping stored")
        << QByteArray("[Settings]\nDigitGroupingSymbol=\",\"\n") << kArabic << 1000.0f << 1000.0f << "3" << 2 << point
        << comma;
}

void SettingsStartTest::aStoredFileStartsTheWindowAsItAlwaysDid() {
    QFETCH(QByteArray, file);
    QFETCH(NumberLocale, locale);
    QFETCH(float, left);
    QFETCH(float, top);
    QFETCH(QString, roundTo);
    QFETCH(int, bar);
    QFETCH(QString, decimal);
    QFETCH(QString, grouping);
    if (!file.isNull()) WriteSettingsText(file);
    const Session s(true, locale);
    QCOMPARE(s.form.Left(), left);
    QCOMPARE(s.form.Top(), top);
    QCOMPARE(Q(s.form.RoundTo.Text()), roundTo);
    QCOMPARE(s.Widget<QScrollBar>("VScroll1")->value(), bar);
    QCOMPARE(Q(s.form.DecimalSymbol.Text()), decimal);
    QCOMPARE(Q(s.form.DigitGroupingSymbol.Text()), grouping);
}

// All the keys in one read: a file on a slow or a network disk is not opened again for each key.
void SettingsStartTest::theStartOpensTheFileOnce() {
    WriteSettingsText("[Settings]\nMainLeft=1500\nMainTop=1200\nRoundTo=5\nDecimalSymbol=,\nDigitGroupingSymbol=.\n");
    OpenCounter counter(SettingsPath());
    const Session s;
    QCOMPARE(Q(s.form.DigitGroupingSymbol.Text()), QStringLiteral("."));
    QCOMPARE(counter.Opens(), 1);
}

QTEST_MAIN(SettingsStartTest)
#include "settings_start_test.moc"
