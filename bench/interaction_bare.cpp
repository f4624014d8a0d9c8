// zc_interaction_bare LABELS PAGE_WIDGETS: the baseline of the interaction benchmark. A bare Qt
// Widgets window of the calculator's size (415 x 286) with what its actions do, done plainly:
// a line edit to type in; "Calculate" (at 10,40) sets LABELS label texts and redraws a picture
// of the schematic's size; "Page" (at 10,70) builds and shows, the first time, a page of
// PAGE_WIDGETS line edits and labels.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>
#include <cstdlib>
#include <vector>

namespace {

constexpr QSize kPicture(130, 185);  // the schematic's size

// The picture redrawn as the schematic is: lines on white, a little different each time.
void Draw(QLabel& picture, int n) {
    QPixmap pixmap(kPicture);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.drawLine(10, 10 + n % 20, 10, 170);
    painter.drawLine(10, 170, 120, 170);
    painter.drawLine(10, 10 + n % 20, 120, 170);
    painter.drawText(60, 90, QString::number(n));
    painter.end();
    picture.setPixmap(pixmap);
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const int labels = argc > 1 ? std::atoi(argv[1]) : 7;
    const int page_widgets = argc > 2 ? std::atoi(argv[2]) : 33;
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.setFixedSize(415, 286);
    auto* edit = new QLineEdit(QStringLiteral("1"), &window);
    edit->setGeometry(10, 10, 100, 22);
    auto* calculate = new QPushButton(QStringLiteral("Calculate"), &window);
    calculate->setGeometry(10, 40, 80, 24);
    auto* show_page = new QPushButton(QStringLiteral("Page"), &window);
    show_page->setGeometry(10, 70, 80, 24);
    auto* picture = new QLabel(&window);
    picture->setGeometry(270, 10, kPicture.width(), kPicture.height());
    Draw(*picture, 0);
    std::vector<QLabel*> texts;
    for (int k = 0; k < labels; ++k) {
        texts.push_back(new QLabel(&window));
        texts.back()->setGeometry(120, 10 + k * 24, 140, 22);
    }
    int runs = 0;
    QObject::connect(calculate, &QPushButton::clicked, [&] {
        ++runs;
        for (QLabel* text : texts) text->setText(QString::number(runs * 1.5 + text->y()));
        Draw(*picture, runs);
    });
    QWidget* page = nullptr;
    QObject::connect(show_page, &QPushButton::clicked, [&] {
        if (page != nullptr) return;
        page = new QWidget(&window);
        page->setGeometry(0, 100, 415, 186);
        for (int k = 0; k < page_widgets; ++k) {
            QWidget* w = k % 2 == 0 ? static_cast<QWidget*>(new QLineEdit(QStringLiteral("0"), page))
                                    : new QLabel(QStringLiteral("Label"), page);
            w->setGeometry(k % 8 * 50, k / 8 * 30, 46, 22);
        }
        page->show();
    });
    window.show();
    return QApplication::exec();
}
