#pragma once
// The user guide in a window of the program's own, from the program's resources (no browser, no
// network). It is built, and the guide read, the first time F1 asks for it; later F1s bring the
// same window up at another section. Escape closes it.
#include <QTextBrowser>
#include <QWidget>

namespace zc {

class HelpWindow : public QWidget {
public:
    explicit HelpWindow(const QString& title);

    // Shows and raises the window with the section's heading at the top, as far as the guide
    // scrolls; a section the guide lacks shows its start.
    void ShowSection(const QString& section);
    QTextBrowser& browser() { return *browser_; }

private:
    QTextBrowser* browser_;
};

}  // namespace zc
