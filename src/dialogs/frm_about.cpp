/*
 * Shows the program's title and version and edits copies of three of the main window's settings.
 * The constructor lays out the controls with starting texts, Form_Load replaces them with the
 * current values, and cmdOK_Click writes the copies back, so until then the main window's fields
 * are untouched. The rounding count is changed through VScroll1, since its field is locked.
 * Another button starts the system's information tool and leaves the dialog open.
 */
#include "dialogs/frm_about.h"

#include "controls/layout.h"
#include "controls/translated.h"
#include "dialogs/centring.h"
#include "form1_model/rounding_digits.h"
#include "texts/about_texts.h"

namespace zc {

using namespace layout;
using namespace about_texts;

namespace {
constexpr float kSettingsTop = 1650;
constexpr float kSeparatorY = 2070;
constexpr float kButtonsTop = 2160;

// A settings label on the row of the fields, its text level with theirs.
Label& SettingLabel(Window& w, const std::string& name, float left, float width, const Text& caption) {
    // A label is 255 high against a field's 285, so placing it 30 lower makes both end at 1935.
    return AddLabel(w, name, kNoIndex, nullptr, {left, kSettingsTop + 30, width, 255},
                    Translated(w.platform(), caption));
}

// The dialog's copy of one of the main window's setting fields, with the same tooltip and name.
TextBox& SettingField(Window& w, const std::string& name, float left, const std::string& text, bool locked,
                      const TextBox& original) {
    TextBox& field = AddField(w, name, kNoIndex, nullptr, {left, kSettingsTop, 330, 285},
                              {text, Alignment::Right, locked, 0, original.ToolTipText()});
    field.SetAccessibleName(original.accessibleName());
    return field;
}

std::string VersionText(Platform& p, const AppVersion& v) {
    return Translated(p, about_texts::kVersion,
                      {std::to_string(v.major), std::to_string(v.minor), std::to_string(v.revision)});
}
}  // namespace

// The wide labels (960 + 4560) and the buttons (4260 + 1260) share a right edge at 5520, and
// RoundTo ends at 960 + 330 = 1290, where VScroll1 begins. The title, version and setting texts
// given here last only until Form_Load.
frmAbout::frmAbout(Form1Model& form1)
    : Window("frmAbout", form1.platform()),
      picIcon(AddPicture(*this, "picIcon", nullptr, {240, 120, 480, 480})),
      lblTitle(
          AddLabel(*this, "lblTitle", kNoIndex, nullptr, {960, 120, 4560, 255}, Translated(form1.platform(), kTitle))),
      lblVersion(AddLabel(*this, "lblVersion", kNoIndex, nullptr, {960, 405, 4560, 255},
                          Translated(form1.platform(), kVersionLabel))),
      lblDescription(AddLabel(*this, "lblDescription", kNoIndex, nullptr, {960, 720, 4560, 855},
                              Translated(form1.platform(), kDescription))),
      Label1(SettingLabel(*this, "Label1", 240, 720, kRounding)),
      RoundTo(SettingField(*this, "RoundTo", 960, DefaultDigitsText(), true, form1.RoundTo)),
      VScroll1(AddDigitsBar(*this, "VScroll1", {1290, kSettingsTop - 30, 240, 345})),
      Label2(SettingLabel(*this, "Label2", 1680, 1230, kDecimalSymbol)),
      DecimalSymbol(SettingField(*this, "DecimalSymbol", 2910, ".", false, form1.DecimalSymbol)),
      Label3(SettingLabel(*this, "Label3", 3360, 1770, kGroupingSymbol)),
      DigitGroupingSymbol(SettingField(*this, "DigitGroupingSymbol", 5130, ",", false, form1.DigitGroupingSymbol)),
      lblDisclaimer(AddLabel(*this, "lblDisclaimer", kNoIndex, nullptr, {240, kButtonsTop, 3840, 780},
                             Translated(form1.platform(), kDisclaimer))),
      cmdOK(AddButton(*this, "cmdOK", nullptr, {4260, kButtonsTop, 1260, 345}, Translated(form1.platform(), kOk))),
      cmdSysInfo(AddButton(*this, "cmdSysInfo", nullptr, {4260, kButtonsTop + 420, 1260, 345},
                           Translated(form1.platform(), kSystemInfo))),
      form1_(form1) {
    // The grey line lies 15 above the white one, at 2055 against 2070, so that the pair reads as a
    // groove.
    Line1.Add(AddLine(*this, "Line1", 0, nullptr, {120, kSeparatorY, 5520, kSeparatorY}, Color::White, 2));
    Line1.Add(AddLine(*this, "Line1", 1, nullptr, {120, kSeparatorY - 15, 5520, kSeparatorY - 15}, Color::Grey, 1));
    picIcon.SetShowsAppIcon(true);
    picIcon.SetAccessibleName(Translated(platform(), kIconName));
    VScroll1.SetAccessibleName(form1.VScroll1.accessibleName());
    SetCaption(Translated(platform(), kCaption));
    SetHelpSection("about");
    SetWidth(5730);
    SetHeight(3555);
    // Enter and Escape both apply the settings; only the close box discards them.
    SetDefaultButton(&cmdOK);
    SetCancelButton(&cmdOK);
    LoadEvent = [this] { Form_Load(); };
    VScroll1.Change = [this] { VScroll1_Change(); };
    cmdOK.Click = [this] { cmdOK_Click(); };
    cmdSysInfo.Click = [this] { cmdSysInfo_Click(); };
}

void frmAbout::Form_Load() {
    Platform& p = platform();
    lblVersion.SetCaption(VersionText(p, p.Version()));
    lblTitle.SetCaption(p.AppTitle());
    // The constructor has already set the size that centring needs; the main window's position is
    // read at load, so the dialog follows it if it has moved.
    CentreOver(*this, form1_);
    RoundTo.SetText(form1_.RoundTo.Text());
    // The bar is set with RoundTo at hand, so that field must have its text first.
    SetBarFromDigits(form1_.num, RoundTo, VScroll1);
    DecimalSymbol.SetText(form1_.DecimalSymbol.Text());
    DigitGroupingSymbol.SetText(form1_.DigitGroupingSymbol.Text());
}

void frmAbout::VScroll1_Change() { ShowBarDigits(RoundTo, VScroll1); }

// The main window's own rounding bar stays where it was, and nothing is recalculated.
void frmAbout::cmdOK_Click() {
    // The texts go over as they stand. Key filtering, pasting and list reading fetch the symbols
    // from the main window's fields at each use, so a changed symbol counts from the next one.
    form1_.RoundTo.SetText(RoundTo.Text());
    form1_.DecimalSymbol.SetText(DecimalSymbol.Text());
    form1_.DigitGroupingSymbol.SetText(DigitGroupingSymbol.Text());
    Unload();
}

void frmAbout::cmdSysInfo_Click() { StartSysInfo(); }

// The platform finds the tool (on Windows through the registry, elsewhere its own tool); none
// found and a launch that fails end alike.
void frmAbout::StartSysInfo() {
    Platform& p = platform();
    // The path is tested before it is dereferenced, and Launch is tried only when a tool was
    // found; a successful launch returns without a message.
    if (const auto path = p.FindSystemInfo(); path && p.Launch(*path)) return;
    p.MessageBox(Translated(p, kNoSystemInfo));
}

}  // namespace zc
