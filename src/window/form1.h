#pragma once
// The main window with its handlers: start-up, page switching, the height toggle, the buttons,
// and the wiring of every control's events to the code that answers them.
#include <memory>
#include <string>

#include "form1_model/form1_model.h"

namespace zc {

class Form1 : public Form1Model {
public:
    explicit Form1(Platform& platform);
    ~Form1() override;

    // The dialog now open over the window ("Form2", "Form3", "frmAbout"), or nullptr.
    Window* OpenDialog(const std::string& name) const;

    void Form_Load();
    void Form_Unload(int& Cancel);
    void Form_DblClick();
    void Option0_Click();
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void AboutButton_Click();
    void ExitButton_Click();
    void VScroll1_Change();
    void ShowForm2();
    void ShowForm3();

private:
    void WireEvents();
    void WireFieldArray(ControlArray<TextBox>& fields, bool trims);
    void ShowPage(const Frame& page, bool calculates);
    template <class Dialog>
    void ShowDialog();

    std::unique_ptr<Window> dialog_;
};

}  // namespace zc
