#include "form1_model/window_settings.h"

#include "controls/utf8.h"
#include "form1_model/rounding_digits.h"
#include "numeric/number_failure.h"

namespace zc {

namespace {
const char* const kSection = "Settings";
constexpr std::int16_t kFirstPosition = 1000;
// The symbols' keys: the symbols' first start asks whether either is stored.
const char* const kDecimalSymbolKey = "DecimalSymbol";
const char* const kDigitGroupingSymbolKey = "DigitGroupingSymbol";

// One value kept from one run to the next.
struct StoredValue {
    const char* key;
    // A window position: saved only where the platform tells where the window stands.
    bool position;
    // The text the window takes where the store holds none, or one the window cannot use.
    std::string (*firstText)(const Form1Model& f, const StoredSettings& stored);
    // Whether the window can take the stored text.
    bool (*usable)(const NumberText& num, const std::string& stored);
    void (*take)(Form1Model& f, const std::string& text);
    std::string (*text)(const Form1Model& f);
};

std::string FirstPosition(const Form1Model&, const StoredSettings&) { return IntegerToText(kFirstPosition); }

// The store may hold texts this program never wrote. A position that does not convert, or that
// no window can take, gives the first position; the screen rules then pull it into view.
bool UsablePosition(const NumberText& num, const std::string& stored) {
    try {
        CheckedTwips(num.TextToSingle(stored));
        return true;
    } catch (const NumberFailure&) {
        return false;
    }
}

std::string FirstDigits(const Form1Model&, const StoredSettings&) { return DefaultDigitsText(); }

// A locale's decimal separator the key filter can stand for: one character that is no digit, sign,
// exponent marker, blank or control character.
bool UsableDecimal(const std::string& decimal) {
    if (utf8::Length(decimal) != 1) return false;
    const char32_t c = utf8::First(decimal);
    return c > 0x20 && c != 0x7f && !(c >= '0' && c <= '9') && c != '-' && c != '+' && c != 'E' && c != 'e';
}

// With neither symbol stored, the decimal symbol starts as the locale's own, so that the decimal
// key types what the conversions read. The grouping symbol starts as "." (or "," where the point
// is the decimal symbol), not the locale's own grouping separator, which few keyboards type: the
// point key then types the decimal symbol in every locale. A stored symbol is kept.
std::string FirstDecimal(const Form1Model& f, const StoredSettings& stored) {
    const std::string& own = f.num.locale().decimal;
    const bool neither = !stored.contains(kDecimalSymbolKey) && !stored.contains(kDigitGroupingSymbolKey);
    return neither && UsableDecimal(own) ? own : ".";
}

std::string FirstGrouping(const Form1Model& f, const StoredSettings& stored) {
    return FirstDecimal(f, stored) == "." ? "," : ".";
}

// Any text is a symbol the window takes.
bool AnyText(const NumberText&, const std::string&) { return true; }

// Each value once, in the order it is saved.
const StoredValue kStoredValues[] = {
    {"MainLeft", true, FirstPosition, UsablePosition,
     [](Form1Model& f, const std::string& text) { f.SetLeft(f.num.TextToSingle(text)); },
     [](const Form1Model& f) { return f.num.SingleToText(f.Left()); }},
    {"MainTop", true, FirstPosition, UsablePosition,
     [](Form1Model& f, const std::string& text) { f.SetTop(f.num.TextToSingle(text)); },
     [](const Form1Model& f) { return f.num.SingleToText(f.Top()); }},
    {"RoundTo", false, FirstDigits, OffersDigits,
     [](Form1Model& f, const std::string& text) { f.RoundTo.SetText(text); },
     [](const Form1Model& f) { return f.RoundTo.Text(); }},
    {kDecimalSymbolKey, false, FirstDecimal, AnyText,
     [](Form1Model& f, const std::string& text) { f.DecimalSymbol.SetText(text); },
     [](const Form1Model& f) { return f.DecimalSymbol.Text(); }},
    {kDigitGroupingSymbolKey, false, FirstGrouping, AnyText,
     [](Form1Model& f, const std::string& text) { f.DigitGroupingSymbol.SetText(text); },
     [](const Form1Model& f) { return f.DigitGroupingSymbol.Text(); }},
};
}  // namespace

void LoadSettings(Form1Model& f) {
    Platform& p = f.platform();
    const StoredSettings stored = p.ReadSettings(p.AppTitle(), kSection);
    for (const StoredValue& value : kStoredValues) {
        const auto found = stored.find(value.key);
        const bool usable = found != stored.end() && value.usable(f.num, found->second);
        value.take(f, usable ? found->second : value.firstText(f, stored));
    }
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
    Platform& p = f.platform();
    std::vector<Setting> entries;
    for (const StoredValue& value : kStoredValues)
        // Where the position is unknown the stored one stays as it was.
        if (!value.position || p.WindowPositionsKnown()) entries.push_back({value.key, value.text(f)});
    p.SaveSettings(p.AppTitle(), kSection, entries);
}

}  // namespace zc
