#pragma once
// The control kit measures in twips, Qt in logical pixels: 15 twips to the pixel at every scale.
#include <QPointF>
#include <QRect>
#include <cmath>

namespace zc {

inline constexpr float kTwipsPerPixel = 15.0f;

inline int ToPixels(float twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }
inline float ToTwips(int pixels) { return static_cast<float>(pixels) * kTwipsPerPixel; }
inline QPointF ToPixelPoint(float x, float y) { return {x / kTwipsPerPixel, y / kTwipsPerPixel}; }

// Each edge rounded on its own, so controls that meet in twips meet in pixels.
inline QRect ToPixelRect(float left, float top, float width, float height) {
    const int x = ToPixels(left);
    const int y = ToPixels(top);
    return {x, y, ToPixels(left + width) - x, ToPixels(top + height) - y};
}

}  // namespace zc
