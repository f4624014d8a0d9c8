// Preloaded into a Qt program by bench/interaction.sh (LD_PRELOAD), so the program measured is the
// one shipped, unchanged. It times each action of the person from the moment its input event
// arrives in the program (a key pressed, a mouse button released: a button acts on release) to the
// end of the first paint after it: the paint event has been handled and the event loop has come
// round again, so the painted frame has gone to the display server (as bench/exit_after_show.cpp
// defines "window shown"). Each time is written in microseconds, one a line, to the file
// descriptor named by ZC_BENCH_INTERACTION_FD.
#include <QCoreApplication>
#include <QEvent>
#include <QInputEvent>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

class TimeToPaint : public QObject {
public:
    explicit TimeToPaint(int fd) : fd_(fd) {}

    bool eventFilter(QObject* target, QEvent* event) override {
        const QEvent::Type type = event->type();
        if ((type == QEvent::KeyPress || type == QEvent::MouseButtonRelease) && event->spontaneous())
            Start(*static_cast<QInputEvent*>(event));
        else if (type == QEvent::Paint && started_ && !painting_ && qobject_cast<QWidget*>(target))
            EndAfterPaint();
        return false;
    }

private:
    // An event that goes on to the parent widget reaches the filter again: time it once.
    void Start(const QInputEvent& input) {
        if (last_ == std::pair(input.type(), input.timestamp())) return;
        last_ = std::pair(input.type(), input.timestamp());
        started_ = Clock::now();
    }

    void EndAfterPaint() {
        painting_ = true;
        QTimer::singleShot(0, [this] {
            const auto us = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - *started_);
            const std::string line = std::to_string(us.count()) + "\n";
            if (write(fd_, line.data(), line.size()) < 0) std::perror("time_to_paint");
            started_.reset();
            painting_ = false;
        });
    }

    int fd_;
    std::optional<std::pair<QEvent::Type, quint64>> last_;
    std::optional<Clock::time_point> started_;
    bool painting_ = false;
};

void Install() {
    bool ok = false;
    const int fd = qEnvironmentVariableIntValue("ZC_BENCH_INTERACTION_FD", &ok);
    if (ok) QCoreApplication::instance()->installEventFilter(new TimeToPaint(fd));
}

}  // namespace

// Runs when the program constructs its QApplication.
Q_COREAPP_STARTUP_FUNCTION(Install)
