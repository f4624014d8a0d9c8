// The desktop binding driven through its real widgets: the model and the widgets must agree after
// every key, click and move, and the model alone decides what changes.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStyle>
#include <vector>

#include "platform/qt/font_rule.h"
#include "qt_session.h"

using namespace zc;
using namespace zc::qt_test;

class BindingTest : public SettingsFixture {
    Q_OBJECT

private slots:
    void theWindowOpensAtItsFixedSize();
    void aTypedDigitReachesTheModelThroughKeyPressAndChange();
    void aKeyTheModelSwallowsLeavesTheFieldUnchanged_data();
    void aKeyTheModelSwallowsLeavesTheFieldUnchanged();
    void enterPressesCalculateAndResultsShowInReadOnlyFields();
    void anOptionClickSelectsInTheModelsGroupOnly();
    void tabMovesTheFocusAndTheFieldShowsTheModelsSelection();
    void aHiddenPageIsBuiltWhenFirstShownAsTheModelHoldsIt();
    void aScrollBarMoveRaisesOneChange();
    void aModalDialogBlocksTheMainWindow();
    void enterAndEscapeGoToTheDialogsButtons_data();
    void enterAndEscapeGoToTheDialogsButtons();
    void theHeightTogglesOnlyOnBareBackground();
    void picturesPaintTheirLinesAndLabels();
    void captionsFitTheirControls_data();
    void captionsFitTheirControls();
    void theFontIsTheLargestSizeAtWhichTheTextsFit_data();
    void theFontIsTheLargestSizeAtWhichTheTextsFit();
    void storedTextsLeaveTheFontAsTheLayoutHasIt_data();
    void storedTextsLeaveTheFontAsTheLayoutHasIt();
    void settingsSurviveARestart();
    void aMinimisedExitSavesNothing();
    void aFieldShowsTheModelsWholeText_data();
    void aFieldShowsTheModelsWholeText();
    void aLongPastedListIsReadWhole();
};

void BindingTest::theWindowOpensAtItsFixedSize() {
    Session s;
    QCOMPARE(s.view()->shell().windowTitle(), QStringLiteral("Zintra Calculator"));
    // 6350 x 4700 twips outside, less the classic frame offscreen: (423 - 8) x (313 - 27) pixels.
    QCOMPARE(s.view()->shell().size(), QSize(415, 286));
    QCOMPARE(s.view()->shell().minimumSize(), s.view()->shell().maximumSize());
    QCOMPARE(s.view()->geometry(), s.view()->shell().rect());  // the view is the whole client area
    QCOMPARE(s.view()->shell().pos(), QPoint(67, 67));         // the default place, 1000 twips from the corner
}

void BindingTest::aTypedDigitReachesTheModelThroughKeyPressAndChange() {
    Session s;
    TextBox& field = s.form.BTtrig(0);
    std::vector<int> keys;
    int changes = 0;
    field.KeyPress = [&keys, filter = field.KeyPress](int& KeyAscii) {
        keys.push_back(KeyAscii);
        filter(KeyAscii);
    };
    Count(field.Change, changes);
    auto* edit = s.Widget<QLineEdit>("BTtrig(0)");

    // The click that brings the focus keeps the whole text selected, as the model's GotFocus left it.
    QTest::mouseClick(edit, Qt::LeftButton);
    QCOMPARE(edit->selectedText(), QStringLiteral("1"));
    QTest::keyClick(edit, '7');
    QCOMPARE(keys, std::vector<int>{'7'});
    QCOMPARE(changes, 1);
    QCOMPARE(Q(field.Text()), QStringLiteral("7"));
    QCOMPARE(edit->text(), QStringLiteral("7"));
    QCOMPARE(edit->cursorPosition(), 1);
    // The caret the person places with the mouse is where the next key goes.
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(1, edit->height() / 2));
    QCOMPARE(edit->cursorPosition(), 0);
    QTest::keyClick(edit, '2');
    QCOMPARE(edit->text(), QStringLiteral("27"));
    QCOMPARE(Q(field.Text()), QStringLiteral("27"));
}

void BindingTest::aKeyTheModelSwallowsLeavesTheFieldUnchanged_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("keyPresses");
    // The key filter refuses a letter: KeyPress sees it and swallows it.
    QTest::newRow("letter refused") << "BTtrig(0)" << int(Qt::Key_X) << 0 << 1;
    // A locked result field delivers the key to KeyPress but keeps its text.
    QTest::newRow("digit into a locked result") << "BTtrig(2)" << int(Qt::Key_5) << 0 << 1;
    // A paste into a locked result is no key: none of the clipboard's "123" lands; a cut from it
    // deletes nothing.
    QTest::newRow("paste into a locked result") << "BTtrig(2)" << int(Qt::Key_V) << int(Qt::ControlModifier) << 0;
    QTest::newRow("cut from a locked result") << "BTtrig(2)" << int(Qt::Key_Delete) << int(Qt::ShiftModifier) << 0;
    // Undo is no person's edit the model knows: the widget does not make it either.
    QTest::newRow("undo shortcut") << "BTtrig(0)" << int(Qt::Key_Z) << int(Qt::ControlModifier) << 0;
    // Delete sends no character: no KeyPress, and a locked field refuses it.
    QTest::newRow("delete in a locked result") << "BTtrig(2)" << int(Qt::Key_Delete) << 0 << 0;
}

void BindingTest::aKeyTheModelSwallowsLeavesTheFieldUnchanged() {
    QFETCH(QString, field);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, keyPresses);
    Session s;
    QGuiApplication::clipboard()->setText(QStringLiteral("123"));
    auto* edit = s.Widget<QLineEdit>(field.toLatin1().constData());
    auto& model = static_cast<TextBox&>(ModelOf(s.form, *edit));
    int presses = 0;
    int changes = 0;
    Count(model.KeyPress, presses);
    Count(model.Change, changes);
    QTest::mouseClick(edit, Qt::LeftButton);
    const QString before = edit->text();

    QTest::keyClick(edit, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(presses, keyPresses);
    QCOMPARE(changes, 0);
    QCOMPARE(edit->text(), before);
    QCOMPARE(Q(model.Text()), before);
}

void BindingTest::enterPressesCalculateAndResultsShowInReadOnlyFields() {
    Session s;
    int calculations = 0;
    Count(s.form.CalculateButton.Click, calculations);
    auto* message = s.Widget<QLabel>("LabelMessage");
    QCOMPARE(message->text(), QStringLiteral("Error B = 0"));  // the start-up calculation's

    // Side a = 1 with angle B = 60 (the example values): Enter in a field calculates.
    QTest::keyClick(s.Widget<QLineEdit>("BTtrig(0)"), Qt::Key_Return);
    QCOMPARE(calculations, 1);
    QCOMPARE(message->text(), Q(s.form.LabelMessage.Caption()));
    QCOMPARE(message->text(), QString());
    for (const char* name : {"BTtrig(2)", "BTtrig(3)", "BTtrig(4)", "BTtrig(5)", "BTtrig(6)"}) {
        auto* result = s.Widget<QLineEdit>(name);
        const auto& model = static_cast<const TextBox&>(ModelOf(s.form, *result));
        QCOMPARE(result->text(), Q(model.Text()));
        QVERIFY(result->isReadOnly());
        QVERIFY(result->focusPolicy() & Qt::TabFocus);
    }
    QCOMPARE(s.Widget<QLineEdit>("BTtrig(3)")->text(), QStringLiteral("1.732"));

    // On the converter page Calculate is disabled, and Enter calculates nothing.
    QTest::mouseClick(s.Widget<QAbstractButton>("Option3"), Qt::LeftButton);
    QVERIFY(!s.Widget("CalculateButton")->isEnabled());
    QTest::keyClick(s.Widget<QLineEdit>("LduMmInch(1)"), Qt::Key_Return);
    QCOMPARE(calculations, 1);
}

void BindingTest::anOptionClickSelectsInTheModelsGroupOnly() {
    Session s;
    auto agree = [&s](const ControlArray<OptionButton>& group) {
        for (const auto& [index, option] : group.members()) {
            auto* button = s.Widget<QAbstractButton>(option->FullName().c_str());
            if (button->isChecked() != option->Value() || button->isEnabled() != option->Enabled()) return false;
        }
        return true;
    };
    QTest::mouseClick(s.Widget<QAbstractButton>("Find1(1)"), Qt::LeftButton);
    QVERIFY(s.form.Find1(1).Value());
    QVERIFY(!s.form.Find1(0).Value());
    QVERIFY(s.form.Find2(4).Value());  // the other frame's group keeps its choice
    QVERIFY(agree(s.form.Find1));
    QVERIFY(agree(s.form.Find2));
    // A second click leaves the option chosen: only the model unchooses.
    QTest::mouseClick(s.Widget<QAbstractButton>("Find1(1)"), Qt::LeftButton);
    QVERIFY(s.Widget<QAbstractButton>("Find1(1)")->isChecked());

    // The page options show the chosen page; a check box toggles through the model.
    QTest::mouseClick(s.Widget<QAbstractButton>("Option2"), Qt::LeftButton);
    QVERIFY(s.Widget("Frame2")->isVisible());
    QVERIFY(!s.Widget("Frame0")->isVisible());
    QTest::mouseClick(s.Widget<QAbstractButton>("CheckZ"), Qt::LeftButton);
    QCOMPARE(s.form.CheckZ.Value(), 1);
    for (const CheckBox* box : {&s.form.CheckX, &s.form.CheckY, &s.form.CheckZ})
        QCOMPARE(s.Widget<QAbstractButton>(box->name().c_str())->isChecked(), box->Value() == 1);
}

void BindingTest::tabMovesTheFocusAndTheFieldShowsTheModelsSelection() {
    Session s;
    QTest::mouseClick(s.Widget<QAbstractButton>("Option3"), Qt::LeftButton);
    int gotFocus = 0;
    Count(s.form.LduMmInch(2).GotFocus, gotFocus);
    auto* inch = s.Widget<QLineEdit>("LduMmInch(1)");
    auto* ldu = s.Widget<QLineEdit>("LduMmInch(2)");
    QTest::mouseClick(inch, Qt::LeftButton);

    QTest::keyClick(inch, Qt::Key_Tab);
    QVERIFY(ldu->hasFocus());
    QCOMPARE(gotFocus, 1);
    QCOMPARE(s.form.focus(), &s.form.LduMmInch(2));
    QCOMPARE(ldu->selectedText(), Q(s.form.LduMmInch(2).Text()));

    // A field whose GotFocus selects nothing keeps the model's caret, not Qt's select-all.
    auto* copyText = s.Widget<QLineEdit>("CopyText");
    copyText->setFocus(Qt::TabFocusReason);
    QCOMPARE(s.form.focus(), &s.form.CopyText);
    QVERIFY(!copyText->hasSelectedText());
    QCOMPARE(copyText->cursorPosition(), s.form.CopyText.SelStart());
}

void BindingTest::aHiddenPageIsBuiltWhenFirstShownAsTheModelHoldsIt() {
    Session s;
    // The pages not shown at start have no widgets yet: building them is most of the start-up.
    QCOMPARE(s.view()->WidgetOf(s.form.PointX(2)), nullptr);
    QVERIFY(s.view()->findChild<QWidget*>(QStringLiteral("PointX(2)")) == nullptr);
    // What the model changes meanwhile shows once the page does.
    s.form.PointX(2).SetText("7.25");
    s.form.PointX(3).SetEnabled(false);
    QTest::mouseClick(s.Widget<QAbstractButton>("Option1"), Qt::LeftButton);
    auto* second = s.Widget<QLineEdit>("PointX(2)");
    QCOMPARE(s.view()->WidgetOf(s.form.PointX(2)), second);
    QVERIFY(second->isVisible());
    QCOMPARE(second->text(), QStringLiteral("7.25"));
    QVERIFY(!s.Widget("PointX(3)")->isEnabled());
    // The page's fields join the tab order where they read.
    auto* first = s.Widget<QLineEdit>("PointX(1)");
    first->setFocus(Qt::TabFocusReason);
    QTest::keyClick(first, Qt::Key_Tab);
    QCOMPARE(s.form.focus(), &s.form.PointY(1));
}

void BindingTest::aScrollBarMoveRaisesOneChange() {
    Session s;
    QTest::mouseClick(s.Widget<QAbstractButton>("Option1"), Qt::LeftButton);
    int changes = 0;
    Count(s.form.Yrot.Change, changes);
    auto* bar = s.Widget<QScrollBar>("Yrot");

    // One click on the right arrow: one small step.
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - 3, bar->height() / 2));
    QCOMPARE(changes, 1);
    QCOMPARE(s.form.Yrot.Value(), 15);
    QCOMPARE(bar->value(), 15);

    // A drag changes the value once, when the thumb is let go.
    bar->setSliderDown(true);
    bar->setSliderPosition(60);
    bar->setSliderPosition(90);
    QCOMPARE(changes, 1);
    QCOMPARE(s.form.Yrot.Value(), 15);
    bar->setSliderDown(false);
    QCOMPARE(changes, 2);
    QCOMPARE(s.form.Yrot.Value(), 90);
    QCOMPARE(bar->value(), 90);
}

void BindingTest::aModalDialogBlocksTheMainWindow() {
    Session s;
    int calculations = 0;
    Count(s.form.CalculateButton.Click, calculations);
    QTest::mouseClick(s.Widget<QAbstractButton>("AboutButton"), Qt::LeftButton);
    Window* about = s.form.OpenDialog("frmAbout");
    QVERIFY(about != nullptr);
    QPointer<WindowView> dialog = s.platform.ViewOf(*about);
    QVERIFY(dialog != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(&dialog->shell()));
    QCOMPARE(dialog->shell().windowModality(), Qt::WindowModal);
    QCOMPARE(dialog->shell().parentWidget(), &s.view()->shell());
    QCOMPARE(QApplication::activeModalWidget(), &dialog->shell());
    QCOMPARE(dialog->shell().windowTitle(), Q(about->Caption()));

    QTest::mouseClick(s.Widget<QAbstractButton>("CalculateButton"), Qt::LeftButton);
    QCOMPARE(calculations, 0);

    // The close box unloads the dialog; its widgets go with it and the main window takes input again.
    dialog->shell().close();
    QVERIFY(s.form.OpenDialog("frmAbout") == nullptr);
    QVERIFY(s.form.modalDialog() == nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(dialog.isNull());
    QTest::mouseClick(s.Widget<QAbstractButton>("CalculateButton"), Qt::LeftButton);
    QCOMPARE(calculations, 1);
}

void BindingTest::enterAndEscapeGoToTheDialogsButtons_data() {
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("staysOpen");
    // The About dialog's OK is also its cancel button.
    QTest::newRow("About: Escape is its OK") << "AboutButton"
                                             << "Option0"
                                             << "frmAbout" << int(Qt::Key_Escape) << false;
    // The point-entry dialog has no cancel button: Escape does nothing.
    QTest::newRow("point entry: Escape does nothing") << "PointX(1)"
                                                      << "Option1"
                                                      << "Form2" << int(Qt::Key_Escape) << true;
    // Enter on the window itself, away from any field, is the default button.
    QTest::newRow("About: Enter is its OK") << "AboutButton"
                                            << "Option0"
                                            << "frmAbout" << int(Qt::Key_Return) << false;
    QTest::newRow("point entry: Enter is its OK") << "PointX(1)"
                                                  << "Option1"
                                                  << "Form2" << int(Qt::Key_Enter) << false;
}

void BindingTest::enterAndEscapeGoToTheDialogsButtons() {
    QFETCH(QString, opener);
    QFETCH(QString, page);
    QFETCH(QString, dialog);
    QFETCH(int, key);
    QFETCH(bool, staysOpen);
    Session s;
    QTest::mouseClick(s.Widget<QAbstractButton>(page.toLatin1().constData()), Qt::LeftButton);
    QWidget* open = s.Widget(opener.toLatin1().constData());
    if (qobject_cast<QAbstractButton*>(open) != nullptr)
        QTest::mouseClick(open, Qt::LeftButton);
    else
        QTest::mouseDClick(open, Qt::LeftButton);
    Window* model = s.form.OpenDialog(dialog.toStdString());
    QVERIFY(model != nullptr);
    WindowView* view = s.platform.ViewOf(*model);
    QVERIFY(QTest::qWaitForWindowActive(&view->shell()));

    QTest::keyClick(view, Qt::Key(key));
    QCOMPARE(s.form.OpenDialog(dialog.toStdString()) != nullptr, staysOpen);
    QCOMPARE(s.platform.ViewOf(*model) != nullptr, staysOpen);
}

void BindingTest::theHeightTogglesOnlyOnBareBackground() {
    Session s;
    QWidget* strip = s.Widget("CopyText");
    QVERIFY(strip->geometry().top() >= s.view()->height());  // cut off at 4700

    QTest::mouseDClick(s.Widget("Label13"), Qt::LeftButton);  // the caption "a"
    QTest::mouseDClick(s.Widget("Frame8"), Qt::LeftButton, {}, QPoint(2, 20));
    QCOMPARE(s.form.Height(), 4700.0f);

    QTest::mouseDClick(s.view(), Qt::LeftButton, {}, kBareBackground);
    QCOMPARE(s.form.Height(), 5700.0f);
    QCOMPARE(s.view()->shell().height(), 380 - 27);
    QCOMPARE(s.view()->geometry(), s.view()->shell().rect());
    QVERIFY(s.view()->rect().contains(strip->geometry()));  // shown at 5700
    QVERIFY(s.view()->rect().contains(s.Widget("VScroll1")->geometry()));

    QTest::mouseDClick(s.view(), Qt::LeftButton, {}, kBareBackground);
    QCOMPARE(s.form.Height(), 4700.0f);
    QVERIFY(strip->geometry().top() >= s.view()->height());
}

void BindingTest::picturesPaintTheirLinesAndLabels() {
    Session s;
    QWidget* picture = s.Widget("Picture3");
    const QImage image = picture->grab().toImage();
    const qreal scale = image.devicePixelRatio();
    const QPoint inside(2, 2);  // the picture's sunken border
    auto colour = [&](QPointF logical) { return image.pixelColor(((logical + inside) * scale).toPoint()); };

    // Line15 runs down from (240, 120) to (240, 2520) twips, black and two pixels wide.
    QCOMPARE(colour({16, 60}), QColor(Qt::black));
    QCOMPARE(colour({100, 20}), QColor(Qt::white));  // the background, clear of the lines
    // Label19 "A" sits at (240, 480) twips, 17 pixels square, in red.
    bool red = false;
    for (int y = 32; y < 49 && !red; ++y)
        for (int x = 16; x < 33 && !red; ++x) {
            const QColor c = colour({x + 0.25, y + 0.25});
            red = c.red() > 200 && c.green() < 100 && c.blue() < 100;
        }
    QVERIFY(red);
}

void BindingTest::captionsFitTheirControls_data() {
    QTest::addColumn<QFont>("base");
    // The font follows the layout, whatever the desktop's own font is.
    QTest::newRow("the platform's font") << QApplication::font();
    QTest::newRow("large serif") << QFont(QStringLiteral("DejaVu Serif"), 22);
    QTest::newRow("wide monospace") << QFont(QStringLiteral("DejaVu Sans Mono"), 14, QFont::Bold);
    QTest::newRow("tiny") << QFont(QStringLiteral("DejaVu Sans"), 5);
}

void BindingTest::captionsFitTheirControls() {
    QFETCH(QFont, base);
    const QFont before = QApplication::font();
    QApplication::setFont(base);
    const auto restore = qScopeGuard([&before] { QApplication::setFont(before); });
    for (const char* where : {"Form1", "frmAbout", "Form2", "Form3"}) {
        Session s;
        QWidget* window = where == std::string("Form1") ? s.view() : Show(s, QLatin1String(where));
        for (const auto* button : window->findChildren<QAbstractButton*>()) {
            // An option or a check box draws its caption beside the indicator.
            const QStyle::PixelMetric indicator = button->inherits("QRadioButton") ? QStyle::PM_ExclusiveIndicatorWidth
                                                  : button->inherits("QCheckBox")  ? QStyle::PM_IndicatorWidth
                                                                                   : QStyle::PM_ButtonMargin;
            const int needed = button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width() +
                               button->style()->pixelMetric(indicator) + 4;
            QVERIFY2(needed <= button->width(), qPrintable(button->objectName()));
            QVERIFY2(button->fontMetrics().height() <= button->height(), qPrintable(button->objectName()));
        }
        for (const auto* label : window->findChildren<QLabel*>()) {
            const QRect needed = label->fontMetrics().boundingRect(
                QRect(0, 0, label->width(), 10000), Qt::TextWordWrap | Qt::TextShowMnemonic, label->text());
            QVERIFY2(needed.width() <= label->width() && needed.height() <= label->height(),
                     qPrintable(label->objectName()));
        }
        // A line edit keeps its frame and a margin of two pixels on each side of the text.
        for (const auto* field : window->findChildren<QLineEdit*>()) {
            const QFontMetrics metrics = field->fontMetrics();
            QVERIFY2(metrics.horizontalAdvance(field->text()) <= field->width() - 8, qPrintable(field->objectName()));
            QVERIFY2(metrics.height() <= field->height() - 4, qPrintable(field->objectName()));
        }
    }
}

void BindingTest::theFontIsTheLargestSizeAtWhichTheTextsFit_data() {
    QTest::addColumn<QFont>("base");
    // The base font is where the texts are first measured: small, large, point and pixel sized.
    QTest::newRow("the platform's font") << QApplication::font();
    QTest::newRow("large serif") << QFont(QStringLiteral("DejaVu Serif"), 22);
    QTest::newRow("wide monospace") << QFont(QStringLiteral("DejaVu Sans Mono"), 14, QFont::Bold);
    QTest::newRow("bold italic") << QFont(QStringLiteral("DejaVu Sans"), 10, QFont::Bold, true);
    QFont speck(QStringLiteral("DejaVu Sans"));
    speck.setPointSizeF(0.1);  // less than a pixel: no size to scale from
    QTest::newRow("a speck") << speck;
    for (const int pixels : {5, 8, 10, 11, 13, 17, 30, 48}) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(pixels);
        QTest::newRow(qPrintable(QStringLiteral("%1 pixels").arg(pixels))) << font;
    }
}

// Every size from the largest down to the one chosen was worth trying, so none above it may fit.
void BindingTest::theFontIsTheLargestSizeAtWhichTheTextsFit() {
    QFETCH(QFont, base);
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    for (const char* where : {"Form1", "frmAbout", "Form2", "Form3"}) {
        Session s;
        const WindowView* view = where == std::string("Form1") ? s.view() : Show(s, QLatin1String(where));
        const Window& window = *view->window();
        const QStyle& style = *view->style();
        const QFont chosen = FittingFont(window, base, style);
        QFont sameSize = base;  // the family the base font is drawn in at the size chosen
        sameSize.setPixelSize(chosen.pixelSize());
        QCOMPARE(QFontInfo(chosen).family(), QFontInfo(sameSize).family());
        const int largest = LargestPixelSize(window).value();
        QVERIFY(chosen.pixelSize() <= largest);
        QVERIFY2(chosen.pixelSize() == kSmallestPixelSize || TextsFit(window, chosen, style), where);
        QFont larger = base;
        for (int size = chosen.pixelSize() + 1; size <= largest; ++size) {
            larger.setPixelSize(size);
            QVERIFY2(!TextsFit(window, larger, style),
                     qPrintable(QStringLiteral("%1 at %2 pixels").arg(where).arg(size)));
        }
    }
}

void BindingTest::storedTextsLeaveTheFontAsTheLayoutHasIt_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    // The font is chosen for the layout's own texts; what a person or a file puts into a field
    // scrolls in it as in any field.
    QTest::newRow("three-letter decimal symbol") << "DecimalSymbol"
                                                 << "abc";
    QTest::newRow("long grouping symbol") << "DigitGroupingSymbol" << QString(5000, QLatin1Char('x'));
}

void BindingTest::storedTextsLeaveTheFontAsTheLayoutHasIt() {
    QFETCH(QString, key);
    QFETCH(QString, text);
    const QFont defaults = Session().view()->font();
    Store().setValue(QStringLiteral("Settings/") + key, text);
    Session s;
    QCOMPARE(Q(s.form.DecimalSymbol.Text() + s.form.DigitGroupingSymbol.Text()).count(text), 1);
    QCOMPARE(s.view()->font().pixelSize(), defaults.pixelSize());
    QCOMPARE(s.view()->font(), defaults);
}

void BindingTest::settingsSurviveARestart() {
    {
        Session s;
        // The digit count through the strip's scroll bar (shown by the height toggle), the decimal
        // symbol typed into its field, and the window moved by the person.
        QTest::mouseDClick(s.view(), Qt::LeftButton, {}, kBareBackground);
        auto* bar = s.Widget<QScrollBar>("VScroll1");
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, 2));
        QCOMPARE(Q(s.form.RoundTo.Text()), QStringLiteral("4"));
        auto* decimal = s.Widget<QLineEdit>("DecimalSymbol");
        QTest::mouseClick(decimal, Qt::LeftButton);
        QTest::keyClick(decimal, Qt::Key_End);
        QTest::keyClick(decimal, Qt::Key_Backspace);
        QTest::keyClick(decimal, ',');
        QCOMPARE(Q(s.form.DecimalSymbol.Text()), QStringLiteral(","));
        s.view()->shell().move(300, 200);
        QCOMPARE(s.form.Left(), 4500.0f);
        QCOMPARE(s.form.Top(), 3000.0f);
        QTest::mouseClick(s.Widget<QAbstractButton>("ExitButton"), Qt::LeftButton);
        QVERIFY(!s.form.loaded());
        QVERIFY(s.view() == nullptr);
    }
    QCOMPARE(Store().value(QStringLiteral("Settings/RoundTo")).toString(), QStringLiteral("4"));
    Session s;
    QCOMPARE(s.view()->shell().pos(), QPoint(300, 200));
    QCOMPARE(s.Widget<QLineEdit>("RoundTo")->text(), QStringLiteral("4"));
    QCOMPARE(s.Widget<QLineEdit>("DecimalSymbol")->text(), QStringLiteral(","));
    QCOMPARE(s.Widget<QLineEdit>("DigitGroupingSymbol")->text(), QStringLiteral(","));
}

void BindingTest::aMinimisedExitSavesNothing() {
    Session s;
    s.view()->shell().showMinimized();
    QCOMPARE(s.form.WindowState(), WindowStateValue::Minimized);
    s.view()->shell().close();  // the close box of the taskbar entry
    QVERIFY(!s.form.loaded());
    QVERIFY(Store().allKeys().isEmpty());
}

void BindingTest::aFieldShowsTheModelsWholeText_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("maxLength");
    // Past Qt's own limit of 32 767 characters, and past a MaxLength the model applies to typing only.
    QTest::newRow("40 000 characters") << "BTtrig(0)" << 0;
    QTest::newRow("longer than MaxLength") << "BTtrig(1)" << 3;
}

void BindingTest::aFieldShowsTheModelsWholeText() {
    QFETCH(QString, field);
    QFETCH(int, maxLength);
    Session s;
    auto* edit = s.Widget<QLineEdit>(field.toLatin1().constData());
    auto& model = static_cast<TextBox&>(ModelOf(s.form, *edit));
    model.SetMaxLength(maxLength);
    const std::string text = maxLength > 0 ? std::string("12345") : std::string(40000, '7');
    model.SetText(text);
    QCOMPARE(edit->text().size(), qsizetype(text.size()));
    QCOMPARE(edit->text(), Q(model.Text()));
    // Typed at the end, the model decides: past MaxLength nothing, else the digit.
    QTest::mouseClick(edit, Qt::LeftButton);
    model.SetSelStart(model.Length());
    QTest::keyClick(edit, '1');
    QCOMPARE(model.Text(), maxLength > 0 ? text : text + "1");
    QCOMPARE(edit->text(), Q(model.Text()));
}

// A list of 20 000 numbers pasted, its first number typed over: only that number changes.
void BindingTest::aLongPastedListIsReadWhole() {
    Session s;
    WindowView* form3 = Show(s, QStringLiteral("Form3"));
    QString list;
    for (int i = 0; i < 20000; ++i) list += QStringLiteral("9 ");
    QGuiApplication::clipboard()->setText(list);
    QTest::mouseClick(s.Widget("PasteButton1", form3), Qt::LeftButton);
    auto* edit = s.Widget<QLineEdit>("Text1", form3);
    QCOMPARE(edit->text().size(), list.size() + 2);
    QTest::mouseClick(edit, Qt::LeftButton);  // takes the focus and selects the whole list
    edit->setSelection(0, 1);                 // the first number only
    QTest::keyClick(edit, '5');
    QTest::mouseClick(s.Widget("OKButton", form3), Qt::LeftButton);
    QCOMPARE(Q(s.form.LPointX(1).Text()), QStringLiteral("5"));
    QCOMPARE(Q(s.form.LPointY(1).Text()), QStringLiteral("9"));
    QCOMPARE(Q(s.form.LPointZ(3).Text()), QStringLiteral("9"));
}

QTEST_MAIN(BindingTest)
#include "binding_test.moc"
