#pragma once
// The About dialog: title, version, and the three settings it edits for the main window; it also
// starts the system's own information tool.
#include "controls/window.h"
#include "form1_model/form1_model.h"

namespace zc {

class frmAbout : public Window {
public:
    explicit frmAbout(Form1Model& form1);

    Picture& picIcon;
    Label& lblTitle;
    Label& lblVersion;
    Label& lblDescription;
    // The copies of the main window's settings: RoundTo shows the count VScroll1 stands for.
    Label& Label1;
    TextBox& RoundTo;
    ScrollBar& VScroll1;
    Label& Label2;
    TextBox& DecimalSymbol;
    Label& Label3;
    TextBox& DigitGroupingSymbol;
    // The etched separator above the buttons: white (0) under grey (1).
    ControlArray<Line> Line1;
    Label& lblDisclaimer;
    CommandButton& cmdOK;
    CommandButton& cmdSysInfo;

    void Form_Load();
    void VScroll1_Change();
    void cmdOK_Click();
    void cmdSysInfo_Click();

private:
    void StartSysInfo();

    Form1Model& form1_;
};

}  // namespace zc
