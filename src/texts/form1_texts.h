#pragma once
// What Form1 says: captions, tooltips, and the names and descriptions read aloud.
#include "texts/text.h"

namespace zc::form1_texts {

inline constexpr Text kCaption = ZC_TEXT("Form1", "Zintra Calculator");

// The page choices and the pages.
inline constexpr Text kTriangleOption = ZC_TEXT("Form1", "Triangle");
inline constexpr Text kTriangleLineOption = ZC_TEXT("Form1", "Triangle / Line");
inline constexpr Text kTwoLinesOption = ZC_TEXT("Form1", "2 Lines");
inline constexpr Text kConverterOption = ZC_TEXT("Form1", "LDU MM Inch");
inline constexpr Text kBasicTrigPage = ZC_TEXT("Form1", "Basic Trig.");
inline constexpr Text kTriangleLinePage = ZC_TEXT("Form1", "Triangle Line Intersection");
inline constexpr Text kTwoLinePage = ZC_TEXT("Form1", "2 Line Intersection");
inline constexpr Text kConverterPage = ZC_TEXT("Form1", "LDU MM Inch");

// The buttons and the settings strip below the pages.
inline constexpr Text kAboutTip = ZC_TEXT("Form1", "About - (Also some settings)");
inline constexpr Text kAboutName = ZC_TEXT("Form1", "About and settings");
inline constexpr Text kCalculate = ZC_TEXT("Form1", "&Calculate");
inline constexpr Text kClear = ZC_TEXT("Form1", "C&lear");
inline constexpr Text kExit = ZC_TEXT("Form1", "E&xit");
inline constexpr Text kCopyTextName = ZC_TEXT("Form1", "Copy text");
inline constexpr Text kDecimalTip =
    ZC_TEXT("Form1", "This should match the 'Decimal Symbol' in your Contol Panels' regional settings number page.");
inline constexpr Text kDecimalName = ZC_TEXT("Form1", "Decimal symbol");
inline constexpr Text kGroupingTip = ZC_TEXT(
    "Form1", "This should match the 'Digit Grouping Symbol' in your Contol Panels' regional settings number page.");
inline constexpr Text kGroupingName = ZC_TEXT("Form1", "Digit grouping symbol");
inline constexpr Text kRoundingTip = ZC_TEXT("Form1", "Rounding (Integer only please)");
inline constexpr Text kRoundingName = ZC_TEXT("Form1", "Rounding digits");
inline constexpr Text kRoundingBarName = ZC_TEXT("Form1", "Change rounding digits");
inline constexpr Text kCopyTip = ZC_TEXT("Form1", "Double_Click here to copy to clipboard");

// Basic Trig.: the two given quantities, each chosen among a, b, c, A, B, and the results.
inline constexpr Text kGiven1 = ZC_TEXT("Form1", "Side or Angle &1");
inline constexpr Text kGiven2 = ZC_TEXT("Form1", "Side or Angle &2");
//: %1 the group ("Side or Angle 1"), %2 the letter of the quantity.
inline constexpr Text kChoiceIsSide = ZC_TEXT("Form1", "%1 is side %2");
inline constexpr Text kChoiceIsAngle = ZC_TEXT("Form1", "%1 is angle %2");
inline constexpr Text kSideA = ZC_TEXT("Form1", "Side a");
inline constexpr Text kSideB = ZC_TEXT("Form1", "Side b");
inline constexpr Text kSideC = ZC_TEXT("Form1", "Side c");
inline constexpr Text kAngleA = ZC_TEXT("Form1", "Angle A");
inline constexpr Text kAngleB = ZC_TEXT("Form1", "Angle B");
inline constexpr Text kAngleC = ZC_TEXT("Form1", "Angle C");
inline constexpr Text kTriangleName = ZC_TEXT("Form1", "The triangle's sides and angles");
inline constexpr Text kTriangleDescription =
    ZC_TEXT("Form1",
            "A right triangle: angle A at the top, the right angle C at the bottom left, angle B at the bottom right; "
            "side a along the bottom, side b up the left, side c the slope");

// Triangle Line Intersection.
inline constexpr Text kTriangleLineTip = ZC_TEXT("Form1", "Double click on points x1 thru z5 for multiple point entry");
//: %1 the axis X, Y or Z, %2 the point's number.
inline constexpr Text kPointTip = ZC_TEXT("Form1", "Point %1%2");
//: %1 the point's number, %2 the axis X, Y or Z.
inline constexpr Text kPointName = ZC_TEXT("Form1", "Point %1 %2");
inline constexpr Text kIntersectionXyzName = ZC_TEXT("Form1", "Intersection X Y Z");
//: %1 the axis X, Y or Z.
inline constexpr Text kIntersectionAxisName = ZC_TEXT("Form1", "Intersection %1");
inline constexpr Text kCopyButtonTip = ZC_TEXT("Form1", "Copy Text to Clipboard");
inline constexpr Text kCopyIntersectionName = ZC_TEXT("Form1", "Copy intersection X Y Z to clipboard");
inline constexpr Text kTurnName = ZC_TEXT("Form1", "Degrees around Y");
inline constexpr Text kZoomExponentName = ZC_TEXT("Form1", "Zoom exponent");
inline constexpr Text kZoomName = ZC_TEXT("Form1", "Zoom");
inline constexpr Text kTriangleLineName = ZC_TEXT("Form1", "Triangle and line schematic");
inline constexpr Text kIntersection = ZC_TEXT("Form1", "&Intersection");
//: %1 the turn in whole degrees, signed.
inline constexpr Text kTurnTip = ZC_TEXT("Form1", "%1 degrees around Y");
//: %1 the intersection "x y z", %2 the turn in whole degrees, %3 the zoom exponent.
inline constexpr Text kTriangleLineDescription =
    ZC_TEXT("Form1",
            "Triangle 1 2 3 and the line through points 4 and 5, centred on the intersection %1, turned %2 degrees "
            "around Y, zoom 2 to the power %3");

// 2 Line Intersection.
inline constexpr Text kTwoLineTip = ZC_TEXT("Form1", "Double click on points x1 thru z4 for multiple point entry");
inline constexpr Text kFirstCoordinateName = ZC_TEXT("Form1", "Intersection first coordinate");
inline constexpr Text kSecondCoordinateName = ZC_TEXT("Form1", "Intersection second coordinate");
inline constexpr Text kSlope12 = ZC_TEXT("Form1", "Slope 1-2");
inline constexpr Text kSlope34 = ZC_TEXT("Form1", "Slope 3-4");
//: %1 the axis x, y or z.
inline constexpr Text kPlaneAxisName = ZC_TEXT("Form1", "Plane axis %1");
inline constexpr Text kTwoLineName = ZC_TEXT("Form1", "Two line schematic");
inline constexpr Text kTransferOff = ZC_TEXT("Form1", "off");
inline constexpr Text kTransferTip = ZC_TEXT("Form1", "Copy Over Feature to TLI Page, Points 4 & 5");
inline constexpr Text kFirstTransferOffName = ZC_TEXT("Form1", "Copy over first coordinate: off");
inline constexpr Text kSecondTransferOffName = ZC_TEXT("Form1", "Copy over second coordinate: off");
//: %1 the axis x, y or z the coordinate goes to.
inline constexpr Text kFirstTransferName = ZC_TEXT("Form1", "Copy over first coordinate as %1");
inline constexpr Text kSecondTransferName = ZC_TEXT("Form1", "Copy over second coordinate as %1");
//: %1 the plane "x-y", %2 and %3 the crossing's two coordinates.
inline constexpr Text kTwoLineDescription =
    ZC_TEXT("Form1", "Line 1 2 and line 3 4 in the %1 plane, crossing at %2 %3, stretched to fill the picture");

// LDU MM Inch: each row's input unit with its access key, then the other two units.
inline constexpr Text kInchInput = ZC_TEXT("Form1", "&Inch");
inline constexpr Text kLduInput = ZC_TEXT("Form1", "&Ldu");
inline constexpr Text kMmInput = ZC_TEXT("Form1", "&mm");
inline constexpr Text kInch = ZC_TEXT("Form1", "Inch");
inline constexpr Text kLdu = ZC_TEXT("Form1", "Ldu");
inline constexpr Text kMm = ZC_TEXT("Form1", "mm");
inline constexpr Text kConverterTip = ZC_TEXT("Form1", "Double_Click a number to copy to clipboard");
//: %1 the result's unit, %2 the input's unit: "Ldu from Inch".
inline constexpr Text kResultName = ZC_TEXT("Form1", "%1 from %2");

}  // namespace zc::form1_texts
