// Preloaded into a Qt program by bench/interaction.sh (LD_PRELOAD), so the program measured is the
// one shipped, unchanged. It times each action of the person from the moment its input event
// arrives in the program (a key pressed, a mouse button pressed, released or double-clicked) to
// the end of the paints that show its result: the paint events have been handled and the event
// loop has come round once with no paint, so the painted frame has gone to the display server (as
// bench/exit_after_show.cpp defines "window shown"). When the action shows a new window (a dialog
// opened), that is the new window's first paint, not a repaint of the window below it. Each time is
// written as the input's kind (key, press, release, dblclick) and microseconds, one a line, to the
// file descriptor named by ZC_BENCH_INTERACTION_FD; the bench picks the kind its action acts on
// (a button acts on release, a scroll bar's arrow on press).
#include <QCoreApplication>
#include <QEvent>
#include <QInputEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

const char* KindOf(QEvent::Type type) {
    switch (type) {
    case QEvent::KeyPress:
        return "key";
    case QEvent::MouseButtonPress:
        return "press";
    case QEvent::MouseButtonRelease:
        return "release";
    case QEvent::MouseButtonDblClick:
        return "dblclick";
    default:
        return nullptr;
    }
}

class TimeToPaint : public QObject {
public:
    explicit TimeToPaint(int fd) : fd_(fd) {}

    bool eventFilter(QObject* target, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (KindOf(type) != nullptr && event->spontaneous()) {
            Start(*static_cast<QInputEvent*>(event));
        } else if (started_) {
            auto* widget = qobject_cast<QWidget*>(target);
            if (widget == nullptr) return false;
            // A button repaints itself before it acts: a window it opens paints later.
            if (type == QEvent::Show && widget->isWindow()) shown_ = widget;
            if (type == QEvent::Paint && (shown_.isNull() || widget->window() == shown_)) {
                if (!painting_)
                    EndAfterPaint(shown_);
                else
                    paintedSince_ = true;
            }
        }
        return false;
    }

private:
    // An event that goes on to the parent widget reaches the filter again: time it once.
    void Start(const QInputEvent& input) {
        if (last_ == std::pair(input.type(), input.timestamp())) return;
        last_ = std::pair(input.type(), input.timestamp());
        kind_ = KindOf(input.type());
        started_ = Clock::now();
        shown_.clear();
    }

    // painted: the window shown by the action whose paint this is, if it showed one.
    void EndAfterPaint(const QPointer<QWidget>& painted) {
        painting_ = true;
        paintedSince_ = false;
        QTimer::singleShot(0, [this, painted] { EndIfDone(painted); });
    }

    // A button repaints itself at once, before it acts: what the action changes paints on a later
    // round of the event loop, its update requested after this check was. So the time ends only
    // once a round has gone by with no paint, the last paint's frame gone to the display server.
    void EndIfDone(const QPointer<QWidget>& painted) {
        if (shown_ != painted) {  // the action opened a window meanwhile: wait for its paint
            painting_ = false;
            roundGone_ = false;
            return;
        }
        if (!roundGone_ || paintedSince_) {
            roundGone_ = true;
            paintedSince_ = false;
            QTimer::singleShot(0, [this, painted] { EndIfDone(painted); });
            return;
        }
        painting_ = false;
        roundGone_ = false;
        const auto us = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - *started_);
        const std::string line = std::string(kind_) + " " + std::to_string(us.count()) + "\n";
        if (write(fd_, line.data(), line.size()) < 0) std::perror("time_to_paint");
        started_.reset();
    }

    int fd_;
    std::optional<std::pair<QEvent::Type, quint64>> last_;
    const char* kind_ = "";
    std::optional<Clock::time_point> started_;
    // The window the action showed, if it showed one: the time ends at its first paint.
    QPointer<QWidget> shown_;
    bool painting_ = false;
    // Whether the end has waited one round of the event loop, and a paint came meanwhile.
    bool roundGone_ = false;
    bool paintedSince_ = false;
};

void Install() {
    bool ok = false;
    const int fd = qEnvironmentVariableIntValue("ZC_BENCH_INTERACTION_FD", &ok);
    if (ok) QCoreApplication::instance()->installEventFilter(new TimeToPaint(fd));
}

}  // namespace

// Runs when the program constructs its QApplication.
Q_COREAPP_STARTUP_FUNCTION(Install)
