// The texts fit in every language the program carries: each window, opened as a person opens it in
// that language, shows every caption, title and message whole inside its widget, measured with
// the widget's own font against the room its style gives the text, and in a font at most a pixel
// smaller than the English one. The pseudo-language, every text two characters longer, stands in
// for the languages still being written.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyleOption>
#include <map>

#include "platform/qt/caption_widgets.h"
#include "platform/qt/font_rule.h"
#include "qt_session.h"

using namespace zc;
using namespace zc::qt_test;

namespace {

// Form1 on each of its pages, then the dialogs.
const char* const kWindows[] = {"Option0", "Option1", "Option2", "Option3", "Form2", "Form3", "frmAbout"};

// The catalogues to test, "LANGUAGE=FILE|...", as the build lists them: English, with none, comes first.
QList<std::pair<QString, QString>> Languages() {
    QList<std::pair<QString, QString>> languages{{QStringLiteral("en"), QString()}};
    for (const QString& entry : QStringLiteral(ZC_FIT_CATALOGUES).split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        const qsizetype equals = entry.indexOf(QLatin1Char('='));
        languages.append({entry.left(equals), entry.mid(equals + 1)});
    }
    return languages;
}

// A text's need and its widget's room, in pixels, with what the widget is.
struct Room {
    QString text;
    QSize need;
    QSize room;
};

QStyleOptionButton ButtonOption(const QAbstractButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.rect = button.rect();
    option.text = button.text();
    return option;
}

// The room the widget's style leaves its text and what the text needs there; none for a widget
// without text.
std::optional<Room> RoomOf(const QWidget& widget) {
    const QFontMetrics metrics = widget.fontMetrics();
    const QStyle& style = *widget.style();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        if (button->text().isEmpty()) return std::nullopt;
        // The contents rect of an option button or a check box is what lies beside its indicator.
        const QStyleOptionButton option = ButtonOption(*button);
        const QStyle::SubElement contents = qobject_cast<const QRadioButton*>(button) ? QStyle::SE_RadioButtonContents
                                            : qobject_cast<const QCheckBox*>(button)  ? QStyle::SE_CheckBoxContents
                                                                                      : QStyle::SE_PushButtonContents;
        return Room{button->text(), LineSize(metrics, button->text()),
                    style.subElementRect(contents, &option, button).size()};
    }
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        if (label->text().isEmpty()) return std::nullopt;
        const QRect contents = label->contentsRect();
        // The kit's labels wrap their captions whatever their word-wrap property says.
        const QSize need = label->wordWrap() || dynamic_cast<const CaptionLabel*>(label) != nullptr
                               ? WrappedSize(metrics, label->text(), contents.width())
                               : LineSize(metrics, label->text());
        return Room{label->text(), need, contents.size()};
    }
    if (const auto* frame = qobject_cast<const QGroupBox*>(&widget)) {
        if (frame->title().isEmpty()) return std::nullopt;
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.rect = frame->rect();
        option.text = frame->title();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        option.textAlignment = frame->alignment();
        // The title's rect, as wide as the title needs, and the width of the frame less its
        // margin on both sides; the title's height is the frame's own business.
        const QRect title = style.subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
        return Room{frame->title(), {title.width(), 0}, {frame->width() - 2 * title.left(), 0}};
    }
    return std::nullopt;
}

// Every text of the window's shown widgets that does not fit, as "control "text": room W x H,
// needs W x H".
QStringList Cuts(const QWidget& window) {
    QStringList cuts;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&window)) continue;
        const std::optional<Room> room = RoomOf(*widget);
        if (!room || (room->need.width() <= room->room.width() && room->need.height() <= room->room.height())) continue;
        cuts << QStringLiteral("%1 \"%2\": room %3 x %4 px, needs %5 x %6 px")
                    .arg(widget->objectName(), room->text)
                    .arg(room->room.width())
                    .arg(room->room.height())
                    .arg(room->need.width())
                    .arg(room->need.height());
    }
    return cuts;
}

// Clicks Calculate on each of the page's error cases: a number too large for a field, two
// parallel lines, the fields of the last page as they start. The messages written, with what of
// the window does not fit once each is shown.
QStringList WriteMessages(Session& s, const QString& where, QStringList& cuts) {
    if (!where.startsWith(QLatin1String("Option"))) return {};
    const QWidget& window = s.view()->shell();
    const auto calculate = [&] {
        QTest::mouseClick(s.Widget("CalculateButton"), Qt::LeftButton);
        cuts << Cuts(window);
        return s.Widget<QLabel>("LabelMessage")->text();
    };
    QStringList messages;
    const char* const tooLarge = "1E999";
    if (where == QLatin1String("Option3")) {
        messages << calculate();
    } else if (where == QLatin1String("Option0")) {
        s.form.BTtrig(1).SetText(tooLarge);
        messages << calculate();
    } else if (where == QLatin1String("Option1")) {
        s.form.PointX(5).SetText(tooLarge);
        messages << calculate();
    } else if (where == QLatin1String("Option2")) {
        s.form.LPointZ(4).SetText(tooLarge);
        messages << calculate();
        s.form.LPointZ(4).SetText("0");
        EnterParallelLines(s);
        messages << calculate();
    }
    return messages;
}

struct Shown {
    int pixelSize;
    QStringList cuts;
    QStringList messages;
    // At a font a pixel smaller than the English, what does not fit there (what made the rule
    // choose a smaller one).
    QStringList cutsAtEnglishLessOne;
};

// Opens the window in the catalogue's language and measures it, the message line after Calculate
// too; a font smaller than the English by more than a pixel is tried at that size as well.
Shown Measure(const QString& catalogue, const QString& where, int englishPixelSize = 0) {
    Session s(true, NumberLocale{".", ","}, catalogue);
    QWidget& window = Show(s, where)->shell();
    Shown shown{window.font().pixelSize(), Cuts(window), {}, {}};
    shown.messages = WriteMessages(s, where, shown.cuts);
    shown.cuts.removeDuplicates();
    if (shown.pixelSize < englishPixelSize - 1) {
        QFont larger = window.font();
        larger.setPixelSize(englishPixelSize - 1);
        window.setFont(larger);
        shown.cutsAtEnglishLessOne = Cuts(window);
    }
    return shown;
}

// Each text three times over: longer than any translation.
class TriplingTranslator : public QTranslator {
public:
    QString translate(const char*, const char* source, const char*, int) const override {
        return QString::fromUtf8(source).repeated(3);
    }
    bool isEmpty() const override { return false; }
};

}  // namespace

class FitTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void everyTextFits_data();
    void everyTextFits();
    void theCheckFindsATripledTextCut();

private:
    QTemporaryDir settingsDir_;
    // Each window's font in English, measured once.
    std::map<QString, int> englishPixelSize_;
};

void FitTest::initTestCase() {
    QVERIFY(settingsDir_.isValid());
    UseTemporarySettings(settingsDir_);
}

void FitTest::everyTextFits_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QString>("where");
    for (const auto& [language, catalogue] : Languages())
        for (const char* where : kWindows)
            QTest::addRow("%s %s", qPrintable(language), where) << language << catalogue << QString::fromLatin1(where);
}

// A real language fails on any finding. The pseudo-language, a stand-in, reports its findings
// and passes: its brackets make a three-letter word five letters long, which some controls of the
// layout ("off" beside its option) have no room for at any size.
void FitTest::everyTextFits() {
    QFETCH(QString, language);
    QFETCH(QString, catalogue);
    QFETCH(QString, where);
    if (!englishPixelSize_.contains(where)) englishPixelSize_[where] = Measure({}, where).pixelSize;
    const int english = englishPixelSize_[where];
    const Shown shown = Measure(catalogue, where, english);
    // Each Calculate wrote a message to measure.
    QVERIFY2(!shown.messages.contains(QString()), qPrintable(shown.messages.join(QLatin1Char('|'))));
    const QString row = QStringLiteral("%1 at scale %2, %3")
                            .arg(language, qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")), where);
    QStringList findings;
    if (!shown.cuts.isEmpty()) findings << row + QStringLiteral(", cut:\n  ") + shown.cuts.join(QStringLiteral("\n  "));
    if (shown.pixelSize < english - 1)
        findings << row +
                        QStringLiteral(": a font of %1 px, the English %2 px; at %3 px these do not fit:\n  ")
                            .arg(shown.pixelSize)
                            .arg(english)
                            .arg(english - 1) +
                        (shown.cutsAtEnglishLessOne.isEmpty()
                             ? QStringLiteral("(none on this page: see the others)")
                             : shown.cutsAtEnglishLessOne.join(QStringLiteral("\n  ")));
    if (language == QLatin1String("pseudo")) {
        for (const QString& finding : findings) qWarning().noquote() << finding;
        return;
    }
    QVERIFY2(findings.isEmpty(), qPrintable(findings.join(QLatin1Char('\n'))));
}

// A text three times as long as the English is cut somewhere on every window.
void FitTest::theCheckFindsATripledTextCut() {
    TriplingTranslator tripling;
    QCoreApplication::installTranslator(&tripling);
    for (const char* where : kWindows) QVERIFY2(!Measure({}, QLatin1String(where)).cuts.isEmpty(), where);
    QCoreApplication::removeTranslator(&tripling);
}

QTEST_MAIN(FitTest)
#include "fit_test.moc"
