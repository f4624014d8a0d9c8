/*
 * Runs the main window. The constructor hooks a lambda onto each event it answers, so input
 * travels from a control through its lambda to a method here or to a free function that is handed
 * the model. Loading restores the settings, lays out the pages and sets the starting values;
 * unloading saves the settings. One of four page frames shows at a time, and one dialog at a time
 * is held in dialog_.
 */
#include "window/form1.h"

#include "calc/calculation_driver.h"
#include "calc/right_triangle.h"
#include "calc/triangle_line_view.h"
#include "calc/two_line.h"
#include "calc/two_line_view.h"
#include "calc/unit_converter.h"
#include "dialogs/form2.h"
#include "dialogs/form3.h"
#include "dialogs/frm_about.h"
#include "form1_model/example_data.h"
#include "form1_model/feature_transfer.h"
#include "form1_model/field_editing.h"
#include "form1_model/rounding_digits.h"
#include "form1_model/window_settings.h"
#include "numeric/math_helpers.h"

namespace zc {

namespace {
// The user guide's section of each page, by the page's frame.
const char* PageHelpSection(const Form1& f, const Frame& page) {
    // Pages are told apart by address, so the argument must be the model's own frame; whatever is
    // not one of the first three counts as the converter.
    if (&page == &f.Frame0) return "basic-trig";
    if (&page == &f.Frame1) return "triangle-line";
    if (&page == &f.Frame2) return "two-lines";
    return "converter";
}
}  // namespace

Form1::Form1(Platform& platform) : Form1Model(platform) { WireEvents(); }

Form1::~Form1() = default;

// A closed dialog stays in dialog_ until the next one opens, hence the loaded() test. The pointer
// returned is valid only until then, as opening another dialog destroys this one.
Window* Form1::OpenDialog(const std::string& name) const {
    return dialog_ != nullptr && dialog_->loaded() && dialog_->name() == name ? dialog_.get() : nullptr;
}

void Form1::Form_Load() {
    SetWidth(6350);
    SetHeight(4700);
    LoadSettings(*this);
    SetBarFromDigits(num, RoundTo, VScroll1);
    KeepOnScreen(*this);
    ShowZoomExponent(*this);
    // The pages are stacked at the same place, so switching later needs only a change of
    // visibility.
    for (Frame* page : {&Frame0, &Frame1, &Frame2, &Frame3}) {
        page->SetVisible(page == &Frame0);
        page->SetLeft(120);
        page->SetTop(480);
    }
    SetHelpSection(PageHelpSection(*this, Frame0));
    Pi = MakePi();
    CheckBusy = 0;
    TempInt = -1;
    Epsilon = kEpsilon;
    // Setting 0 raises no Change when the value is 0 already, so the handler is also called
    // directly.
    Yrot.SetValue(0);
    Yrot_Change(*this);
    LabelMessage_DblClick(*this);
    // Nothing is drawn yet: the schematics tell what their fields hold at the start.
    DescribeTriangleLine(*this);
    DescribeTwoLine(*this);
}

// The cancel argument is ignored, so this handler never holds back the unload.
void Form1::Form_Unload(int&) { SaveSettings(*this); }

// Toggles between two heights: 4700 becomes 5700, and any other height, 5700 included, becomes
// 4700.
void Form1::Form_DblClick() { SetHeight(Height() == 4700 ? 5700 : 4700); }

// The page must be one of the four frames, or all of them end up hidden. The Calculate button is
// switched off for the converter, whose fields are answered as they change.
void Form1::ShowPage(const Frame& page, bool calculates) {
    for (Frame* p : {&Frame0, &Frame1, &Frame2, &Frame3}) p->SetVisible(p == &page);
    SetHelpSection(PageHelpSection(*this, page));
    CalculateButton.SetEnabled(calculates);
}

void Form1::Option0_Click() { ShowPage(Frame0, true); }

void Form1::Option1_Click() {
    ShowPage(Frame1, true);
    // Skipped while Xoff is chosen. It stands before the angle reset so that the recalculation
    // there works on whatever this call has changed.
    if (!Xoff.Value()) CopyOverFeature(*this);
    // Resetting the angle recalculates by itself when it was not 0; the direct call always does.
    Yrot.SetValue(0);
    Yrot_Change(*this);
}

void Form1::Option2_Click() {
    ShowPage(Frame2, true);
    Yrot_Change(*this);
}

void Form1::Option3_Click() { ShowPage(Frame3, false); }

// The template can be defined in this source file because its callers, the three methods below,
// are here too. A member owns the dialog, so it outlives this call.
template <class Dialog>
void Form1::ShowDialog() {
    // A dialog is built afresh at every opening; the one closed before is dropped here, when
    // none of its handlers can be running.
    dialog_ = std::make_unique<Dialog>(*this);
    dialog_->ShowModal(*this);
}

void Form1::AboutButton_Click() { ShowDialog<frmAbout>(); }
void Form1::ShowForm2() { ShowDialog<Form2>(); }
void Form1::ShowForm3() { ShowDialog<Form3>(); }

void Form1::ExitButton_Click() { Unload(); }

void Form1::VScroll1_Change() { ShowBarDigits(RoundTo, VScroll1); }

// Capturing t by reference binds the lambda to the text box itself, not to the loop's variables,
// so the handlers stay usable after the loop for as long as the box exists. The lost-focus handler
// is added only where trims is true, which is the case for the coordinate arrays.
void Form1::WireFieldArray(ControlArray<TextBox>& fields, bool trims) {
    for (const auto& [index, field] : fields.members()) {
        TextBox& t = *field;
        t.GotFocus = [&t] { Field_GotFocus(t); };
        t.KeyPress = [this, &t](int& KeyAscii) { Field_KeyPress(*this, t, KeyAscii); };
        t.Paste = [this, &t](const std::string& pasted) { Field_Paste(*this, t, pasted); };
        if (trims) t.LostFocus = [&t] { Field_lostFocus(t); };
    }
}

void Form1::WireEvents() {
    LoadEvent = [this] { Form_Load(); };
    UnloadEvent = [this](int& Cancel) { Form_Unload(Cancel); };
    DblClick = [this] { Form_DblClick(); };
    Option0.Click = [this] { Option0_Click(); };
    Option1.Click = [this] { Option1_Click(); };
    Option2.Click = [this] { Option2_Click(); };
    Option3.Click = [this] { Option3_Click(); };
    AboutButton.Click = [this] { AboutButton_Click(); };
    CalculateButton.Click = [this] { CalculateButton_Click(*this); };
    ClearButton.Click = [this] { ClearPage(*this); };
    ExitButton.Click = [this] { ExitButton_Click(); };
    LabelMessage.DblClick = [this] { LabelMessage_DblClick(*this); };
    CopyText.Change = [this] { CopyText_change(*this); };
    VScroll1.Change = [this] { VScroll1_Change(); };
    CopyButton1.Click = [this] { CopyButton1_Click(*this); };
    Yrot.Change = [this] { Yrot_Change(*this); };
    VScroll2.Change = [this] { VScroll2_Change(*this); };
    CheckX.Click = [this] { CheckX_Click(*this); };
    CheckY.Click = [this] { CheckY_Click(*this); };
    CheckZ.Click = [this] { CheckZ_Click(*this); };
    Xoff.Click = [this] { Xoff_Click(*this); };
    Yoff.Click = [this] { Yoff_Click(*this); };
    // The number k is captured by value, so each button keeps its own; a reference would point at
    // a counter that is gone when the click comes.
    for (int k = 0; k <= 4; ++k) {
        Find1(k).Click = [this, k] { Find1_Click(*this, k); };
        Find2(k).Click = [this, k] { Find2_Click(*this, k); };
    }
    for (int k = 0; k <= 5; ++k) Transfer(k).Click = [this, k] { Transfer_click(*this, k); };

    WireFieldArray(BTtrig, false);
    WireFieldArray(LduMmInch, false);
    for (auto* points : {&PointX, &PointY, &PointZ, &LPointX, &LPointY, &LPointZ}) WireFieldArray(*points, true);

    // Double-clicks: the input points open their entry dialog, the results copy themselves.
    for (const auto& [index, field] : LduMmInch.members()) {
        TextBox& t = *field;
        const int i = index;
        t.Change = [this, i] { LduMmInch_Change(*this, i); };
        t.DblClick = [this, &t] { CopyField(*this, t, false); };
    }
    for (auto* points : {&PointX, &PointY, &PointZ}) {
        for (const auto& [index, field] : points->members()) {
            TextBox& t = *field;
            // Indexes 1 to 5 are the input points: a double-click on PointX(3) opens Form2, while
            // one on a field outside that range copies the field.
            if (index >= 1 && index <= 5)
                t.DblClick = [this] { ShowForm2(); };
            else
                t.DblClick = [this, &t] { CopyField(*this, t, true); };
        }
    }
    for (auto* points : {&LPointX, &LPointY, &LPointZ}) {
        for (const auto& [index, field] : points->members()) {
            TextBox& t = *field;
            // This page has four input points, so the limit is 4: index 4 opens Form3, index 5
            // copies its own field.
            if (index <= 4)
                t.DblClick = [this] { ShowForm3(); };
            else
                t.DblClick = [this, &t] { CopyField(*this, t, false); };
        }
    }
}

}  // namespace zc
