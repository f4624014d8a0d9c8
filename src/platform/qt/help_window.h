#pragma once
// The user guide in a window of the program's own, from the program's resources (no browser, no
// network). It is built, and the guide read, the first time F1 asks for it; later F1s bring the
// same window up at another section. Escape closes it.
#include <QTextBrowser>
#include <QUrl>
#include <QWidget>

namespace zc {

// The guide in the language ("de", "pt_BR") where the program carries a translation of it, else
// the English one.
QUrl GuideIn(const QString& language);

class HelpWindow : public QWidget {
public:
    HelpWindow(const QString& title, const QUrl& guide);

    // Shows and raises the window with the section's heading at the top, as far as the guide
    // scrolls; a section the guide lacks shows its start.
    void ShowSection(const QString& section);
    QTextBrowser& browser() { return *browser_; }

private:
    QTextBrowser* browser_;
};

}  // namespace zc
