#include "form1_model/window_settings.h"

#include <optional>

#include "controls/utf8.h"
#include "form1_model/rounding_digits.h"
#include "numeric/number_failure.h"

namespace zc {

namespace {
const char* const kSection = "Settings";
constexpr std::int16_t kDefaultPosition = 1000;

std::string Get(Form1Model& f, const char* key, const std::string& defaultText) {
    Platform& p = f.platform();
    return p.GetSetting(p.AppTitle(), kSection, key, defaultText);
}

// The stored text, or nothing when the key is absent: the store hands back whichever default it is
// given when it holds nothing, so two different defaults that both come back mean absent.
std::optional<std::string> StoredText(Form1Model& f, const char* key) {
    std::string text = Get(f, key, ".");
    if (text == "." && Get(f, key, ",") == ",") return std::nullopt;
    return text;
}

// A locale's decimal separator the key filter can stand for: one character that is no digit, sign,
// exponent marker, blank or control character.
bool UsableDecimal(const std::string& decimal) {
    if (utf8::Length(decimal) != 1) return false;
    const char32_t c = utf8::First(decimal);
    return c > 0x20 && c != 0x7f && !(c >= '0' && c <= '9') && c != '-' && c != '+' && c != 'E' && c != 'e';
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
}  // namespace

void LoadSettings(Form1Model& f) {
    f.SetLeft(StoredPosition(f, "MainLeft"));
    f.SetTop(StoredPosition(f, "MainTop"));
    f.RoundTo.SetText(UsableStoredDigits(f.num, Get(f, "RoundTo", DefaultDigitsText())));
    // With neither symbol stored, the decimal symbol starts as the locale's own, so that the decimal
    // key types what the conversions read. The grouping symbol starts as "." (or "," where the
    // point is the decimal symbol), not the locale's own grouping separator, which few keyboards
    // type: the point key then types the decimal symbol in every locale. A stored symbol is kept.
    const std::optional<std::string> decimal = StoredText(f, "DecimalSymbol");
    const std::optional<std::string> grouping = StoredText(f, "DigitGroupingSymbol");
    const std::string& own = f.num.locale().decimal;
    const bool followLocale = !decimal && !grouping && UsableDecimal(own);
    const std::string startDecimal = followLocale ? own : ".";
    f.DecimalSymbol.SetText(decimal.value_or(startDecimal));
    f.DigitGroupingSymbol.SetText(grouping.value_or(startDecimal == "." ? "," : "."));
}

void KeepOnScreen(Form1Model& f) {
    Platform& p = f.platform();
    if (f.Left() < 0) f.SetLeft(0);
    if (f.Top() < 0) f.SetTop(0);
    if (f.Width() + f.Left() > p.ScreenWidth()) f.SetLeft(p.ScreenWidth() - f.Width());
    if (f.Height() + f.Top() > p.ScreenHeight()) f.SetTop(p.ScreenHeight() - f.Height());
}

void SaveSettings(Form1Model& f) {
    if (f.WindowState() == WindowStateValue::Minimized) return;
    std::vector<Setting> entries;
    // Where the position is unknown the stored one stays as it was.
    if (f.platform().WindowPositionsKnown()) {
        entries.push_back({"MainLeft", f.num.SingleToText(f.Left())});
        entries.push_back({"MainTop", f.num.SingleToText(f.Top())});
    }
    entries.push_back({"RoundTo", f.RoundTo.Text()});
    entries.push_back({"DecimalSymbol", f.DecimalSymbol.Text()});
    entries.push_back({"DigitGroupingSymbol", f.DigitGroupingSymbol.Text()});
    Platform& p = f.platform();
    p.SaveSettings(p.AppTitle(), kSection, entries);
}

}  // namespace zc
