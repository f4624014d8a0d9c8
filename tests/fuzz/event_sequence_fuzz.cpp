// Random sequences of a person's actions on the main window and its dialogs: clicks, typing,
// selections, paste and cut, Enter and Escape, double-clicks that open dialogs or copy, scroll
// moves, the settings strip, the clipboard, closing and starting again. After every action the
// window must still keep every rule of WindowRules, and no failure may escape a handler.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "testing/memory_platform.h"
#include "controls/user_input.h"
#include "controls/utf8.h"
#include "finding.h"
#include "window/form1.h"
#include "window_rules.h"

namespace {

using zc::Control;
using zc::ControlKind;
using zc::TextBox;

constexpr int kMostActions = 48;

// What a person types: number pieces, separators, blanks, a few other characters. No letter of
// "inf" or "nan", so those words can only come from the program.
std::string TypedText(FuzzedDataProvider& in, std::size_t most) {
    static const std::vector<std::string> pieces = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ".", ",", "-", "+",
                                                    "e", "E", " ", "\t", "x", ";", "\xC3\xA9", "9999999999", "1E+300"};
    std::string text;
    const std::size_t count = in.ConsumeIntegralInRange<std::size_t>(0, most);
    for (std::size_t k = 0; k < count && in.remaining_bytes() > 0; ++k)
        text += pieces[in.ConsumeIntegralInRange<std::size_t>(0, pieces.size() - 1)];
    return text;
}

bool IsKind(const Control& c, ControlKind kind) { return c.kind() == kind; }

// A control of the window that the person can reach now and that fits; nullptr when none does.
template <class Fits>
Control* Pick(FuzzedDataProvider& in, zc::Window& window, Fits fits) {
    std::vector<Control*> found;
    for (const auto& c : window.controls())
        if (zc::Reachable(*c) && fits(*c)) found.push_back(c.get());
    if (found.empty()) return nullptr;
    return found[in.ConsumeIntegralInRange<std::size_t>(0, found.size() - 1)];
}

TextBox* PickField(FuzzedDataProvider& in, zc::Window& window) {
    return static_cast<TextBox*>(Pick(in, window, [](const Control& c) { return IsKind(c, ControlKind::TextBox); }));
}

// Where typing mostly goes: a field the person can edit, on the page showing (a dialog's fields
// when one is open).
TextBox* PickInput(FuzzedDataProvider& in, zc::Window& window) {
    return static_cast<TextBox*>(Pick(in, window, [](const Control& c) {
        if (!IsKind(c, ControlKind::TextBox) || static_cast<const TextBox&>(c).Locked()) return false;
        const Control* container = c.container();
        return container != nullptr && container->kind() == ControlKind::Frame;
    }));
}

class Session {
public:
    explicit Session(FuzzedDataProvider& in) : in_(in) {
        platform_.locale = in.ConsumeBool() ? zc::NumberLocale{".", ","} : zc::NumberLocale{",", "."};
        platform_.sysInfo = static_cast<zc::MemoryPlatform::SysInfo>(in.ConsumeIntegralInRange(0, 2));
        platform_.sysInfoPath = "/usr/bin/sysinfo";
        Start();
    }

    void Run() {
        for (int k = 0; k < kMostActions && in_.remaining_bytes() > 0; ++k) {
            bool calculated = false;
            try {
                calculated = Act();
            } catch (const std::exception& e) {
                zc::fuzz::Finding("a failure escapes a handler", e.what());
            }
            if (!form_->loaded()) Start();  // the person closed the window: the next run of the program
            rules_.Check(*form_, platform_, calculated);
        }
    }

private:
    void Start() {
        form_.reset();
        form_ = std::make_unique<zc::Form1>(platform_);
        try {
            form_->Load();
        } catch (const std::exception& e) {
            zc::fuzz::Finding("a failure escapes the start-up", e.what());
        }
        rules_.Check(*form_, platform_, false);
    }

    zc::Window& Active() const { return form_->modalDialog() != nullptr ? *form_->modalDialog() : *form_; }

    // One action; true when it was a Calculate of the visible page.
    bool Act() {
        zc::Window& window = Active();
        switch (in_.ConsumeIntegralInRange(0, 15)) {
        case 0:
            if (Control* c = Pick(in_, window, [](const Control&) { return true; })) zc::PersonClick(*c);
            break;
        case 1:
            zc::PersonClick(form_->CalculateButton);
            return form_->CalculateButton.Enabled() && form_->modalDialog() == nullptr;
        case 2: {
            zc::OptionButton* pages[] = {&form_->Option0, &form_->Option1, &form_->Option2, &form_->Option3};
            zc::PersonClick(*pages[in_.ConsumeIntegralInRange(0, 3)]);
            break;
        }
        case 3:
            if (TextBox* field = in_.ConsumeBool() ? PickInput(in_, window) : PickField(in_, window))
                zc::PersonTypeText(*field, TypedText(in_, 12));
            break;
        case 4:
            if (TextBox* field = PickField(in_, window))
                for (int n = in_.ConsumeIntegralInRange(1, 3); n > 0; --n) zc::PersonBackspace(*field);
            break;
        case 5:
            // A selection made with the mouse or the shift keys.
            if (TextBox* field = PickField(in_, window)) {
                field->SetSelStart(in_.ConsumeIntegralInRange(0, field->Length()));
                field->SetSelLength(in_.ConsumeIntegralInRange(0, field->Length()));
            }
            break;
        case 6:
            if (in_.ConsumeBool()) {
                const bool calculates = &window == form_.get() && zc::Reachable(form_->CalculateButton);
                zc::PersonEnter(window);
                return calculates;
            }
            zc::PersonEscape(window);
            break;
        case 7:
            if (in_.ConsumeBool()) {
                zc::PersonDblClickWindow(window);
            } else if (Control* c = Pick(in_, window, [](const Control& c) {
                           return IsKind(c, ControlKind::TextBox) || IsKind(c, ControlKind::Label);
                       })) {
                zc::PersonDblClick(*c);
            }
            break;
        case 8:
            if (auto* bar = static_cast<zc::ScrollBar*>(
                    Pick(in_, window, [](const Control& c) { return IsKind(c, ControlKind::ScrollBar); })))
                zc::PersonScroll(*bar, in_.ConsumeIntegralInRange(bar->Min() - 1, bar->Max() + 1));
            break;
        case 9:
            if (Control* c = Pick(in_, window, [](const Control&) { return true; })) {
                zc::PersonFocus(*c);
                if (c->kind() == ControlKind::TextBox)
                    in_.ConsumeBool() ? zc::PersonHome(static_cast<TextBox&>(*c)) : zc::PersonEnd(static_cast<TextBox&>(*c));
            }
            break;
        case 10:
            // Closing the main window is rarer, so that sequences get long.
            if (&window != form_.get() || in_.ConsumeIntegralInRange(0, 7) == 0) zc::PersonClose(window);
            break;
        case 11:
            platform_.clipboard = TypedText(in_, 16);
            break;
        case 12: {
            // The settings strip: the whole symbol selected and typed over.
            TextBox& symbol = in_.ConsumeBool() ? form_->DecimalSymbol : form_->DigitGroupingSymbol;
            symbol.SetSelStart(0);
            symbol.SetSelLength(symbol.Length());
            zc::PersonTypeText(symbol, TypedText(in_, 2));
            break;
        }
        case 13:
            form_->SetWindowState(form_->WindowState() == zc::WindowStateValue::Minimized ? zc::WindowStateValue::Normal
                                                                                    : zc::WindowStateValue::Minimized);
            break;
        case 14:
            OpenDialog();
            break;
        case 15:
            // Ctrl+V of the clipboard's text, or Ctrl+X of the selection.
            if (TextBox* field = PickField(in_, window))
                in_.ConsumeBool() ? zc::PersonPaste(*field, platform_.clipboard) : zc::PersonCut(*field);
            break;
        }
        return false;
    }

    // The page of a point-entry dialog chosen and one of its points double-clicked, or the About
    // button: the ways into the three dialogs.
    void OpenDialog() {
        switch (in_.ConsumeIntegralInRange(0, 2)) {
        case 0:
            zc::PersonClick(form_->Option1);
            zc::PersonDblClick(form_->PointZ(in_.ConsumeIntegralInRange(1, 5)));
            break;
        case 1:
            zc::PersonClick(form_->Option2);
            zc::PersonDblClick(form_->LPointY(in_.ConsumeIntegralInRange(1, 4)));
            break;
        default:
            zc::PersonClick(form_->AboutButton);
            break;
        }
    }

    FuzzedDataProvider& in_;
    zc::MemoryPlatform platform_;
    std::unique_ptr<zc::Form1> form_;
    zc::fuzz::WindowRules rules_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    Session session(in);
    session.Run();
    return 0;
}
