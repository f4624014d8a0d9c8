// zc_startup_bare WxH CLASS=COUNT...: the baseline of the start-up benchmark. A bare Qt Widgets
// window of W x H pixels holding COUNT plain widgets of each standard Qt CLASS (QLineEdit=60
// QLabel=40 ...), laid out in a grid, as bench/startup.sh learns them from the calculator's window.
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>

namespace {

// Looks the class up by its exact name and makes one widget as a child of the parent, which then
// owns and deletes it; the caller keeps no pointer.
QWidget* Make(const std::string& name, QWidget& parent) {
    static const std::map<std::string, std::function<QWidget*(QWidget&)>> makers = {
        {"QLineEdit", [](QWidget& p) { return new QLineEdit(QStringLiteral("0"), &p); }},
        {"QLabel", [](QWidget& p) { return new QLabel(QStringLiteral("Label"), &p); }},
        {"QPushButton", [](QWidget& p) { return new QPushButton(QStringLiteral("Button"), &p); }},
        {"QRadioButton", [](QWidget& p) { return new QRadioButton(QStringLiteral("x"), &p); }},
        {"QCheckBox", [](QWidget& p) { return new QCheckBox(QStringLiteral("x"), &p); }},
        {"QScrollBar", [](QWidget& p) { return new QScrollBar(Qt::Vertical, &p); }},
        {"QGroupBox", [](QWidget& p) { return new QGroupBox(QStringLiteral("Frame"), &p); }},
        {"QFrame", [](QWidget& p) { return new QFrame(&p); }},
    };
    const auto maker = makers.find(name);
    // A name missing from the table still yields a plain QWidget, so the number of widgets stays
    // as asked.
    return maker != makers.end() ? maker->second(parent) : new QWidget(&parent);
}

}  // namespace

int main(int argc, char* argv[]) {
    // Built before the arguments are read, because QApplication takes Qt's own options out of argc
    // and argv.
    QApplication app(argc, argv);
    int width = 0, height = 0;
    if (argc < 2 || std::sscanf(argv[1], "%dx%d", &width, &height) != 2) {
        std::fputs("usage: zc_startup_bare WxH CLASS=COUNT...\n", stderr);
        return 2;
    }
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.setFixedSize(width, height);
    constexpr int kCell = 24;
    // At least one column, since a window narrower than a cell would otherwise make the % and /
    // below divide by zero.
    const int columns = std::max(1, width / kCell);
    // Runs on across all the classes, so each new class continues the grid instead of covering the
    // last one. At width 415 there are 17 columns, and widget 20 lands in column 3 of row 1, at
    // (72, 24).
    int placed = 0;
    for (int k = 2; k < argc; ++k) {
        const std::string arg = argv[k];
        const std::size_t eq = arg.find('=');
        const int count = std::stoi(arg.substr(eq + 1));
        for (int n = 0; n < count; ++n, ++placed)
            Make(arg.substr(0, eq), window)
                ->setGeometry(placed % columns * kCell, placed / columns * kCell, kCell, kCell);
    }
    // Shown only after the children exist, so they appear with it and need no show() of their own.
    window.show();
    return QApplication::exec();
}
