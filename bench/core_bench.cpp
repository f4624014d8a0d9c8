// What the core costs per action, without a display: one keystroke in the converter, one paste
// into a number field, one Calculate on each page (its worked example), and the whole start-up of
// the window model.
#include <benchmark/benchmark.h>

#include "controls/user_input.h"
#include "testing/memory_platform.h"
#include "window/form1.h"

namespace {

// The window loaded with its worked examples, on the page of the given option.
struct LoadedWindow {
    explicit LoadedWindow(zc::OptionButton& (*page)(zc::Form1&)) : form(platform) {
        form.Load();
        zc::PersonClick(page(form));
    }
    zc::MemoryPlatform platform;
    zc::Form1 form;
};

// One digit typed over the whole text of the inch field, which converts its row.
void ConverterKeystroke(benchmark::State& state) {
    LoadedWindow w([](zc::Form1& f) -> zc::OptionButton& { return f.Option3; });
    zc::TextBox& inch = w.form.LduMmInch(1);
    char32_t digit = '2';
    for (auto _ : state) {
        inch.SetSelStart(0);
        inch.SetSelLength(inch.Length());
        digit = digit == '2' ? '7' : '2';
        zc::PersonType(inch, digit);
    }
    if (w.form.LduMmInch(2).Text() != "128" && w.form.LduMmInch(2).Text() != "448")
        state.SkipWithError("no conversion");
}
BENCHMARK(ConverterKeystroke);

// A paste over the whole text of "Side or Angle 1", which has no length limit: a number that
// lands, and 20 000 digits read at once and refused (beyond any double).
void PasteIntoNumberField(benchmark::State& state, std::size_t digits) {
    LoadedWindow w([](zc::Form1& f) -> zc::OptionButton& { return f.Option0; });
    zc::TextBox& side = w.form.BTtrig(0);
    const std::string pasted = digits == 0 ? "-1,234.5" : std::string(digits, '7');
    for (auto _ : state) {
        side.SetSelStart(0);
        side.SetSelLength(side.Length());
        zc::PersonPaste(side, pasted);
    }
    if ((digits == 0) != (side.Text() == "-1234.5")) state.SkipWithError("the paste went wrong");
}
BENCHMARK_CAPTURE(PasteIntoNumberField, OneNumber, 0);
BENCHMARK_CAPTURE(PasteIntoNumberField, TwentyThousandDigits, 20000);

void Calculate(benchmark::State& state, zc::OptionButton& (*page)(zc::Form1&)) {
    LoadedWindow w(page);
    for (auto _ : state) zc::PersonClick(w.form.CalculateButton);
    if (!w.form.LabelMessage.Caption().empty()) state.SkipWithError(w.form.LabelMessage.Caption().c_str());
}
BENCHMARK_CAPTURE(Calculate, BasicTrig, [](zc::Form1& f) -> zc::OptionButton& { return f.Option0; });
BENCHMARK_CAPTURE(Calculate, TriangleLine, [](zc::Form1& f) -> zc::OptionButton& { return f.Option1; });
BENCHMARK_CAPTURE(Calculate, TwoLines, [](zc::Form1& f) -> zc::OptionButton& { return f.Option2; });

// The window model built and loaded: its share of the desktop start-up.
void StartUp(benchmark::State& state) {
    zc::MemoryPlatform platform;
    for (auto _ : state) {
        zc::Form1 form(platform);
        form.Load();
        benchmark::DoNotOptimize(form.LabelMessage.Caption());
    }
}
BENCHMARK(StartUp);

}  // namespace

BENCHMARK_MAIN();
