#include "form1_model/window_settings.h"

#include <cmath>

#include "numeric/number_failure.h"

namespace zc {

namespace {
const char* const kSection = "Settings";
constexpr std::int16_t kDefaultPosition = 1000;
const char* const kDefaultRoundTo = "3";

std::string Get(Form1Model& f, const char* key, const std::string& defaultText) {
    Platform& p = f.platform();
    return p.GetSetting(p.AppTitle(), kSection, key, defaultText);
}

// The store may hold texts this program never wrote. A position that does not convert, or that
// no window can take, gives the default position; the screen rules then pull it into view.
float StoredPosition(Form1Model& f, const char* key) {
    try {
        return CheckedTwips(f.num.TextToSingle(Get(f, key, IntegerToText(kDefaultPosition))));
    } catch (const NumberFailure&) {
        return kDefaultPosition;
    }
}

// A digit count must be a whole number from 0 to 5 (the range of VScroll1), else the default.
std::string StoredRoundTo(Form1Model& f) {
    const std::string text = Get(f, "RoundTo", kDefaultRoundTo);
    try {
        const double digits = f.num.TextToDouble(text);
        if (digits >= 0 && digits <= 5 && digits == std::floor(digits)) return text;
    } catch (const NumberFailure&) {
    }
    return kDefaultRoundTo;
}
}  // namespace

void LoadSettings(Form1Model& f) {
    f.SetLeft(StoredPosition(f, "MainLeft"));
    f.SetTop(StoredPosition(f, "MainTop"));
    f.RoundTo.SetText(StoredRoundTo(f));
    f.DecimalSymbol.SetText(Get(f, "DecimalSymbol", "."));
    f.DigitGroupingSymbol.SetText(Get(f, "DigitGroupingSymbol", ","));
}

void KeepOnScreen(Form1Model& f) {
    Platform& p = f.platform();
    if (f.Left() < 0) f.SetLeft(0);
    if (f.Top() < 0) f.SetTop(0);
    if (f.Width() + f.Left() > p.ScreenWidth()) f.SetLeft(p.ScreenWidth() - f.Width());
    if (f.Height() + f.Top() > p.ScreenHeight()) f.SetTop(p.ScreenHeight() - f.Height());
}

void SaveSettings(Form1Model& f) {
    if (f.windowState() == WindowState::Minimized) return;
    Platform& p = f.platform();
    p.SaveSettings(p.AppTitle(), kSection,
                   {{"MainLeft", f.num.SingleToText(f.Left())},
                    {"MainTop", f.num.SingleToText(f.Top())},
                    {"RoundTo", f.RoundTo.Text()},
                    {"DecimalSymbol", f.DecimalSymbol.Text()},
                    {"DigitGroupingSymbol", f.DigitGroupingSymbol.Text()}});
}

}  // namespace zc
