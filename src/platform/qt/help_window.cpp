#include "platform/qt/help_window.h"

#include <QKeySequence>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>

namespace zc {

namespace {
// The guide as the build put it into the resources (docs/guide.md and the pictures beside it).
const QUrl kGuide(QStringLiteral("qrc:/help/guide.md"));
}  // namespace

HelpWindow::HelpWindow(const QString& title) : browser_(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(title);
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    browser_->setObjectName(QStringLiteral("HelpText"));
    browser_->setOpenExternalLinks(false);
    browser_->setSource(kGuide, QTextDocument::MarkdownResource);
    // Wide enough for the guide's pictures, in the desktop's own font, and within the screen.
    const QFontMetrics metrics = fontMetrics();
    const QSize wanted(metrics.averageCharWidth() * 90, metrics.height() * 40);
    resize(wanted.boundedTo(screen()->availableGeometry().size() * 0.9));
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);
}

void HelpWindow::ShowSection(const QString& section) {
    show();
    raise();
    activateWindow();
    browser_->verticalScrollBar()->setValue(0);
    browser_->scrollToAnchor(section);
}

}  // namespace zc
