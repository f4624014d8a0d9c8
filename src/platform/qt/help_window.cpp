#include "platform/qt/help_window.h"

#include <QFile>
#include <QKeySequence>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>

namespace zc {

// The guides as the build put them into the resources: docs/guide.md, its translations
// docs/guide.LANGUAGE.md, and the pictures beside them.
QUrl GuideIn(const QString& language) {
    const QString translated = QStringLiteral(":/help/guide.%1.md").arg(language);
    if (!language.isEmpty() && QFile::exists(translated)) return QUrl(QStringLiteral("qrc") + translated);
    return QUrl(QStringLiteral("qrc:/help/guide.md"));
}

HelpWindow::HelpWindow(const QString& title, const QUrl& guide) : browser_(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(title);
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    browser_->setObjectName(QStringLiteral("HelpText"));
    browser_->setOpenExternalLinks(false);
    browser_->setSource(guide, QTextDocument::MarkdownResource);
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
