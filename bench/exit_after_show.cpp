// Preloaded into a Qt program by bench/startup.sh (LD_PRELOAD), so the program measured is the one
// shipped, unchanged. It defines the moment "window shown": the first paint event of a top-level
// window has been handled and the event loop has come round again, so the painted frame has gone
// to the display server. At that moment the program ends at once with _exit(0), before any
// teardown. With ZC_BENCH_WIDGETS set it first writes to stderr the window's size in pixels and
// its widgets counted by their standard Qt class, for the bare window to copy.
#include <QApplication>
#include <QCoreApplication>
#include <QMetaObject>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <map>
#include <string>
#include <unistd.h>

namespace {

// The nearest class of the widget that comes from Qt itself ("QLineEdit", not a subclass).
std::string StandardClass(const QWidget& widget) {
    const QMetaObject* meta = widget.metaObject();
    while (meta->superClass() != nullptr && std::string(meta->className()).rfind("Q", 0) != 0)
        meta = meta->superClass();
    return meta->className();
}

void Report(const QWidget& window) {
    std::map<std::string, int> counts;
    for (const QWidget* w : QApplication::allWidgets())
        if (w != &window && w->window() == &window) ++counts[StandardClass(*w)];
    std::fprintf(stderr, "size %dx%d widgets", window.width(), window.height());
    for (const auto& [name, count] : counts) std::fprintf(stderr, " %s=%d", name.c_str(), count);
    std::fprintf(stderr, "\n");
}

class ExitAfterShow : public QObject {
public:
    bool eventFilter(QObject* target, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(target);
        if (event->type() == QEvent::Paint && widget != nullptr && widget->isWindow() && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, [widget] {
                if (qEnvironmentVariableIsSet("ZC_BENCH_WIDGETS")) Report(*widget);
                std::fflush(stderr);
                _exit(0);
            });
        }
        return false;
    }

private:
    bool seen_ = false;
};

void Install() { QCoreApplication::instance()->installEventFilter(new ExitAfterShow); }

}  // namespace

// Runs when the program constructs its QApplication.
Q_COREAPP_STARTUP_FUNCTION(Install)
