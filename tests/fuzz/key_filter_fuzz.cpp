// The key filter of the number fields with any decimal and grouping symbols, any key and any
// field text: backspace always passes untouched, digits and "-" always pass, a key is otherwise
// let through only as itself or as the decimal symbol, only when one of the symbols holds it,
// never a second decimal symbol, and TempInt never turns negative (which would mean start-up).
#include <cstdint>
#include <fuzzer/FuzzedDataProvider.h>
#include <string>

#include "controls/utf8.h"
#include "finding.h"
#include "form1_model/field_editing.h"
#include "numeric/number_failure.h"
#include "testing/memory_platform.h"
#include "window/form1.h"

namespace {

using zc::fuzz::Finding;

bool IsDigitOrMinus(const std::string& key) {
    return key.size() == 1 && std::string("1234567890-").find(key[0]) != std::string::npos;
}

void CheckFilter(zc::Form1& f, const std::string& key, const std::string& fieldText) {
    const std::int16_t before = f.TempInt;
    std::string result = key;
    zc::FilterKey(f, result, fieldText);
    const std::string& decimal = f.DecimalSymbol.Text();
    const std::string accepted = "1234567890-" + f.DigitGroupingSymbol.Text() + decimal;
    if (key == "\b") {
        if (result != key || f.TempInt != before) Finding("backspace does not pass untouched", key);
        return;
    }
    if (f.TempInt < 0) Finding("the key filter leaves TempInt negative", key);
    if (IsDigitOrMinus(key) && result != key) Finding("a digit or the minus key is refused", key);
    if (result.empty()) return;
    if (result != key && result != decimal)
        Finding("a key passes as another text than itself or the decimal symbol", key);
    if (accepted.find(key) == std::string::npos)
        Finding("a key that is no digit, no minus and in neither symbol passes", key);
    if (f.TempInt == 13 && fieldText.find(result) != std::string::npos)
        Finding("a second decimal symbol passes", fieldText + " + " + key);
}

// The key handler on a field: the key is swallowed (the sign key leaves the field negated, or as
// it was when its text is no number) or passes as the filter's text.
void CheckKeyPress(zc::Form1& f, zc::TextBox& field, char32_t code) {
    const std::string before = field.Text();
    std::string filtered = zc::utf8::Encode(code);
    zc::FilterKey(f, filtered, before);
    int key = static_cast<int>(code);
    zc::Field_KeyPress(f, field, key);
    if (f.TempInt < 0) Finding("the key handler leaves TempInt negative", before);
    if (filtered == "-") {
        std::string negated = before;
        try {
            negated = f.num.DoubleToText(-f.num.TextToDouble(before));
        } catch (const zc::NumberFailure&) {}
        if (key != 0 || field.Text() != negated) Finding("the sign key does not negate the field", before);
        return;
    }
    if (field.Text() != before) Finding("a key other than the sign changes the field by itself", before);
    const int expected = filtered.empty() ? 0 : static_cast<int>(zc::utf8::First(filtered));
    if (key != expected)
        Finding("the key handler passes another key than the filter's", before + " + " + zc::utf8::Encode(code));
}

// One window for every input, loaded once (so TempInt is past start-up); each input sets its
// symbols afresh.
zc::Form1& LoadedWindow() {
    static zc::MemoryPlatform platform;
    static zc::Form1 form(platform);
    if (!form.loaded()) form.Load();
    return form;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zc::Form1& form = LoadedWindow();
    FuzzedDataProvider in(data, size);
    form.DecimalSymbol.SetText(in.ConsumeRandomLengthString(8));
    form.DigitGroupingSymbol.SetText(in.ConsumeRandomLengthString(8));
    const std::string fieldText = in.ConsumeRandomLengthString(24);
    const char32_t code = in.ConsumeIntegralInRange<char32_t>(0, 0x10FFFF);
    const std::string key = in.ConsumeRandomLengthString(8);
    CheckFilter(form, key, fieldText);
    CheckFilter(form, zc::utf8::Encode(code), fieldText);
    form.BTtrig(0).SetText(fieldText);
    CheckKeyPress(form, form.BTtrig(0), code);
    return 0;
}
