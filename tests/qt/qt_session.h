#pragma once
// What the tests of the desktop binding share: one run of the calculator on the offscreen
// platform, the widgets by their controls' names, and a settings store of their own.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "controls/app_info.h"
#include "platform/qt/app_id.h"
#include "platform/qt/qt_platform.h"
#include "window/form1.h"

namespace zc::qt_test {

inline QString Q(const std::string& text) { return QString::fromStdString(text); }

// The file the calculator keeps its settings in, as every desktop program finds it.
inline QString SettingsPath() {
    return qEnvironmentVariable("XDG_CONFIG_HOME") + QLatin1Char('/') + QLatin1String(kSettingsOrganization) +
           QLatin1Char('/') + QLatin1String(kAppTitle) + QLatin1String(".conf");
}

inline QSettings Store() { return QSettings(SettingsPath(), QSettings::IniFormat); }

// The per-user settings go to a temporary folder.
inline void UseTemporarySettings(const QTemporaryDir& dir) {
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path()));
}

// A temporary folder that holds the per-user settings for as long as it lives.
class TemporarySettings {
public:
    TemporarySettings() {
        if (!dir_.isValid()) qFatal("no temporary folder for the settings");
        UseTemporarySettings(dir_);
    }

private:
    QTemporaryDir dir_;
};

// The settings file's bytes, and a file written by hand.
inline QByteArray SettingsText() {
    QFile file(SettingsPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
inline void WriteSettingsText(const QByteArray& text) {
    QDir().mkpath(QFileInfo(SettingsPath()).path());
    QFile file(SettingsPath());
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) qFatal("cannot write the settings file");
}

// The base of the binding's test classes: the settings live in a temporary folder for the whole
// run, and each test starts with none stored. QTest runs the slots a test class inherits; a class
// with an init of its own calls this one first.
class SettingsFixture : public QObject {
    Q_OBJECT

protected slots:
    void init() { Store().clear(); }

private:
    TemporarySettings settings_;
};

// A point of Form1's bare background: between the page options "Triangle" and "Triangle / Line".
inline const QPoint kBareBackground(96, 12);

// One run of the calculator: the main window loaded and shown on the offscreen platform.
class Session {
public:
    // positionsKnown false: a platform that, like Wayland, neither tells nor takes window positions.
    // A decimal point and a comma for grouping whatever the machine's locale, unless the test
    // names another (nothing: the machine's own): what the tests check is the binding, not the
    // locale the machine happens to have.
    // catalogue: the translation catalogue file to show the texts from (the pseudo-language's).
    explicit Session(bool positionsKnown = true, std::optional<NumberLocale> locale = NumberLocale{".", ","},
                     const QString& catalogue = {})
        : platform(std::move(locale), catalogue) {
        platform.SetWindowPositionsKnown(positionsKnown);
        form.Load();
        platform.ShowMain(form);
        view()->shell().activateWindow();
        if (!QTest::qWaitForWindowActive(&view()->shell())) qFatal("the main window never became active");
    }
    ~Session() {
        if (WindowView* main = view()) main->Detach();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Exits as a person does, which saves the settings.
    void Exit() {
        QTest::mouseClick(Widget<QAbstractButton>("ExitButton"), Qt::LeftButton);
        if (form.loaded()) qFatal("the main window is still loaded after Exit");
    }

    WindowView* view() const { return platform.ViewOf(form); }
    // The view of an open dialog, once it is the active window (as a window manager makes it).
    WindowView* Dialog(const std::string& name) const {
        Window* dialog = form.OpenDialog(name);
        WindowView* view = dialog != nullptr ? platform.ViewOf(*dialog) : nullptr;
        if (view == nullptr) qFatal("the dialog %s is not open", name.c_str());
        view->shell().activateWindow();
        if (!QTest::qWaitFor([view] { return QApplication::activeWindow() == &view->shell(); }))
            qFatal("the dialog %s never became active", name.c_str());
        return view;
    }

    template <class W = QWidget>
    W* Widget(const char* name, QWidget* in = nullptr) const {
        W* widget = (in != nullptr ? in : view())->findChild<W*>(QLatin1String(name));
        if (widget == nullptr) qFatal("no widget %s", name);
        return widget;
    }

    QtPlatform platform;
    Form1 form{platform};
};

// Shows every page of Form1 once, as a person does, and comes back to the first: the widgets of
// a page are built when it first shows.
inline void ShowEveryPage(Session& s) {
    for (const char* option : {"Option1", "Option2", "Option3", "Option0"})
        QTest::mouseClick(s.Widget(option), Qt::LeftButton);
}

// Shows a page (where names its option; "every page" shows each once and ends on the first) or
// opens a dialog ("frmAbout", "Form2", "Form3") as a person does; returns the window shown.
inline WindowView* Show(Session& s, const QString& where) {
    if (where == QLatin1String("every page")) {
        ShowEveryPage(s);
        return s.view();
    }
    if (where == QLatin1String("frmAbout")) {
        QTest::mouseClick(s.Widget("AboutButton"), Qt::LeftButton);
        return s.Dialog("frmAbout");
    }
    if (where == QLatin1String("Form2") || where == QLatin1String("Form3")) {
        const bool two = where == QLatin1String("Form2");
        QTest::mouseClick(s.Widget(two ? "Option1" : "Option2"), Qt::LeftButton);
        QTest::mouseDClick(s.Widget(two ? "PointX(1)" : "LPointX(1)"), Qt::LeftButton);
        return s.Dialog(where.toStdString());
    }
    QTest::mouseClick(s.Widget(where.toLatin1().constData()), Qt::LeftButton);
    return s.view();
}

// On the two-lines page, two lines of slope 1 that never meet: (0, 0) to (1, 1) and (0, 1) to (1, 2).
inline void EnterParallelLines(Session& s) {
    const char* const xs[] = {"0", "1", "0", "1"};
    const char* const ys[] = {"0", "1", "1", "2"};
    for (int k = 1; k <= 4; ++k) {
        s.form.LPointX(k).SetText(xs[k - 1]);
        s.form.LPointY(k).SetText(ys[k - 1]);
    }
}

// The model control a widget shows: its object name is the control's full name, "BTtrig(3)".
inline Control& ModelOf(const Window& window, const QWidget& widget) {
    const QString name = widget.objectName();
    const qsizetype open = name.indexOf('(');
    if (open < 0) return *window.Find(name.toStdString());
    return *window.Find(name.left(open).toStdString(), name.mid(open + 1).chopped(1).toInt());
}

// Counts the calls of a model event and passes each on to the handler it had.
template <class... Args>
void Count(std::function<void(Args...)>& event, int& calls) {
    event = [&calls, before = event](Args... args) {
        ++calls;
        if (before) before(args...);
    };
}

}  // namespace zc::qt_test
