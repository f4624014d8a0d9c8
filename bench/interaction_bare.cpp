// zc_interaction_bare: the baseline of the interaction benchmark. A bare Qt Widgets window of the
// calculator's size (415 x 286) with what its actions do, done plainly, in widgets of the same
// kinds and counts (positions in the window's client area):
// - a line edit to type in (10,10);
// - "Calculate" (10,40) sets 7 result texts and redraws a picture of the "Basic Trig." schematic's
//   size; a scroll bar of Yrot's size (10,256) does the same with a picture of the "Triangle
//   Line Intersection" schematic's size, as a turn or a zoom step recalculates;
// - three buttons (10,70 / 100 / 130) each build and show, the first time, a page of the widget
//   count of "Triangle / Line", "2 Lines" and "LDU MM Inch";
// - three buttons (10,160 / 190 / 220) each open, built afresh, a window-modal dialog of the size
//   and widget count of About, Form2 and Form3; Escape closes it, and its first button ("OK", at
//   10,10 in the dialog) sets 9 texts of the window (a list of three points) and closes it.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QWidget>
#include <vector>

namespace {

constexpr int kResults = 7;     // the texts a Calculate sets
constexpr int kListFields = 9;  // the fields a list of three points fills
constexpr int kPages[] = {38, 41, 21};
struct DialogShape {
    int widgets;
    QSize client;
};
constexpr DialogShape kDialogs[] = {{14, {374, 210}}, {22, {392, 234}}, {14, {392, 129}}};

// The picture redrawn as a schematic is: lines on white, a little different each time.
void Draw(QLabel& picture, int n) {
    QPixmap pixmap(picture.size());
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    const int w = picture.width() - 10;
    const int h = picture.height() - 15;
    painter.drawLine(10, 10 + n % 20, 10, h);
    painter.drawLine(10, h, w, h);
    painter.drawLine(10, 10 + n % 20, w, h);
    painter.drawText(w / 2, h / 2, QString::number(n));
    painter.end();
    picture.setPixmap(pixmap);
}

QLabel* NewPicture(QWidget& window, const QRect& place) {
    auto* picture = new QLabel(&window);
    picture->setGeometry(place);
    Draw(*picture, 0);
    return picture;
}

QPushButton* NewButton(QWidget& parent, const QString& text, int x, int y) {
    auto* button = new QPushButton(text, &parent);
    button->setGeometry(x, y, 80, 24);
    return button;
}

// A page or a dialog's contents from widget FIRST on, rows from TOP down: line edits, labels and
// option buttons.
void Fill(QWidget& parent, int count, int first, int top) {
    for (int k = first; k < count; ++k) {
        QWidget* w = k % 3 == 0   ? static_cast<QWidget*>(new QLineEdit(QStringLiteral("0"), &parent))
                     : k % 3 == 1 ? static_cast<QWidget*>(new QLabel(QStringLiteral("Label"), &parent))
                                  : new QRadioButton(QStringLiteral("Option"), &parent);
        w->setGeometry(k % 5 * 60, top + k / 5 * 26, 56, 22);
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.setFixedSize(415, 286);
    auto* edit = new QLineEdit(QStringLiteral("1"), &window);
    edit->setGeometry(10, 10, 80, 22);
    std::vector<QLineEdit*> texts;
    for (int k = 0; k < kListFields; ++k) {
        texts.push_back(new QLineEdit(&window));
        texts.back()->setGeometry(100, 10 + k * 24, 120, 22);
    }
    QLabel* basicTrig = NewPicture(window, {275, 10, 130, 185});
    QLabel* triangleLine = NewPicture(window, {250, 100, 156, 163});
    int runs = 0;
    const auto calculate = [&](QLabel& picture) {
        ++runs;
        for (int k = 0; k < kResults; ++k) texts[k]->setText(QString::number(runs * 1.5 + k));
        Draw(picture, runs);
    };
    QObject::connect(NewButton(window, QStringLiteral("Calculate"), 10, 40), &QPushButton::clicked,
                     [&] { calculate(*basicTrig); });
    auto* scroll = new QScrollBar(Qt::Horizontal, &window);
    scroll->setGeometry(10, 256, 98, 17);
    scroll->setRange(-180, 180);
    scroll->setSingleStep(15);
    QObject::connect(scroll, &QScrollBar::valueChanged, [&] { calculate(*triangleLine); });

    for (int p = 0; p < 3; ++p) {
        QObject::connect(NewButton(window, QStringLiteral("Page %1").arg(p + 1), 10, 70 + p * 30),
                         &QPushButton::clicked, [&window, p, page = static_cast<QWidget*>(nullptr)]() mutable {
                             if (page != nullptr) return;
                             page = new QWidget(&window);
                             page->setGeometry(100, 0, 315, 250);
                             Fill(*page, kPages[p], 0, 0);
                             page->show();
                         });
    }
    for (int d = 0; d < 3; ++d) {
        QObject::connect(
            NewButton(window, QStringLiteral("Dialog %1").arg(d + 1), 10, 160 + d * 30), &QPushButton::clicked, [&, d] {
                auto* dialog = new QDialog(&window);
                dialog->setWindowTitle(QStringLiteral("Bare dialog"));
                dialog->setAttribute(Qt::WA_DeleteOnClose);
                dialog->setFixedSize(kDialogs[d].client);
                QObject::connect(NewButton(*dialog, QStringLiteral("OK"), 10, 10), &QPushButton::clicked, [&, dialog] {
                    ++runs;
                    for (int k = 0; k < kListFields; ++k) texts[k]->setText(QString::number(runs + k));
                    dialog->accept();
                });
                Fill(*dialog, kDialogs[d].widgets, 1, 40);
                dialog->open();
            });
    }
    window.show();
    return QApplication::exec();
}
