// F1 on the real widgets of every window: the guide opens in the program's own help window at the
// section of the page or dialog showing, one window for every F1, and Escape closes it.
#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>

#include "platform/qt/help_window.h"
#include "qt_session.h"

using namespace zc;
using namespace zc::qt_test;

namespace {
// The block of the guide that carries the anchor, or an invalid block.
QTextBlock AnchorBlock(const QTextDocument& guide, const QString& anchor) {
    // Anchor names sit in the character format of a text fragment, not on the block, so each
    // block's fragments are searched in document order. The first block with the name wins.
    for (QTextBlock block = guide.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().anchorNames().contains(anchor)) return block;
    return {};
}

// Whether the block shows in the browser's viewport.
bool Shows(QTextBrowser& browser, const QTextBlock& block) {
    // The block's rectangle is in document coordinates, and the scroll bar's value is the document
    // height above the viewport. Scrolled to 500 with a viewport 300 high, a block from 520 to 540
    // shows; one from 790 to 810 is cut at the bottom and does not count.
    const QRectF at = browser.document()->documentLayout()->blockBoundingRect(block);
    const int top = browser.verticalScrollBar()->value();
    return at.top() >= top && at.bottom() <= top + browser.viewport()->height();
}
}  // namespace

class HelpTest : public SettingsFixture {
    Q_OBJECT

private slots:
    void f1OpensTheGuideAtTheSectionOfWhatShows_data();
    void f1OpensTheGuideAtTheSectionOfWhatShows();
    void everyF1GoesToTheOneHelpWindow();
};

// Each row names the page or dialog to open, the widget that gets F1 and the anchor of the section
// expected in view. The anchors must match those in the guide.
void HelpTest::f1OpensTheGuideAtTheSectionOfWhatShows_data() {
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("section");
    QTest::newRow("Basic Trig., a field") << "Option0"
                                          << "BTtrig(1)"
                                          << "basic-trig";
    QTest::newRow("Triangle Line Intersection, a field") << "Option1"
                                                         << "PointY(3)"
                                                         << "triangle-line";
    QTest::newRow("2 Line Intersection, a button") << "Option2"
                                                   << "CalculateButton"
                                                   << "two-lines";
    // A locked field takes no typing, yet F1 pressed in it must still open the help.
    QTest::newRow("LDU MM Inch, a locked result") << "Option3"
                                                  << "LduMmInch(5)"
                                                  << "converter";
    QTest::newRow("Form2, a list field") << "Form2"
                                         << "Text2"
                                         << "triangle-line-entry";
    QTest::newRow("Form3, an option") << "Form3"
                                      << "Option3"
                                      << "two-lines-entry";
    QTest::newRow("frmAbout, a symbol field") << "frmAbout"
                                              << "DecimalSymbol"
                                              << "about";
}

void HelpTest::f1OpensTheGuideAtTheSectionOfWhatShows() {
    QFETCH(QString, where);
    QFETCH(QString, widget);
    QFETCH(QString, section);
    Session s;
    // Nothing of the guide is built before it is asked for.
    QVERIFY(s.platform.helpWindow() == nullptr);
    WindowView* window = Show(s, where);
    // Looked up within the window just shown, because names recur: Option3 is an option of Form3
    // and also the main window's switch to the converter page.
    QWidget* target = s.Widget(widget.toLatin1().constData(), window);
    target->setFocus(Qt::TabFocusReason);
    QTest::keyClick(target, Qt::Key_F1);

    // The window is deleted after it closes. A QPointer turns null at that moment, which lets the
    // wait at the end notice it without touching a dead object.
    QPointer<HelpWindow> help = s.platform.helpWindow();
    QVERIFY(help != nullptr);
    // Waits until the window is on screen, so the viewport has its shown size when the section's
    // position is measured against it.
    QVERIFY(QTest::qWaitForWindowExposed(help));
    QTextBrowser& browser = help->browser();
    QCOMPARE(browser.source().fileName(), QStringLiteral("guide.md"));
    const QTextBlock heading = AnchorBlock(*browser.document(), section);
    QVERIFY2(heading.isValid(), qPrintable("the guide has no section " + section));
    QVERIFY2(Shows(browser, heading), qPrintable("the section " + section + " is not in view"));
    // F1 opens no dialog and changes nothing in the window it was pressed in.
    QVERIFY(window->isVisible());

    QTest::keyClick(&browser, Qt::Key_Escape);
    QVERIFY(!help->isVisible());
    // Escape hides the window at once, but its deletion comes later from the event loop, which
    // qWaitFor keeps running until the pointer is null.
    QVERIFY(QTest::qWaitFor([&help] { return help == nullptr; }));
    QVERIFY(window->isVisible());
}

// Presses F1 on two pages without closing the help in between. The second press must return the
// same window and move it to the new page's section.
void HelpTest::everyF1GoesToTheOneHelpWindow() {
    Session s;
    QTest::keyClick(s.Widget("BTtrig(0)"), Qt::Key_F1);
    HelpWindow* first = s.platform.helpWindow();
    QVERIFY(first != nullptr);
    QTest::mouseClick(s.Widget("Option3"), Qt::LeftButton);
    QTest::keyClick(s.Widget("LduMmInch(7)"), Qt::Key_F1);
    QCOMPARE(s.platform.helpWindow(), first);
    QVERIFY(Shows(first->browser(), AnchorBlock(*first->browser().document(), QStringLiteral("converter"))));
    // The list holds only widgets that are windows of their own, so the help window is found here
    // once and is no child of the main window.
    QCOMPARE(QApplication::topLevelWidgets().count(first), 1);
}

QTEST_MAIN(HelpTest)
#include "help_test.moc"
