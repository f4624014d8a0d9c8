// The program in the pseudo-language, whose catalogue translates every text as itself in
// brackets: a text on screen, in a tooltip, a message or read aloud that has no brackets is one
// the catalogue lacks, glued together in code or written past the texts' owner.
#include <QAccessible>
#include <QLineEdit>
#include <QMessageBox>

#include "platform/qt/help_window.h"
#include "qt_session.h"

using namespace zc;
using namespace zc::qt_test;

namespace {

// A text needs no translation when it is the program's name, or when, outside its bracketed
// translations, no two letters stand together: numbers, the letters that name axes, points and
// quantities ("x", "P", "C", "&1"), symbols ("&?", ".").
bool NeedsNoMoreTranslation(const QString& text) {
    if (text == QLatin1String(kAppTitle)) return true;
    int depth = 0;
    QChar before;
    for (const QChar c : text) {
        if (c == QLatin1Char('[')) {
            ++depth;
        } else if (c == QLatin1Char(']') && depth > 0) {
            --depth;
        } else if (depth == 0) {
            if (c.isLetter() && before.isLetter()) return false;
            before = c;
            continue;
        }
        before = QChar();
    }
    return true;
}

void Check(QStringList& untranslated, const QString& where, const QString& what, const QString& text) {
    if (!NeedsNoMoreTranslation(text)) untranslated << where + QLatin1Char(' ') + what + QLatin1String(": ") + text;
}

// What the accessible object and those within it are called and described as.
void CheckAccessible(QStringList& untranslated, QAccessibleInterface* object, const QString& where) {
    if (object == nullptr) return;
    const QString name = object->object() != nullptr ? object->object()->objectName() : QString();
    const QString here = name.isEmpty() ? where : name;
    Check(untranslated, here, QStringLiteral("accessible name"), object->text(QAccessible::Name));
    Check(untranslated, here, QStringLiteral("accessible description"), object->text(QAccessible::Description));
    for (int k = 0; k < object->childCount(); ++k) CheckAccessible(untranslated, object->child(k), here);
}

// Every text of the window and its widgets a person reads or hears, but what the person typed
// and the numbers the fields show.
QStringList Untranslated(QWidget* window) {
    QStringList untranslated;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* widget : widgets) {
        const QString name = widget->objectName();
        if (widget->isWindow()) Check(untranslated, name, QStringLiteral("title"), widget->windowTitle());
        Check(untranslated, name, QStringLiteral("tooltip"), widget->toolTip());
        if (qobject_cast<QLineEdit*>(widget) == nullptr)
            for (const char* property : {"text", "title"})
                Check(untranslated, name, QLatin1String(property), widget->property(property).toString());
    }
    CheckAccessible(untranslated, QAccessible::queryAccessibleInterface(window), window->objectName());
    return untranslated;
}

}  // namespace

class PseudoLanguageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void everyWindowIsTranslated_data();
    void everyWindowIsTranslated();
    void theMessagesAreTranslated();
    void theCheckFindsAnUntranslatedText_data();
    void theCheckFindsAnUntranslatedText();

private:
    QTemporaryDir settingsDir_;
};

void PseudoLanguageTest::initTestCase() {
    QVERIFY(settingsDir_.isValid());
    UseTemporarySettings(settingsDir_);
}

void PseudoLanguageTest::everyWindowIsTranslated_data() {
    QTest::addColumn<QString>("where");
    for (const char* where : {"every page", "Form2", "Form3", "frmAbout", "help window"}) QTest::newRow(where) << where;
}

void PseudoLanguageTest::everyWindowIsTranslated() {
    QFETCH(QString, where);
    Session s(true, NumberLocale{".", ","}, QStringLiteral(ZC_PSEUDO_CATALOGUE));
    // The guide's own text is docs/guide.md, not a text of the catalogue: its window's is.
    const bool help = where == QLatin1String("help window");
    QWidget* window = help ? nullptr : Show(s, where);
    if (help) {
        QTest::keyClick(s.view(), Qt::Key_F1);
        window = s.platform.helpWindow();
        QVERIFY(window != nullptr);
    }
    // The schematic's turn and its description are set by a turn of the bar and a Calculate.
    if (where == QLatin1String("every page")) {
        QTest::mouseClick(s.Widget("Option1"), Qt::LeftButton);
        QTest::mouseClick(s.Widget("CalculateButton"), Qt::LeftButton);
        QTest::mouseClick(s.Widget("Option2"), Qt::LeftButton);
        QTest::mouseClick(s.Widget("CalculateButton"), Qt::LeftButton);
    }
    const QStringList untranslated = Untranslated(window);
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1Char('\n'))));
}

// The message line after a failing Calculate, and the message box of a missing system tool.
void PseudoLanguageTest::theMessagesAreTranslated() {
    Session s(true, NumberLocale{".", ","}, QStringLiteral(ZC_PSEUDO_CATALOGUE));
    QTest::mouseClick(s.Widget("Option2"), Qt::LeftButton);
    EnterParallelLines(s);
    QTest::mouseClick(s.Widget("CalculateButton"), Qt::LeftButton);
    const QString message = s.Widget("LabelMessage")->property("text").toString();
    QVERIFY(!message.isEmpty());
    QVERIFY2(NeedsNoMoreTranslation(message), qPrintable(message));

    // No system-information tool on a PATH of an empty folder.
    const QByteArray path = qgetenv("PATH");
    QTemporaryDir empty;
    qputenv("PATH", QFile::encodeName(empty.path()));
    QTest::mouseClick(s.Widget("cmdSysInfo", Show(s, QStringLiteral("frmAbout"))), Qt::LeftButton);
    qputenv("PATH", path);
    QMessageBox* box = nullptr;
    QVERIFY(QTest::qWaitFor([&box] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if ((box = qobject_cast<QMessageBox*>(top)) != nullptr && box->isVisible()) return true;
        return false;
    }));
    QVERIFY2(NeedsNoMoreTranslation(box->text()), qPrintable(box->text()));
    QVERIFY2(NeedsNoMoreTranslation(box->windowTitle()), qPrintable(box->windowTitle()));
    box->close();
}

// The rule itself: what it lets pass and what it finds.
void PseudoLanguageTest::theCheckFindsAnUntranslatedText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("passes");
    QTest::newRow("a translation") << "[C&lear]" << true;
    QTest::newRow("translations within a translation") << "[[Side or Angle 1] is side a]" << true;
    QTest::newRow("a filled-in number") << "[Error in Side or Angle 2]" << true;
    QTest::newRow("a number") << "-1.5E+20" << true;
    QTest::newRow("an axis letter") << "x" << true;
    QTest::newRow("a numbered access key") << "&1" << true;
    QTest::newRow("a symbol") << "&?" << true;
    QTest::newRow("nothing") << "" << true;
    QTest::newRow("the program's name") << kAppTitle << true;
    QTest::newRow("an English caption") << "C&lear" << false;
    QTest::newRow("English glued to a translation") << "[Side or Angle 1] is side a" << false;
    QTest::newRow("two letters") << "mm" << false;
}

void PseudoLanguageTest::theCheckFindsAnUntranslatedText() {
    QFETCH(QString, text);
    QFETCH(bool, passes);
    QCOMPARE(NeedsNoMoreTranslation(text), passes);
}

QTEST_MAIN(PseudoLanguageTest)
#include "pseudo_language_test.moc"
