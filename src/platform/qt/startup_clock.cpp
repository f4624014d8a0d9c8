/*
 * Sums steady-clock time for each start-up part and prints both sums in milliseconds; without a
 * usable descriptor fd_ stays -1, and Lap and Report do nothing.
 */
#include "platform/qt/startup_clock.h"

#include <QFontDatabase>
#include <QStringList>
#include <climits>
#include <cstdio>
#include <cstdlib>

namespace zc {

StartupClock::StartupClock() {
    const char* fd = std::getenv("ZC_BENCH_OWN_TIME_FD");
    if (fd == nullptr) return;
    char* end = nullptr;
    const long number = std::strtol(fd, &end, 10);
    // Refuses an empty value, trailing characters as in "3x", and numbers outside an int's range,
    // which the cast below could not keep.
    if (end == fd || *end != '\0' || number < 0 || number > INT_MAX) return;
    fd_ = static_cast<int>(number);
    QFontDatabase::families();
    last_ = Clock::now();
}

void StartupClock::Lap(StartupPart part) {
    if (fd_ < 0) return;
    const Clock::time_point now = Clock::now();
    (part == StartupPart::Model ? model_ : window_) += now - last_;
    last_ = now;
}

void StartupClock::Report() const {
    if (fd_ < 0) return;
    using Milliseconds = std::chrono::duration<double, std::milli>;
    dprintf(fd_, "model %.3f window %.3f\n", Milliseconds(model_).count(), Milliseconds(window_).count());
}

}  // namespace zc
