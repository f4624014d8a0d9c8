// A list of a million numbers (about 7 MB) in the two-line entry dialog: pasted with its P
// button, copied with its C button, and read by OK, once through the desktop window (the real
// widgets on the offscreen platform, the list field holding a window of the list) and once in the
// core alone on the memory platform, the reference the window's figure is read against. Each also
// tells how far the peak resident memory rose above the program's at its start, per byte of the
// list (the list itself included); run one alone (--benchmark_filter) for its own figure.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <string>
#include <sys/resource.h>

#include "controls/user_input.h"
#include "platform/qt/qt_platform.h"
#include "testing/memory_platform.h"
#include "window/form1.h"

namespace {

constexpr int kNumbers = 1'000'000;

std::string LongList() {
    std::string list;
    list.reserve(kNumbers * 7);
    for (int i = 0; i < kNumbers; ++i) list += std::to_string(100000 + i % 900000) + ' ';
    return list;
}

double PeakBytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) * 1024;
}

// The peak with the application made, before any list.
double startPeak = 0;

zc::Control& In(zc::Window& window, const char* name) { return *window.Find(name); }

// Opens the dialog from the first point's x, pastes, copies and presses OK.
void PasteCopyOk(zc::Form1& form) {
    zc::PersonClick(form.Option2);
    zc::PersonDblClick(form.LPointX(1));
    zc::Window& form3 = *form.OpenDialog("Form3");
    zc::PersonClick(In(form3, "PasteButton1"));
    zc::PersonClick(In(form3, "CopyButton1"));
    zc::PersonClick(In(form3, "OKButton"));
}

template <class Platform>
void LongListPasteCopyOk(benchmark::State& state) {
    Platform platform;
    zc::Form1 form(platform);
    form.Load();
    if constexpr (std::is_same_v<Platform, zc::QtPlatform>) platform.ShowMain(form);
    const std::string list = LongList();
    for (auto _ : state) {
        platform.ClipboardSetText(list);
        PasteCopyOk(form);
        if constexpr (std::is_same_v<Platform, zc::QtPlatform>) QCoreApplication::processEvents();
    }
    if (form.LPointX(1).Text() != "100000" || platform.ClipboardGetText().size() != list.size() + 2)
        state.SkipWithError("the list was not read whole");
    state.counters["peak_rise_per_byte"] = (PeakBytes() - startPeak) / static_cast<double>(list.size());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(list.size()));
}
BENCHMARK_TEMPLATE(LongListPasteCopyOk, zc::MemoryPlatform)->Name("LongList/core")->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(LongListPasteCopyOk, zc::QtPlatform)->Name("LongList/window")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The settings store of a new user, which the window reads at its start.
    const QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    startPeak = PeakBytes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
