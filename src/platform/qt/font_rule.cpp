#include "platform/qt/font_rule.h"

#include <QFontMetrics>
#include <QStyle>
#include <climits>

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

int LineWidth(const QFontMetrics& metrics, const std::string& text) {
    return metrics.size(Qt::TextShowMnemonic, QString::fromStdString(text)).width();
}

bool Fits(const QFontMetrics& metrics, const Control& control, const QStyle& style) {
    const QRect room = PixelsOf(control);
    switch (control.kind()) {
    case ControlKind::Label: {
        if (control.Caption().empty()) return true;
        const QRect needed = metrics.boundingRect(QRect(0, 0, room.width(), INT_MAX / 2),
                                                  Qt::TextWordWrap | Qt::TextShowMnemonic,
                                                  QString::fromStdString(control.Caption()));
        return needed.width() <= room.width() && needed.height() <= room.height();
    }
    case ControlKind::OptionButton:
    case ControlKind::CheckBox: {
        const bool option = control.kind() == ControlKind::OptionButton;
        const int indicator =
            style.pixelMetric(option ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth) +
            style.pixelMetric(option ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing);
        return indicator + LineWidth(metrics, control.Caption()) <= room.width() && metrics.height() <= room.height();
    }
    case ControlKind::CommandButton: {
        // The style's margin around a button's text, and two pixels of frame on each side.
        const int margin = style.pixelMetric(QStyle::PM_ButtonMargin) + 4;
        return LineWidth(metrics, control.Caption()) + margin <= room.width() && metrics.height() + margin <= room.height();
    }
    case ControlKind::TextBox:
        return metrics.horizontalAdvance(QString::fromStdString(static_cast<const TextBox&>(control).layoutText())) +
                       2 * kFieldMargin <=
                   room.width() &&
               metrics.height() + 2 * kFieldMargin <= room.height();
    case ControlKind::Frame:
        return control.Caption().empty() || !static_cast<const Frame&>(control).border() ||
               LineWidth(metrics, control.Caption()) + 2 * kTitleMargin <= room.width();
    default:
        return true;
    }
}

bool AllFit(const Window& window, const QFont& font, const QStyle& style) {
    const QFontMetrics metrics(font);
    for (const auto& control : window.controls())
        if (!Fits(metrics, *control, style)) return false;
    return true;
}
}  // namespace

QFont FittingFont(const Window& window, const QFont& base, const QStyle& style) {
    int shortest = INT_MAX;
    for (const auto& control : window.controls())
        if (ShowsWords(*control)) shortest = std::min(shortest, PixelsOf(*control).height());
    if (shortest == INT_MAX) return base;
    QFont font = base;
    for (int size = std::max(shortest * 2 / 3, kSmallestPixelSize); size >= kSmallestPixelSize; --size) {
        font.setPixelSize(size);
        if (AllFit(window, font, style)) break;
    }
    return font;
}

}  // namespace zc
