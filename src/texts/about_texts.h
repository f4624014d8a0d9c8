/*
 * Pairs each English wording of one window with the context "frmAbout". The wording is itself the
 * key a translation is looked up by, so editing it here parts it from translations made for the
 * old one.
 */
#pragma once
// What frmAbout says.
#include "texts/text.h"

namespace zc::about_texts {

inline constexpr Text kCaption = ZC_TEXT("frmAbout", "About Zintra Calculator");
inline constexpr Text kTitle = ZC_TEXT("frmAbout", "Zintra Calculator for Windows");
inline constexpr Text kVersionLabel = ZC_TEXT("frmAbout", "Version");
//: %1, %2, %3 the major, minor and revision numbers.
inline constexpr Text kVersion = ZC_TEXT("frmAbout", "Version %1.%2.%3");
// Adjacent literals join into one string, so the spaces before the closing quotes are what
// separate the words at the breaks.
inline constexpr Text kDescription = ZC_TEXT(
    "frmAbout",
    "This program is intended to help calculate complex trig. line and triangle intersections.  Any suggestions "
    "are welcome.  Visit the Zintra Calculator web page for updates.  Written by the Zintra Calculator "
    "developers.");
inline constexpr Text kDisclaimer =
    ZC_TEXT("frmAbout",
            "Warning: Errors may occur when using this software. By using this software you agree that any damages or "
            "data loss is your responsibility.");
// The & precedes the access key's letter: R here, then D, g, O and S, all different within this
// window.
inline constexpr Text kRounding = ZC_TEXT("frmAbout", "&Rounding");
inline constexpr Text kDecimalSymbol = ZC_TEXT("frmAbout", "&Decimal symbol");
inline constexpr Text kGroupingSymbol = ZC_TEXT("frmAbout", "Digit &grouping symbol");
inline constexpr Text kOk = ZC_TEXT("frmAbout", "&OK");
inline constexpr Text kSystemInfo = ZC_TEXT("frmAbout", "&System Info...");
inline constexpr Text kIconName = ZC_TEXT("frmAbout", "Zintra Calculator icon");
inline constexpr Text kNoSystemInfo = ZC_TEXT("frmAbout", "System Information Is Unavailable At This Time");

}  // namespace zc::about_texts
