// The calculator's real window for the accessibility test, with a line to the model beside it:
// each "dump" read on stdin is answered with one JSON line on stdout telling, for every window
// open and each of its controls, what the model holds and where the control's widget sits in the
// accessibility tree. The test reads the window over AT-SPI and compares it with that.
#include <QAccessible>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSocketNotifier>
#include <cstdio>
#include <iostream>
#include <string>

#include "platform/qt/qt_platform.h"
#include "window/form1.h"

using namespace zc;

namespace {
QString Q(const std::string& text) { return QString::fromStdString(text); }

const char* KindName(ControlKind kind) {
    switch (kind) {
    case ControlKind::TextBox:
        return "TextBox";
    case ControlKind::OptionButton:
        return "OptionButton";
    case ControlKind::CheckBox:
        return "CheckBox";
    case ControlKind::CommandButton:
        return "CommandButton";
    case ControlKind::ScrollBar:
        return "ScrollBar";
    case ControlKind::Frame:
        return "Frame";
    case ControlKind::Label:
        return "Label";
    case ControlKind::Picture:
        return "Picture";
    case ControlKind::Line:
        break;
    }
    return "Line";
}

// The child indexes from the window's accessible object down to the widget's, as AT-SPI walks them.
QJsonArray AccessiblePath(QWidget& widget) {
    QJsonArray path;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&widget);
    while (face != nullptr && face->object() != widget.window()) {
        QAccessibleInterface* parent = face->parent();
        if (parent == nullptr) break;
        path.prepend(parent->indexOfChild(face));
        face = parent;
    }
    return path;
}

QJsonObject Describe(const Control& control, QWidget& widget) {
    QJsonObject c{{"name", Q(control.FullName())},
                  {"kind", KindName(control.kind())},
                  {"caption", Q(control.Caption())},
                  {"showing", control.IsShowing()},
                  {"enabled", control.Enabled()},
                  {"focusable", control.CanTakeFocus()},
                  {"accessibleName", Q(control.accessibleName())},
                  {"path", AccessiblePath(widget)}};
    switch (control.kind()) {
    case ControlKind::TextBox: {
        const auto& field = static_cast<const TextBox&>(control);
        c["text"] = Q(field.Text());
        c["locked"] = field.Locked();
        c["selStart"] = field.SelStart();
        c["selLength"] = field.SelLength();
        break;
    }
    case ControlKind::OptionButton:
        c["value"] = static_cast<const OptionButton&>(control).Value() ? 1 : 0;
        break;
    case ControlKind::CheckBox:
        c["value"] = static_cast<const CheckBox&>(control).Value();
        break;
    case ControlKind::ScrollBar:
        c["value"] = static_cast<const ScrollBar&>(control).Value();
        break;
    default:
        break;
    }
    return c;
}

// The main window, then each modal dialog over the one before.
QJsonArray Dump(QtPlatform& platform, Form1& form) {
    QJsonArray windows;
    for (Window* w = &form; w != nullptr; w = w->modalDialog()) {
        WindowView* view = platform.ViewOf(*w);
        if (view == nullptr) continue;
        QJsonArray controls;
        for (const auto& control : w->controls())
            if (QWidget* widget = view->WidgetOf(*control)) controls.append(Describe(*control, *widget));
        const Control* focus = w->focus();
        windows.append(QJsonObject{{"name", Q(w->name())},
                                   {"caption", Q(w->Caption())},
                                   {"focus", focus != nullptr ? Q(focus->FullName()) : QString()},
                                   {"active", view->isActiveWindow()},
                                   {"controls", controls}});
    }
    return windows;
}
}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QtPlatform platform;
    Form1 form(platform);
    form.Load();
    platform.ShowMain(form);
    platform.ViewOf(form)->activateWindow();

    QSocketNotifier commands(fileno(stdin), QSocketNotifier::Read);
    QObject::connect(&commands, &QSocketNotifier::activated, &app, [&] {
        std::string line;
        if (!std::getline(std::cin, line) || line == "quit") {
            commands.setEnabled(false);
            QApplication::quit();
            return;
        }
        if (line == "dump")
            std::cout << QJsonDocument(Dump(platform, form)).toJson(QJsonDocument::Compact).toStdString() << std::endl;
    });
    return QApplication::exec();
}
