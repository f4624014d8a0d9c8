#pragma once
// What the two "Multiple Point Entry" dialogs, Form2 and Form3, say.
#include "texts/text.h"

namespace zc::point_entry_texts {

inline constexpr Text kCaption = ZC_TEXT("PointEntry", "Multiple Point Entry");
inline constexpr Text kFourPoints = ZC_TEXT("PointEntry", "Format should be:  x1 y1 z1 x2 y2 z2 x3 y3 z3 x4 y4 z4");
inline constexpr Text kTwoPoints = ZC_TEXT("PointEntry", "Format should be:  x1 y1 z1 x2 y2 z2");
inline constexpr Text kPasteTip = ZC_TEXT("PointEntry", "Paste Clipboard Text");
inline constexpr Text kCopyTip = ZC_TEXT("PointEntry", "Copy Text to Clipboard");
//: %1 the list's frame: "3 Point Polygon".
inline constexpr Text kListName = ZC_TEXT("PointEntry", "%1: point list");
//: %1 the row of the main window's page that takes the list's first point.
inline constexpr Text kLineOption = ZC_TEXT("PointEntry", "Line %1");
inline constexpr Text kBlankLineNote = ZC_TEXT("PointEntry", "Blank line does not transfer numbers.");
inline constexpr Text kOk = ZC_TEXT("PointEntry", "&OK");
inline constexpr Text kClear = ZC_TEXT("PointEntry", "C&lear");
inline constexpr Text kCancel = ZC_TEXT("PointEntry", "C&ancel");

// Form2.
inline constexpr Text kPolygon = ZC_TEXT("PointEntry", "3 Point Polygon:");
inline constexpr Text kThirdPointAsThird = ZC_TEXT("PointEntry", "Point 3 = x3 y3 z3");
inline constexpr Text kFourthPointAsThird = ZC_TEXT("PointEntry", "Point 3 = x4 y4 z4");
inline constexpr Text kIntersectingLine = ZC_TEXT("PointEntry", "Intersecting Line:");

// Form3.
inline constexpr Text kTwoLineEntry = ZC_TEXT("PointEntry", "2 Line Intersection Entry:");

}  // namespace zc::point_entry_texts
