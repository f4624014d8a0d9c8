#pragma once
// The font of a window. Its pixel size starts at two thirds of the shortest control that shows
// words and goes down until every caption and every field's layout text fits its fixed control
// (what a person or a file puts into a field later scrolls in it). Pixel sizes are
// logical, so the same choice holds at any scale factor.
#include <QFont>
#include <optional>

#include "controls/window.h"

class QFontMetrics;
class QStyle;

namespace zc {

// No text is drawn smaller.
inline constexpr int kSmallestPixelSize = 7;

// The size the rule starts from; none for a window without a control that shows words.
std::optional<int> LargestPixelSize(const Window& window);
// Whether every caption and layout text of the window fits its control in this font.
bool TextsFit(const Window& window, const QFont& font, const QStyle& style);
// The base font at the largest pixel size, from LargestPixelSize down, at which the texts fit; at
// the smallest size when none fits.
QFont FittingFont(const Window& window, const QFont& base, const QStyle& style);

// The size of a caption drawn as its control draws it: one line with its access key marked, or
// wrapped at a width, as a label's is.
QSize LineSize(const QFontMetrics& metrics, const QString& caption);
QSize WrappedSize(const QFontMetrics& metrics, const QString& caption, int width);

}  // namespace zc
