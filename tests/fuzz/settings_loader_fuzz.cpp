// Any stored texts for the five settings keys (each one present or not), read by the window's own
// start-up on the memory platform in either locale. The start-up lets no failure out and leaves a
// window that keeps every rule of WindowRules, lies on the screen, shows a digit count its bar
// agrees with, shows the stored symbols, and stands where a usable stored place puts it. What it
// saves at the end, the next start reads and saves again unchanged. (A stored place with more
// digits than the program writes comes back rounded to its own digits once; that is no loss.)
#include <cstdint>
#include <exception>
#include <fuzzer/FuzzedDataProvider.h>
#include <string>

#include "finding.h"
#include "numeric/number_failure.h"
#include "testing/memory_platform.h"
#include "window/form1.h"
#include "window_rules.h"

namespace {

using zc::fuzz::Finding;

const char* const kKeys[] = {"MainLeft", "MainTop", "RoundTo", "DecimalSymbol", "DigitGroupingSymbol"};
constexpr std::size_t kMostStored = 48;

bool IsStored(const zc::MemoryPlatform& platform, const char* key) {
    return platform.settings.count(zc::MemoryPlatform::Key(zc::kAppTitle, "Settings", key)) != 0;
}

std::string Stored(const zc::MemoryPlatform& platform, const char* key, const std::string& otherwise) {
    const auto found = platform.settings.find(zc::MemoryPlatform::Key(zc::kAppTitle, "Settings", key));
    return found == platform.settings.end() ? otherwise : found->second;
}

// The place a stored text gives when the window can stand there whole; -1 when it cannot.
float UsablePlace(const zc::NumberText& num, const std::string& text, float room) {
    try {
        const float v = num.TextToSingle(text);
        return v >= 0 && v <= room ? v : -1;
    } catch (const zc::NumberFailure&) {
        return -1;
    }
}

void Start(zc::Form1& form, const zc::MemoryPlatform& platform, const std::string& stored) {
    try {
        form.Load();
    } catch (const std::exception& e) {
        Finding("a failure escapes the start-up", stored + " " + e.what());
    }
    zc::fuzz::WindowRules rules(form);
    rules.Check(platform, false);
}

void CheckStarted(const zc::Form1& form, const zc::MemoryPlatform& platform, const std::string& stored) {
    if (form.Left() < 0 || form.Top() < 0 || form.Left() + form.Width() > platform.screenWidth ||
        form.Top() + form.Height() > platform.screenHeight)
        Finding("the window does not lie on the screen", stored);
    if (zc::fuzz::DigitCount(form.num, form.RoundTo.Text()) != 5 - form.VScroll1.Value())
        Finding("RoundTo and its bar show different digit counts", stored);
    // With neither symbol stored, a decimal-comma locale starts with "," and ".".
    const bool comma = !IsStored(platform, "DecimalSymbol") && !IsStored(platform, "DigitGroupingSymbol") &&
                       form.num.locale().decimal == ",";
    if (form.DecimalSymbol.Text() != Stored(platform, "DecimalSymbol", comma ? "," : ".") ||
        form.DigitGroupingSymbol.Text() != Stored(platform, "DigitGroupingSymbol", comma ? "." : ","))
        Finding("a symbol field does not show the stored symbol", stored);
    const float left = UsablePlace(form.num, Stored(platform, "MainLeft", "1000"), platform.screenWidth - form.Width());
    const float top = UsablePlace(form.num, Stored(platform, "MainTop", "1000"), platform.screenHeight - form.Height());
    if ((left >= 0 && form.Left() != left) || (top >= 0 && form.Top() != top))
        Finding("the window does not stand where its usable stored place puts it", stored);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    zc::MemoryPlatform platform;
    if (in.ConsumeBool()) platform.locale = zc::NumberLocale{",", "."};
    std::string stored;  // what the finding shows
    for (const char* key : kKeys) {
        if (!in.ConsumeBool()) continue;
        const std::string text = in.ConsumeRandomLengthString(kMostStored);
        platform.settings[zc::MemoryPlatform::Key(zc::kAppTitle, "Settings", key)] = text;
        stored += std::string(key) + "=" + text + ";";
    }

    {
        zc::Form1 form(platform);
        Start(form, platform, stored);
        CheckStarted(form, platform, stored);
        form.Unload();
    }
    const auto saved = platform.settings;
    zc::Form1 next(platform);
    Start(next, platform, stored);
    CheckStarted(next, platform, stored);
    next.Unload();
    if (platform.settings != saved) Finding("the next start does not save again what this one saved", stored);
    return 0;
}
