// What assistive technology is told and does through Qt's accessible interfaces, the ones the
// AT-SPI bridge passes on: the roles and states of options and check boxes, the names of frames,
// the main window's role, and texts, values, toggles and focus set from outside the keyboard and
// mouse, which must reach the model as the person's own.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QScopeGuard>
#include <QScrollBar>

#include "controls/accessible_words.h"
#include "controls/user_input.h"
#include "platform/qt/accessible_roles.h"
#include "qt_session.h"

using namespace zc;
using namespace zc::qt_test;

namespace {
// Stops the program when there is no interface, so callers use the result unchecked. QVERIFY
// cannot stand here: on failure it returns without a value, and this function must return one.
QAccessibleInterface* Face(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    if (face == nullptr) qFatal("no accessible interface for %s", qPrintable(widget->objectName()));
    return face;
}

const QStringList kWindows{"Form1", "frmAbout", "Form2", "Form3"};

// A window with every control's widget built.
WindowView* Open(Session& s, const QString& window) {
    // For the main window "every page" builds the widgets of hidden pages as well. Callers rely on
    // it when they pass WidgetOf's result to Face without testing for null.
    return Show(s, window == QLatin1String("Form1") ? QStringLiteral("every page") : window);
}

// Every option and check box of the window that has a widget shows the model's Value.
void ExpectButtonsShowTheModel(const WindowView& view) {
    for (const auto& control : view.window()->controls()) {
        // An option's Value is a bool, a check box's a number of which anything but 0 counts as
        // checked; both are brought to one bool to compare with Qt's.
        bool checked = false;
        if (control->kind() == ControlKind::OptionButton)
            checked = static_cast<const OptionButton&>(*control).Value();
        else if (control->kind() == ControlKind::CheckBox)
            checked = static_cast<const CheckBox&>(*control).Value() != 0;
        else
            continue;
        auto* button = static_cast<QAbstractButton*>(view.WidgetOf(*control));
        // After a plain Show a control may have no widget yet, and then there is nothing on the
        // screen to compare.
        if (button == nullptr) continue;
        // A failure here marks the test as failed but returns from this helper alone, and the
        // caller goes on. So call it last, or where the steps that follow can bear it.
        QVERIFY2(button->isChecked() == checked, qPrintable(button->objectName()));
    }
}
}  // namespace

// The tests share one pattern: act through the interface that Face returns, never through a key or
// mouse event on the control under test, then compare three things: the model's value, the
// widget's value and the number of events the model raised. Equal values alone would not show that
// the program's own handlers ran.
class AssistiveTest : public SettingsFixture {
    Q_OBJECT

private slots:
    void optionsAreRadioButtonsAndCheckBoxesStayCheckBoxes();
    void toggleIsTheModelsClick_data();
    void toggleIsTheModelsClick();
    void framesAreNamedByTheirOwnCaption();
    void theMainWindowIsTheApplicationsFrame();
    void writtenTextIsPastedOverTheWholeField_data();
    void writtenTextIsPastedOverTheWholeField();
    void writtenTextKeepsToMaxLengthAndFeedsCalculate();
    void writtenBarValueIsThePersonsMove_data();
    void writtenBarValueIsThePersonsMove();
    void focusGivenByAssistiveTechnologyIsThePersons();
};

void AssistiveTest::optionsAreRadioButtonsAndCheckBoxesStayCheckBoxes() {
    for (const QString& window : kWindows) {
        Session s;
        WindowView* view = Open(s, window);
        // Counts the buttons met, so that a window where the loop finds none cannot pass
        // unnoticed.
        int buttons = 0;
        for (const auto& control : view->window()->controls()) {
            const bool option = control->kind() == ControlKind::OptionButton;
            if (!option && control->kind() != ControlKind::CheckBox) continue;
            ++buttons;
            QAccessibleInterface* face = Face(view->WidgetOf(*control));
            // Window and control together, as the same control name occurs in several windows; it
            // is the text a failure prints.
            const QString where = window + QLatin1Char('.') + Q(control->FullName());
            QVERIFY2(face->role() == (option ? QAccessible::RadioButton : QAccessible::CheckBox), qPrintable(where));
            QVERIFY2(face->state().checkable, qPrintable(where));
            const bool checked = option ? static_cast<const OptionButton&>(*control).Value()
                                        : static_cast<const CheckBox&>(*control).Value() != 0;
            // The state's flags are one-bit fields, so the flag is made a bool before the
            // comparison.
            QVERIFY2(bool(face->state().checked) == checked, qPrintable(where));
            QVERIFY2(!face->text(QAccessible::Name).isEmpty(), qPrintable(where));
        }
        // The About dialog has none.
        QVERIFY2(buttons > 0 || window == QLatin1String("frmAbout"), qPrintable(window));
    }
}

// The last column has two uses: the number of Click events expected, and, when it is 0, that the
// control must not offer the toggle action at all.
void AssistiveTest::toggleIsTheModelsClick_data() {
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("checkedAfter");
    QTest::addColumn<int>("clicks");
    QTest::newRow("another page") << "Option0"
                                  << "Option1" << true << 1;
    // Chosen again: checked still, and its Click raised again.
    QTest::newRow("the chosen page") << "Option0"
                                     << "Option0" << true << 1;
    QTest::newRow("trig choice") << "Option0"
                                 << "Find1(1)" << true << 1;
    QTest::newRow("transfer plane") << "Option2"
                                    << "Transfer(1)" << true << 1;
    QTest::newRow("check box on") << "Option2"
                                  << "CheckZ" << true << 1;
    // CheckX is ticked at the start, so its toggle takes the tick away; CheckZ in the row above
    // goes the other way.
    QTest::newRow("check box off") << "Option2"
                                   << "CheckX" << false << 1;
    // Angle A cannot be chosen for the first side while the second is angle B: disabled.
    QTest::newRow("disabled option") << "Option0"
                                     << "Find1(3)" << false << 0;
    QTest::newRow("dialog row") << "Form2"
                                << "Option2" << true << 1;
}

void AssistiveTest::toggleIsTheModelsClick() {
    QFETCH(QString, where);
    QFETCH(QString, control);
    QFETCH(bool, checkedAfter);
    QFETCH(int, clicks);
    Session s;
    WindowView* view = Show(s, where);
    auto* button = s.Widget<QAbstractButton>(control.toLatin1().constData(), view);
    Control& model = ModelOf(*view->window(), *button);
    int calls = 0;
    // Click belongs to each of the two classes and not to Control, hence the casts. Whatever is
    // not an option is taken for a check box, so rows may name no other kind of control.
    if (model.kind() == ControlKind::OptionButton)
        Count(static_cast<OptionButton&>(model).Click, calls);
    else
        Count(static_cast<CheckBox&>(model).Click, calls);

    QAccessibleInterface* face = Face(button);
    QCOMPARE(face->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()), clicks > 0);
    // Called for the disabled option too, although the action is not listed: a client may ask all
    // the same, and neither the Click count nor the tick may change.
    face->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QCOMPARE(calls, clicks);
    QCOMPARE(button->isChecked(), checkedAfter);
    // Looks at the whole window, since choosing one option takes the mark from another in its
    // group, and that one's widget must follow as well.
    ExpectButtonsShowTheModel(*view);
}

void AssistiveTest::framesAreNamedByTheirOwnCaption() {
    // The two frames inside "Basic Trig.", which Qt would name after the page's frame.
    Session trig;
    // These two names are written out, so they hold even if FrameCaptionWords, which supplies the
    // expected names in the loop below, should change.
    QCOMPARE(Face(trig.Widget("Frame8"))->text(QAccessible::Name), QStringLiteral("Side or Angle 1"));
    QCOMPARE(Face(trig.Widget("Frame4"))->text(QAccessible::Name), QStringLiteral("Side or Angle 2"));
    for (const QString& window : kWindows) {
        Session s;
        WindowView* view = Open(s, window);
        for (const auto& control : view->window()->controls()) {
            // A frame without a caption has no words of its own to be named by, so it is left out.
            if (control->kind() != ControlKind::Frame || control->Caption().empty()) continue;
            QCOMPARE(Face(view->WidgetOf(*control))->text(QAccessible::Name), Q(FrameCaptionWords(control->Caption())));
        }
    }
}

void AssistiveTest::theMainWindowIsTheApplicationsFrame() {
    Session s;
    QCOMPARE(Face(&s.view()->shell())->role(), QAccessible::Window);
    QCOMPARE(Face(&s.view()->shell())->text(QAccessible::Name), Q(s.form.Caption()));
    for (const char* dialog : {"frmAbout", "Form2"}) {
        Session over;
        QCOMPARE(Face(&Show(over, QLatin1String(dialog))->shell())->role(), QAccessible::Dialog);
    }
    // Each window's own class says what it is: the roles need no correction of ours.
    Session bare;
    QWidget& main = bare.view()->shell();
    QWidget& about = Show(bare, QStringLiteral("frmAbout"))->shell();
    // This takes the factory away for the whole process, not just for this session.
    QAccessible::removeFactory(AccessibleRoles);
    // A failing QCOMPARE returns at once, so a guard puts the factory back on that path too;
    // otherwise the tests that run later would do without it.
    const auto restore = qScopeGuard([] { InstallAccessibleRoles(); });
    QCOMPARE(Face(&main)->role(), QAccessible::Window);
    QCOMPARE(Face(&about)->role(), QAccessible::Dialog);
}

// A row says where the field is, how the text is written and what must come of it. The expected
// text is what the model holds straight after the write, before any Calculate, so "012.50" keeps
// its zeros.
void AssistiveTest::writtenTextIsPastedOverTheWholeField_data() {
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("expected");  // "(unchanged)": the model's text before
    QTest::addColumn<int>("changes");       // the Change events raised
    QTest::newRow("number") << "Option0"
                            << "BTtrig(0)"
                            << "replace"
                            << "012.50"
                            << "012.50" << 1;
    // A "-" written is the number's sign, not the sign key that negates the text before.
    QTest::newRow("negative") << "Option1"
                              << "PointX(2)"
                              << "replace"
                              << "-12.5"
                              << "-12.5" << 1;
    // The grouping commas are dropped on the way in: "1,234.5" arrives as "1234.5", with a single
    // Change.
    QTest::newRow("grouped") << "Option1"
                             << "PointX(1)"
                             << "replace"
                             << "1,234.5"
                             << "1234.5" << 1;
    // A text that is no one number changes nothing: letters, a second decimal point.
    QTest::newRow("no number") << "Option1"
                               << "PointX(1)"
                               << "replace"
                               << "1a2.3.4"
                               << "(unchanged)" << 0;
    // The "7" expected here is a placeholder: for an insertion the test works out the text itself,
    // from what the field holds.
    QTest::newRow("inserted") << "Option1"
                              << "PointX(2)"
                              << "insert"
                              << "7"
                              << "7" << 1;
    // Empty text is no number, yet it is accepted: a field may be emptied, and that counts as one
    // Change.
    QTest::newRow("emptied") << "Option1"
                             << "PointY(3)"
                             << "replace"
                             << ""
                             << "" << 1;
    QTest::newRow("line end") << "Option3"
                              << "LduMmInch(1)"
                              << "replace"
                              << "25\n"
                              << "25" << 1;
    // BTtrig(3) shows a result, so a write from outside is refused just as typing would be, and no
    // Change is raised.
    QTest::newRow("locked result") << "Option0"
                                   << "BTtrig(3)"
                                   << "replace"
                                   << "9"
                                   << "(unchanged)" << 0;
    // The field has a widget, as every page is built, but its page is not the visible one. Having
    // an interface must not be enough to change it.
    QTest::newRow("hidden page") << "every page"
                                 << "PointX(1)"
                                 << "replace"
                                 << "5"
                                 << "(unchanged)" << 0;
    // Three numbers with spaces between are accepted here, since this box holds a list of points;
    // the one-number rule belongs to the number fields.
    QTest::newRow("dialog list") << "Form2"
                                 << "Text1"
                                 << "replace"
                                 << "1 2 3"
                                 << "1 2 3" << 1;
}

void AssistiveTest::writtenTextIsPastedOverTheWholeField() {
    QFETCH(QString, where);
    QFETCH(QString, field);
    QFETCH(QString, how);
    QFETCH(QString, written);
    QFETCH(QString, expected);
    QFETCH(int, changes);
    Session s;
    WindowView* view = Show(s, where);
    auto* edit = s.Widget<QLineEdit>(field.toLatin1().constData(), view);
    auto& model = static_cast<TextBox&>(ModelOf(*view->window(), *edit));
    // Read before anything is written, or the comparison would be between the new text and itself.
    if (expected == QLatin1String("(unchanged)")) expected = Q(model.Text());
    int keyPresses = 0;
    int changed = 0;
    // Counted to show that the text arrives as a paste: no KeyPress may be raised, so the key
    // filter never sees the "-" of "-12.5" as the sign key.
    Count(model.KeyPress, keyPresses);
    Count(model.Change, changed);

    QAccessibleEditableTextInterface* text = Face(edit)->editableTextInterface();
    QVERIFY(text != nullptr);
    if (how == QLatin1String("insert")) {
        // Pasted over the whole text: the field ends with what the insertion made of it.
        expected = written + Q(model.Text());
        text->insertText(0, written);
    } else {
        // The range runs from 0 to the length of the widget's present text, so nothing of the old
        // value is left beside the new one.
        text->replaceText(0, static_cast<int>(edit->text().size()), written);
    }
    QCOMPARE(Q(model.Text()), expected);
    QCOMPARE(edit->text(), expected);
    // One Change for the whole write. Removing the old text and putting in the new as separate
    // steps would raise two.
    QCOMPARE(changed, changes);
    QCOMPARE(keyPresses, 0);
    // A write that took effect leaves the model's focus on its field, as a person's paste would.
    // Where nothing changed, the focus is not examined.
    if (changes > 0) QCOMPARE(view->window()->focus(), &model);
}

void AssistiveTest::writtenTextKeepsToMaxLengthAndFeedsCalculate() {
    Session s;
    // The limit is set on the model, and the text then comes through Qt's interface, so "abcdef"
    // must be cut to its first four characters on both sides.
    s.form.CopyText.SetMaxLength(4);
    Face(s.Widget("CopyText"))
        ->editableTextInterface()
        ->replaceText(0, static_cast<int>(s.form.CopyText.Text().size()), QStringLiteral("abcdef"));
    QCOMPARE(Q(s.form.CopyText.Text()), QStringLiteral("abcd"));
    QCOMPARE(s.Widget<QLineEdit>("CopyText")->text(), QStringLiteral("abcd"));

    // What Calculate computes with is what was written: side a = 12.5 with B = 60 gives b = 21.651.
    auto* input = s.Widget<QLineEdit>("BTtrig(0)");
    Face(input)->editableTextInterface()->replaceText(0, static_cast<int>(input->text().size()),
                                                      QStringLiteral("012.50"));
    QTest::mouseClick(s.Widget("CalculateButton"), Qt::LeftButton);
    // Calculate writes the input back in its plain form, "012.50" as "12.5"; the write alone had
    // left the zeros in place.
    QCOMPARE(Q(s.form.BTtrig(0).Text()), QStringLiteral("12.5"));
    QCOMPARE(input->text(), QStringLiteral("12.5"));
    QCOMPARE(Q(s.form.BTtrig(2).Text()), QStringLiteral("12.5"));
    // 12.5 * tan(60) = 21.6506, shown with three digits as 21.651. The old input would have given
    // another result, so this shows that the model had the written text.
    QCOMPARE(Q(s.form.BTtrig(3).Text()), QStringLiteral("21.651"));
}

void AssistiveTest::writtenBarValueIsThePersonsMove_data() {
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("bar");
    QTest::addColumn<int>("written");
    QTest::addColumn<int>("expected");  // -1000: the model's value before
    QTest::addColumn<int>("changes");
    QTest::newRow("rounding") << "Option0"
                              << "VScroll1" << 5 << 5 << 1;
    QTest::newRow("zoom") << "Option1"
                          << "VScroll2" << -30 << -30 << 1;
    // A value past the end is brought to the nearest one allowed, 9 to 5, and still counts as one
    // move.
    QTest::newRow("beyond the range") << "Option0"
                                      << "VScroll1" << 9 << 5 << 1;
    QTest::newRow("hidden page") << "every page"
                                 << "Yrot" << 3 << -1000 << 0;
    QTest::newRow("about dialog") << "frmAbout"
                                  << "VScroll1" << 0 << 0 << 1;
}

void AssistiveTest::writtenBarValueIsThePersonsMove() {
    QFETCH(QString, where);
    QFETCH(QString, bar);
    QFETCH(int, written);
    QFETCH(int, expected);
    QFETCH(int, changes);
    Session s;
    WindowView* view = Show(s, where);
    auto* scroll = s.Widget<QScrollBar>(bar.toLatin1().constData(), view);
    auto& model = static_cast<ScrollBar&>(ModelOf(*view->window(), *scroll));
    // Taken before the write, so that a hidden bar which moved after all would be found out.
    if (expected == -1000) expected = model.Value();
    int calls = 0;
    Count(model.Change, calls);

    QAccessibleValueInterface* value = Face(scroll)->valueInterface();
    QVERIFY(value != nullptr);
    value->setCurrentValue(written);
    QCOMPARE(int(model.Value()), expected);
    QCOMPARE(scroll->value(), expected);
    QCOMPARE(calls, changes);
    // Everything else follows as after the person's own move (the rounding digits, the zoom).
    Session reference;
    WindowView* moved = Show(reference, where);
    PersonScroll(static_cast<ScrollBar&>(*moved->window()->Find(bar.toStdString())), expected);
    for (const auto& control : moved->window()->controls()) {
        if (control->kind() != ControlKind::TextBox) continue;
        // Looked up by name and index together, since the fields of a row or column share one
        // name: PointX(1) to PointX(6) differ in the index alone.
        const auto& field = static_cast<const TextBox&>(*view->window()->Find(control->name(), control->index()));
        QCOMPARE(Q(field.Text()), Q(static_cast<const TextBox&>(*control).Text()));
    }
}

void AssistiveTest::focusGivenByAssistiveTechnologyIsThePersons() {
    Session s;
    auto* second = s.Widget<QLineEdit>("BTtrig(1)");
    // The focus is asked for by the action and no key is sent, so whatever the model does next
    // comes from Qt's focus change.
    Face(second)->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
    QCOMPARE(QApplication::focusWidget(), second);
    // GotFocus ran, as for Tab: the model has the focus and selected the whole text.
    QCOMPARE(s.form.focus(), &s.form.BTtrig(1));
    QCOMPARE(s.form.BTtrig(1).SelLength(), s.form.BTtrig(1).Length());
    // Compares the selected text itself, so a selection of the right length in the wrong place
    // would fail, which the length in the model could not show.
    QCOMPARE(second->selectedText(), second->text());
}

QTEST_MAIN(AssistiveTest)
#include "assistive_test.moc"
