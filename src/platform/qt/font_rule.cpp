#include "platform/qt/font_rule.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QStyle>
#include <algorithm>
#include <climits>
#include <vector>

#include "platform/qt/twips.h"

namespace zc {

namespace {
// Room a line edit keeps around its text: a frame and a margin of two pixels on each side.
constexpr int kFieldMargin = 4;
// Room a group box keeps for the frame line on both sides of its title.
constexpr int kTitleMargin = 8;

bool ShowsWords(const Control& control) {
    switch (control.kind()) {
    case ControlKind::TextBox:
    case ControlKind::OptionButton:
    case ControlKind::CheckBox:
    case ControlKind::CommandButton:
    case ControlKind::Label:
        return true;
    default:
        return false;
    }
}

QRect PixelsOf(const Control& c) { return ToPixelRect(c.Left(), c.Top(), c.Width(), c.Height()); }

// How a control lays out its text: one line with its access key marked, one plain line (a
// field), or wrapped at the control's width (a label).
enum class Measure { Line, Plain, Wrapped };

// What one control asks of a font: its text, laid out as the control does it, and beside and
// above it the room the control keeps for itself, all inside the control's fixed size.
struct Demand {
    QString text;
    Measure measure;
    QSize kept;
    bool checksHeight;
    QSize room;

    bool operator==(const Demand&) const = default;
};

std::optional<Demand> DemandOf(const Control& control, const QStyle& style) {
    const QSize room = PixelsOf(control).size();
    const QString caption = QString::fromStdString(control.Caption());
    switch (control.kind()) {
    case ControlKind::Label:
        if (caption.isEmpty()) return std::nullopt;
        return Demand{caption, Measure::Wrapped, {0, 0}, true, room};
    case ControlKind::OptionButton:
    case ControlKind::CheckBox: {
        const bool option = control.kind() == ControlKind::OptionButton;
        const int indicator =
            style.pixelMetric(option ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth) +
            style.pixelMetric(option ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing);
        return Demand{caption, Measure::Line, {indicator, 0}, true, room};
    }
    case ControlKind::CommandButton: {
        // The style's margin around a button's text, and two pixels of frame on each side.
        const int margin = style.pixelMetric(QStyle::PM_ButtonMargin) + 4;
        return Demand{caption, Measure::Line, {margin, margin}, true, room};
    }
    case ControlKind::TextBox:
        return Demand{QString::fromStdString(static_cast<const TextBox&>(control).layoutText()),
                      Measure::Plain,
                      {2 * kFieldMargin, 2 * kFieldMargin},
                      true,
                      room};
    case ControlKind::Frame:
        if (caption.isEmpty() || !static_cast<const Frame&>(control).border()) return std::nullopt;
        return Demand{caption, Measure::Line, {2 * kTitleMargin, 0}, false, room};
    default:
        return std::nullopt;
    }
}

std::vector<Demand> DemandsOf(const Window& window, const QStyle& style) {
    std::vector<Demand> demands;
    for (const auto& control : window.controls())
        if (auto demand = DemandOf(*control, style)) demands.push_back(std::move(*demand));
    return demands;
}

bool Fits(const Demand& demand, QSize text) {
    return text.width() + demand.kept.width() <= demand.room.width() &&
           (!demand.checksHeight || text.height() + demand.kept.height() <= demand.room.height());
}

QSize TextSize(const QFontMetrics& metrics, const Demand& demand) {
    switch (demand.measure) {
    case Measure::Line:
        return LineSize(metrics, demand.text);
    case Measure::Plain:
        return {metrics.horizontalAdvance(demand.text), metrics.height()};
    case Measure::Wrapped:
        break;
    }
    return WrappedSize(metrics, demand.text, demand.room.width());
}

// About how many characters a demand's text puts on each pixel of the width it has, on as many
// lines as the control holds at the given pixel size: the higher, the likelier it is the first not
// to fit. Measuring those first, a size too large is told after a few texts, not after all of
// them (a long translation passes over a size or two); which size fits does not change.
double Crowding(const Demand& demand, int pixelSize) {
    const int width = std::max(demand.room.width() - demand.kept.width(), 1);
    const int lines = demand.measure == Measure::Wrapped ? std::max(demand.room.height() / pixelSize, 1) : 1;
    return static_cast<double>(demand.text.size()) / (width * lines);
}

bool AllFit(const std::vector<Demand>& demands, const QFont& font) {
    const QFontMetrics metrics(font);
    for (const Demand& demand : demands)
        if (!Fits(demand, TextSize(metrics, demand))) return false;
    return true;
}

// The line height of the base font at its own size, a font the window loads anyway, grows in
// proportion at other sizes: a size at which even the least line height that allows for (a pixel
// of rounding, a twentieth of hinting) leaves some control too short is passed over, without
// Qt loading a font of that size to lay the texts out in. (Scaled text widths rule out no size
// of these windows that the line height does not.)
class ScaledLineHeight {
public:
    explicit ScaledLineHeight(const QFont& base) : pixelSize_(QFontInfo(base).pixelSize()) {
        if (pixelSize_ <= 0) return;  // a font of less than a pixel: every size is measured
        QFont reference = base;
        reference.setPixelSize(pixelSize_);
        height_ = QFontMetricsF(reference).height();
    }

    bool RulesOut(const std::vector<Demand>& demands, int pixelSize) const {
        if (pixelSize_ <= 0) return false;
        const qreal least = height_ * pixelSize / pixelSize_ * 0.95 - 1;
        for (const Demand& demand : demands)
            if (demand.checksHeight && least + demand.kept.height() > demand.room.height()) return true;
        return false;
    }

private:
    int pixelSize_;
    qreal height_ = 0;
};

// The base font named by the family the desktop's name for it (often an alias such as "Sans
// Serif") resolved to. Qt looks an alias up again for every script it meets, asking fontconfig for
// a list of fallback fonts each time (the Cyrillic captions made it ask a second time at start);
// named by the family found, a script that family covers is drawn in it at once, as it was before,
// and one it lacks still goes through the fallbacks.
QFont ResolvedFamily(const QFont& base) {
    QFont font = base;
    const QString resolved = QFontInfo(base).family();
    if (!resolved.isEmpty()) font.setFamily(resolved);
    return font;
}

// The largest size from `largest` down at which every demand fits.
QFont MeasuredFont(std::vector<Demand> demands, int largest, const QFont& base) {
    QFont font = base;
    std::stable_sort(demands.begin(), demands.end(),
                     [&](const Demand& a, const Demand& b) { return Crowding(a, largest) > Crowding(b, largest); });
    const ScaledLineHeight lineHeight(base);
    // The smallest size is the answer whether or not the texts fit it.
    for (int size = largest; size > kSmallestPixelSize; --size) {
        if (lineHeight.RulesOut(demands, size)) continue;
        font.setPixelSize(size);
        if (AllFit(demands, font)) return font;
    }
    font.setPixelSize(kSmallestPixelSize);
    return font;
}

// A dialog is built afresh at every opening, with the same texts in the same places: the font
// chosen for them the first time is taken again, without measuring a text.
struct Fitted {
    QString base;
    int largest;
    std::vector<Demand> demands;
    QFont font;
};
}  // namespace

std::optional<int> LargestPixelSize(const Window& window) {
    int shortest = INT_MAX;
    for (const auto& control : window.controls())
        if (ShowsWords(*control)) shortest = std::min(shortest, PixelsOf(*control).height());
    if (shortest == INT_MAX) return std::nullopt;
    return std::max(shortest * 2 / 3, kSmallestPixelSize);
}

bool TextsFit(const Window& window, const QFont& font, const QStyle& style) {
    return AllFit(DemandsOf(window, style), font);
}

QSize LineSize(const QFontMetrics& metrics, const QString& caption) {
    return {metrics.size(Qt::TextShowMnemonic, caption).width(), metrics.height()};
}

QSize WrappedSize(const QFontMetrics& metrics, const QString& caption, int width) {
    return metrics.boundingRect(QRect(0, 0, width, INT_MAX / 2), Qt::TextWordWrap | Qt::TextShowMnemonic, caption)
        .size();
}

QFont FittingFont(const Window& window, const QFont& base, const QStyle& style) {
    const std::optional<int> largest = LargestPixelSize(window);
    if (!largest) return base;
    static std::vector<Fitted> fitted;
    std::vector<Demand> demands = DemandsOf(window, style);
    const QString key = base.key();
    for (const Fitted& before : fitted)
        if (before.base == key && before.largest == *largest && before.demands == demands) return before.font;
    QFont font = MeasuredFont(demands, *largest, ResolvedFamily(base));
    fitted.push_back({key, *largest, std::move(demands), font});
    return font;
}

}  // namespace zc
