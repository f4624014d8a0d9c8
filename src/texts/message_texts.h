#pragma once
// What Form1's message line says when a Calculate fails.
#include "texts/text.h"

namespace zc::message_texts {

//: %1 the number of the field's group.
inline constexpr Text kErrorInGiven = ZC_TEXT("Messages", "Error in Side or Angle %1");
//: %1 the point's number, %2 the axis X, Y or Z.
inline constexpr Text kErrorInPoint = ZC_TEXT("Messages", "Error in Point %1 %2");
inline constexpr Text kUnknownError = ZC_TEXT("Messages", "Unknown Error");
//: What a failure says that no step named before it.
inline constexpr Text kUnknownErrorAfter = ZC_TEXT("Messages", "Unknown Error!");

// Basic Trig.
inline constexpr Text kTriangleError = ZC_TEXT("Messages", "Triangle Calculation Error");
inline constexpr Text kSideANotBelowC = ZC_TEXT("Messages", "Error a >= c");
inline constexpr Text kSideBNotBelowC = ZC_TEXT("Messages", "Error b >= c");
inline constexpr Text kAngleAZero = ZC_TEXT("Messages", "Error A = 0");
inline constexpr Text kAngleBZero = ZC_TEXT("Messages", "Error B = 0");

// Triangle Line Intersection.
inline constexpr Text kTriangleLineError = ZC_TEXT("Messages", "TLI Calculation Error");
inline constexpr Text kTriangleLineDisplayError = ZC_TEXT("Messages", "TLI display Calculation Error");
inline constexpr Text kTriangleLineLinesError = ZC_TEXT("Messages", "TLI display Lines Error");

// 2 Line Intersection.
inline constexpr Text kParallelInX = ZC_TEXT("Messages", "Error - parallel lines, X plane");
inline constexpr Text kParallelInY = ZC_TEXT("Messages", "Error - parallel lines, Y plane");
inline constexpr Text kParallel = ZC_TEXT("Messages", "Error - parallel lines");

// LDU MM Inch.
inline constexpr Text kErrorInInch = ZC_TEXT("Messages", "Error in Inch");
inline constexpr Text kErrorInLdu = ZC_TEXT("Messages", "Error in Ldu");
inline constexpr Text kErrorInMm = ZC_TEXT("Messages", "Error in mm");

}  // namespace zc::message_texts
