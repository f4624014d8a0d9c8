/*
 * Carries the window position, rounding and two symbols between the form and the platform's
 * settings store; each key is spelled alike in loading and saving, or a saved value would not be
 * found again.
 */
#include "window/window_settings.h"

namespace zc {

namespace {
const char* const kSection = "Settings";

std::string Get(Form1Model& f, const char* key, const std::string& defaultText) {
    Platform& p = f.platform();
    return p.GetSetting(p.AppTitle(), kSection, key, defaultText);
}

void Save(Form1Model& f, const char* key, const std::string& text) {
    Platform& p = f.platform();
    p.SaveSetting(p.AppTitle(), kSection, key, text);
}
}  // namespace

void LoadSettings(Form1Model& f) {
    // Position is kept as text, so the default takes the same parsing as a stored value.
    f.SetLeft(f.num.TextToSingle(Get(f, "MainLeft", "1000")));
    f.SetTop(f.num.TextToSingle(Get(f, "MainTop", "1000")));
    f.RoundTo.SetText(Get(f, "RoundTo", "3"));
    f.DecimalSymbol.SetText(Get(f, "DecimalSymbol", "."));
    f.DigitGroupingSymbol.SetText(Get(f, "DigitGroupingSymbol", ","));
}

void KeepOnScreen(Form1Model& f) {
    Platform& p = f.platform();
    if (f.Left() < 0) f.SetLeft(0);
    if (f.Top() < 0) f.SetTop(0);
    // With a screen 1000 wide, a window 400 wide at 700 would end at 1100, so it moves to 600.
    if (f.Width() + f.Left() > p.ScreenWidth()) f.SetLeft(p.ScreenWidth() - f.Width());
    if (f.Height() + f.Top() > p.ScreenHeight()) f.SetTop(p.ScreenHeight() - f.Height());
}

void SaveSettings(Form1Model& f) {
    // Leaving here also skips the rounding and symbols, so values stored earlier stay.
    if (f.windowState() == WindowState::Minimized) return;
    Save(f, "MainLeft", f.num.SingleToText(f.Left()));
    Save(f, "MainTop", f.num.SingleToText(f.Top()));
    Save(f, "RoundTo", f.RoundTo.Text());
    Save(f, "DecimalSymbol", f.DecimalSymbol.Text());
    Save(f, "DigitGroupingSymbol", f.DigitGroupingSymbol.Text());
}

}  // namespace zc
