// The window under a dark desktop palette: every control the layout does not colour takes the
// palette's colours and stays readable, and the colours the layout fixes (the white schematics,
// their black lines, the red labels and crosses) are the same as under a light palette.
#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOptionButton>
#include <cmath>
#include <map>

#include "dialogs/frm_about.h"
#include "platform/qt/app_icon.h"
#include "qt_session.h"

using namespace zc;
using namespace zc::qt_test;

namespace {
// A dark desktop: the roles of qt6ct's "darker" scheme, in the order of QPalette::ColorRole
// (WindowText, Button, Light, Midlight, Dark, Mid, Text, BrightText, ButtonText, Base, Window,
// Shadow, Highlight, HighlightedText, Link, LinkVisited, AlternateBase, NoRole, ToolTipBase,
// ToolTipText, PlaceholderText); disabled texts grey.
QPalette DarkPalette() {
    const char* const roles[] = {"#ffffff", "#424245", "#979797", "#5e5c5b", "#302f2e", "#4a4947", "#ffffff",
                                 "#ffffff", "#ffffff", "#3d3d3d", "#222020", "#e7e4e0", "#12608a", "#f9f9f9",
                                 "#0986d3", "#a70b06", "#5c5b5a", "#ffffff", "#3f3f36", "#ffffff", "#80ffffff"};
    QPalette p;
    for (int role = 0; role < int(std::size(roles)); ++role)
        p.setColor(QPalette::ColorRole(role), QColor::fromString(QLatin1String(roles[role])));
    for (QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText})
        p.setColor(QPalette::Disabled, role, QColor(0x80, 0x80, 0x80));
    return p;
}

// WCAG's relative luminance and contrast ratio.
double Luminance(const QColor& c) {
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The part of the window's picture that a rectangle of logical pixels covers.
QImage Part(const QImage& shot, const QRect& logical) {
    const qreal scale = shot.devicePixelRatio();
    const QRect device = QRectF(QPointF(logical.topLeft()) * scale, QSizeF(logical.size()) * scale).toAlignedRect();
    return shot.copy(device.intersected(shot.rect()));
}

// The colour most pixels have: the background.
QColor Background(const QImage& part) {
    std::map<QRgb, int> counts;
    for (int y = 0; y < part.height(); ++y)
        for (int x = 0; x < part.width(); ++x) ++counts[part.pixel(x, y) | 0xff000000u];
    auto most = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; });
    return QColor::fromRgb(most->first);
}

// The contrast of the text against the background: its most distinct pixel, the glyphs' core.
double TextContrast(const QImage& part) {
    const QColor background = Background(part);
    double best = 1;
    for (int y = 0; y < part.height(); ++y)
        for (int x = 0; x < part.width(); ++x) best = std::max(best, Contrast(part.pixelColor(x, y), background));
    return best;
}

bool Contains(const QImage& part, bool (*is)(const QColor&)) {
    for (int y = 0; y < part.height(); ++y)
        for (int x = 0; x < part.width(); ++x)
            if (is(part.pixelColor(x, y))) return true;
    return false;
}

bool IsRed(const QColor& c) { return c.red() > 200 && c.green() < 80 && c.blue() < 80; }
bool IsBlack(const QColor& c) { return c.red() < 40 && c.green() < 40 && c.blue() < 40; }

bool InPicture(const Control& control) {
    return control.container() != nullptr && control.container()->kind() == ControlKind::Picture;
}

// A label or frame drawn in the palette's colours, or a field or button, showing text.
bool ShowsPaletteText(const Control& control) {
    switch (control.kind()) {
    case ControlKind::Label: {
        const auto& label = static_cast<const Label&>(control);
        return !InPicture(control) && label.foreColor() == Color::SystemText && !label.Caption().empty();
    }
    case ControlKind::TextBox:
        return !static_cast<const TextBox&>(control).Text().empty();
    case ControlKind::Frame:
    case ControlKind::CommandButton:
    case ControlKind::OptionButton:
    case ControlKind::CheckBox:
        return !control.Caption().empty();
    default:
        return false;
    }
}

// Where a control's text is drawn, in the window's logical pixels: an option's or check box's
// beside its indicator, a frame's in its caption.
QRect TextArea(const QWidget& widget, const QWidget& window) {
    QRect area = widget.rect();
    if (const auto* frame = qobject_cast<const QGroupBox*>(&widget)) {
        const QFontMetrics metrics = frame->fontMetrics();
        area = QRect(6, 0, metrics.size(Qt::TextShowMnemonic, frame->title()).width() + 4, metrics.height());
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(&widget);
               button != nullptr && button->isCheckable()) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const bool radio = button->inherits("QRadioButton");
        area = button->style()->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents,
                                               &option, button);
    }
    return area.translated(widget.mapTo(&window, QPoint(0, 0)));
}

const char* const kWhere[] = {"Option0", "Option1", "Option2", "Option3", "frmAbout", "Form2", "Form3"};
}  // namespace

class ColoursTest : public SettingsFixture {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void everyPaletteControlIsReadableOnADarkDesktop_data();
    void everyPaletteControlIsReadableOnADarkDesktop();
    void theSchematicsLookTheSameOnEveryDesktop_data();
    void theSchematicsLookTheSameOnEveryDesktop();
    void aFieldRepaintsItsFrameForItsFocusAndTheDesktopsPalette();
    void aLabelRepaintsForItsCaptionAndTheDesktopsPalette();
    void aLineMovedUnderALabelShowsThroughIt();

private:
    QPalette light_;
};

void ColoursTest::initTestCase() { light_ = QApplication::palette(); }

void ColoursTest::init() {
    SettingsFixture::init();
    QApplication::setPalette(DarkPalette());
}

void ColoursTest::cleanup() { QApplication::setPalette(light_); }

void ColoursTest::everyPaletteControlIsReadableOnADarkDesktop_data() {
    QTest::addColumn<QString>("where");
    for (const char* where : kWhere) QTest::newRow(where) << where;
}

void ColoursTest::everyPaletteControlIsReadableOnADarkDesktop() {
    QFETCH(QString, where);
    Session s;
    // The settings strip in view too.
    QTest::mouseDClick(s.view(), Qt::LeftButton, {}, kBareBackground);
    WindowView* view = Show(s, where);
    const QImage shot = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int checked = 0;
    for (const auto& owned : view->window()->controls()) {
        const Control& control = *owned;
        QWidget* widget = view->WidgetOf(control);
        if (widget == nullptr || !widget->isVisibleTo(view) || !widget->isEnabled()) continue;
        const QImage part = Part(shot, TextArea(*widget, *view));
        if (ShowsPaletteText(control)) {
            ++checked;
            const double contrast = TextContrast(part);
            QVERIFY2(contrast >= 4.5,
                     qPrintable(QStringLiteral("%1: %2 : 1").arg(Q(control.FullName())).arg(contrast)));
        } else if (control.kind() == ControlKind::Label && InPicture(control)) {
            // The schematics' labels keep their red, and the opaque ones their white ground.
            const auto& label = static_cast<const Label&>(control);
            QVERIFY2(Contains(part, IsRed), qPrintable(Q(control.FullName())));
            if (label.opaque()) QCOMPARE(Background(part), QColor(Qt::white));
        } else if (control.kind() == ControlKind::Picture && !static_cast<const Picture&>(control).showsAppIcon()) {
            // A schematic stays white with black lines.
            QCOMPARE(Background(part), QColor(Qt::white));
            QVERIFY2(Contains(part, IsBlack), qPrintable(Q(control.FullName())));
        }
    }
    QVERIFY(checked >= 8);
}

void ColoursTest::theSchematicsLookTheSameOnEveryDesktop_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("picture");
    QTest::newRow("right triangle") << "Option0"
                                    << "Picture3";
    QTest::newRow("triangle and line") << "Option1"
                                       << "Picture1";
    QTest::newRow("two lines") << "Option2"
                               << "Picture2";
}

void ColoursTest::theSchematicsLookTheSameOnEveryDesktop() {
    QFETCH(QString, page);
    QFETCH(QString, picture);
    auto inside = [&](const QPalette& palette) {
        QApplication::setPalette(palette);
        Session s;
        Show(s, page);
        auto* frame = s.Widget<QFrame>(picture.toLatin1().constData());
        return frame->grab(frame->contentsRect()).toImage().convertToFormat(QImage::Format_RGB32);
    };
    const QImage dark = inside(DarkPalette());
    const QImage light = inside(light_);
    QCOMPARE(dark.size(), light.size());
    QVERIFY(dark == light);
}

// A field keeps a picture of its frame: the frame must show the focus coming and going, and a
// desktop that turns light while the calculator runs.
void ColoursTest::aFieldRepaintsItsFrameForItsFocusAndTheDesktopsPalette() {
    Session s;
    WindowView* view = Show(s, QStringLiteral("Option3"));
    auto* field = s.Widget<QLineEdit>("LduMmInch(1)");
    // The field's frame alone: the text inside it changes with the focus too (it is selected).
    auto frame = [&] {
        QImage shot = field->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const int width =
            int(std::ceil(field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) * shot.devicePixelRatio()));
        QPainter blank(&shot);
        blank.resetTransform();
        blank.fillRect(shot.rect().adjusted(width, width, -width, -width), Qt::black);
        return shot;
    };
    s.Widget("LduMmInch(4)")->setFocus();
    const QImage unfocused = frame();
    field->setFocus();
    const QImage focused = frame();
    QVERIFY(focused != unfocused);
    s.Widget("LduMmInch(4)")->setFocus();
    QCOMPARE(frame(), unfocused);

    QPalette light;
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        for (int role = 0; role < QPalette::NColorRoles; ++role)
            light.setColor(QPalette::ColorGroup(group), QPalette::ColorRole(role),
                           light_.color(QPalette::ColorGroup(group), QPalette::ColorRole(role)));
    QApplication::setPalette(light);
    QCoreApplication::processEvents();
    const QImage window = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const double contrast = TextContrast(Part(window, TextArea(*field, *view)));
    QVERIFY2(contrast >= 4.5, qPrintable(QString::number(contrast)));
}

// A label keeps a picture of its caption on its backdrop: a new caption, the caption it had before
// and a desktop that turns light while the calculator runs must all show, and captions that keep
// changing must not fill the pixmap cache.
void ColoursTest::aLabelRepaintsForItsCaptionAndTheDesktopsPalette() {
    Session s;
    auto* label = s.Widget("LabelMessage");
    auto shot = [&] { return label->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    const QImage start = shot();
    s.form.LabelMessage.SetCaption("Slope 1-2 = 0.5");
    QVERIFY(shot() != start);
    s.form.LabelMessage.SetCaption("Error B = 0");
    QCOMPARE(shot(), start);

    // The message line shows a new text at most Calculates: its pictures must not push the
    // others (the fields', the style's) out of the pixmap cache.
    const QString kept = QStringLiteral("zc-test-kept");
    QPixmap marker(8, 8);
    marker.fill(Qt::red);
    QPixmapCache::insert(kept, marker);
    for (int k = 0; k < 600; ++k) {
        s.form.LabelMessage.SetCaption("Slope 1-2 = " + std::to_string(k));
        shot();
    }
    QVERIFY(QPixmapCache::find(kept, &marker));
    QPixmapCache::remove(kept);

    QApplication::setPalette(light_);
    QCoreApplication::processEvents();
    const QImage light = shot();
    QVERIFY2(Luminance(Background(light)) > 0.5, qPrintable(Background(light).name()));
    QVERIFY2(TextContrast(light) >= 4.5, qPrintable(QString::number(TextContrast(light))));
}

// A label over no line paints what lies under it itself: About's separator moved across its
// paragraph must show through it, and the dialog look as it does with every label and field
// letting what lies under it show through.
void ColoursTest::aLineMovedUnderALabelShowsThroughIt() {
    Session s;
    WindowView* about = Show(s, QStringLiteral("frmAbout"));
    auto shot = [&] { return about->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    auto showingThrough = [&] {
        for (QWidget* over : about->findChildren<QWidget*>()) over->setAttribute(Qt::WA_OpaquePaintEvent, false);
        const QImage through = shot();
        // Shown afresh, each asks again whether anything lies under it.
        about->hide();
        about->show();
        return through;
    };
    const QImage before = shot();
    QCOMPARE(before, showingThrough());
    auto& dialog = static_cast<frmAbout&>(*about->window());
    dialog.Line1(0).SetPoints(1200, 800, 5000, 1500);
    const QImage crossed = shot();
    QCOMPARE(crossed, showingThrough());
    const QRect paragraph = TextArea(*s.Widget("lblDescription", about), *about);
    QVERIFY(Part(crossed, paragraph) != Part(before, paragraph));
}

QTEST_MAIN(ColoursTest)
#include "colours_test.moc"
