#pragma once
// The time the program's own start-up code takes: the window model built and loaded, and the main
// window's icon and widgets built and the window shown (its first paint is Qt's). Measured only
// when bench/startup.sh asks for it by naming a file descriptor in ZC_BENCH_OWN_TIME_FD; then Qt's
// font database, which any window reads before it first lays out text, is read before the clock
// starts, so that the figure is the program's own.
#include <chrono>

namespace zc {

enum class StartupPart { Model, Window };

class StartupClock {
public:
    StartupClock();
    // The time since the clock started, or since the last lap, counts for the part.
    void Lap(StartupPart part);
    // Writes "model MS window MS" to the file descriptor the bench named.
    void Report() const;

private:
    using Clock = std::chrono::steady_clock;
    int fd_ = -1;
    Clock::time_point last_;
    Clock::duration model_{};
    Clock::duration window_{};
};

}  // namespace zc
