// Random sequences of a person's actions on the main window and its dialogs: clicks, typing,
// selections, paste and cut, Enter and Escape, double-clicks that open dialogs or copy, scroll
// moves, the settings strip, the clipboard, closing and starting again. After every action the
// window must still keep every rule of WindowRules, and no failure may escape a handler.
// Building the window costs more than most inputs: one window per locale is built once and brought
// back to its new state before each input. Every kCompareEvery-th input is also run on a window
// built for it alone, and the two must end the same.
#include <array>
#include <cstdint>
#include <exception>
#include <fuzzer/FuzzedDataProvider.h>
#include <string>
#include <vector>

#include "controls/user_input.h"
#include "controls/utf8.h"
#include "finding.h"
#include "model_state.h"
#include "testing/memory_platform.h"
#include "window/form1.h"
#include "window_rules.h"

namespace {

using zc::Control;
using zc::ControlKind;
using zc::TextBox;

constexpr int kMostActions = 48;
constexpr int kCompareEvery = 16;
// The longest clipboard text an input pastes.
constexpr std::size_t kLongestPaste = 4096;

// What a person types: number pieces, separators, blanks, a few other characters. No letter of
// "inf" or "nan", so those words can only come from the program.
std::string TypedText(FuzzedDataProvider& in, std::size_t most) {
    static const std::vector<std::string> pieces = {"0", "1",  "2", "3", "4",        "5",          "6",     "7",
                                                    "8", "9",  ".", ",", "-",        "+",          "e",     "E",
                                                    " ", "\t", "x", ";", "\xC3\xA9", "9999999999", "1E+300"};
    std::string text;
    const std::size_t count = in.ConsumeIntegralInRange<std::size_t>(0, most);
    for (std::size_t k = 0; k < count && in.remaining_bytes() > 0; ++k)
        text += pieces[in.ConsumeIntegralInRange<std::size_t>(0, pieces.size() - 1)];
    return text;
}

bool IsKind(const Control& c, ControlKind kind) { return c.kind() == kind; }

// A window built once for a locale, with what the checks and the picks need of it.
class Model {
public:
    explicit Model(const zc::NumberLocale& locale)
        : form(PlatformFor(locale)), fresh(zc::fuzz::ModelState::Of(form)), rules(form) {
        const zc::Frame* pages[] = {&form.Frame0, &form.Frame1, &form.Frame2, &form.Frame3};
        for (const auto& c : form.controls()) {
            const zc::Frame* page = nullptr;
            for (const Control* in = c->container(); in != nullptr && page == nullptr; in = in->container())
                for (const zc::Frame* p : pages)
                    if (in == p) page = p;
            for (std::size_t k = 0; k < 4; ++k)
                if (page == nullptr || page == pages[k]) showing_[k].push_back(c.get());
        }
    }

    // Back to the new window on a new platform (settings, clipboard and counts empty).
    void Reset() {
        const zc::NumberLocale locale = platform.locale;
        platform = zc::MemoryPlatform();
        platform.locale = locale;
        rules.BeginRun();
    }

    // The controls that can show now: those on no page and those of the visible page, in order.
    const std::vector<Control*>& Showing() const {
        const zc::Frame* pages[] = {&form.Frame0, &form.Frame1, &form.Frame2, &form.Frame3};
        for (std::size_t k = 0; k < 4; ++k)
            if (pages[k]->Visible()) return showing_[k];
        return showing_[0];
    }

    zc::MemoryPlatform platform;
    zc::Form1 form;
    const zc::fuzz::ModelState fresh;
    zc::fuzz::WindowRules rules;

private:
    zc::MemoryPlatform& PlatformFor(const zc::NumberLocale& locale) {
        platform.locale = locale;
        return platform;
    }

    std::array<std::vector<Control*>, 4> showing_;
};

// A control of the window that the person can reach now and that fits; nullptr when none does.
// The search starts at a place the input chooses and goes round the window's controls, so that
// it mostly reads one or two of them.
template <class Fits>
Control* Pick(FuzzedDataProvider& in, const Model& model, zc::Window& window, Fits fits) {
    std::vector<Control*> all;
    if (&window != &model.form)
        for (const auto& c : window.controls()) all.push_back(c.get());
    const std::vector<Control*>& candidates = &window == &model.form ? model.Showing() : all;
    const std::size_t start = in.ConsumeIntegralInRange<std::size_t>(0, candidates.size() - 1);
    for (std::size_t k = 0; k < candidates.size(); ++k) {
        Control* c = candidates[(start + k) % candidates.size()];
        if (fits(*c) && zc::Reachable(*c)) return c;
    }
    return nullptr;
}

TextBox* PickField(FuzzedDataProvider& in, const Model& model, zc::Window& window) {
    return static_cast<TextBox*>(
        Pick(in, model, window, [](const Control& c) { return IsKind(c, ControlKind::TextBox); }));
}

// Where typing mostly goes: a field the person can edit, on the page showing (a dialog's fields
// when one is open).
TextBox* PickInput(FuzzedDataProvider& in, const Model& model, zc::Window& window) {
    return static_cast<TextBox*>(Pick(in, model, window, [](const Control& c) {
        if (!IsKind(c, ControlKind::TextBox) || static_cast<const TextBox&>(c).Locked()) return false;
        const Control* container = c.container();
        return container != nullptr && container->kind() == ControlKind::Frame;
    }));
}

// One input: the person's actions on the model, from its start.
class Session {
public:
    Session(FuzzedDataProvider& in, Model& model)
        : in_(in), model_(model), platform_(model.platform), form_(model.form) {
        model_.Reset();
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
            if (!form_.loaded()) Start();  // the person closed the window: the next run of the program
            model_.rules.Check(platform_, calculated);
        }
    }

private:
    void Start() {
        model_.fresh.RestoreTo(form_);
        try {
            form_.Load();
        } catch (const std::exception& e) {
            zc::fuzz::Finding("a failure escapes the start-up", e.what());
        }
        model_.rules.Check(platform_, false);
    }

    zc::Window& Active() const { return form_.modalDialog() != nullptr ? *form_.modalDialog() : form_; }

    // One action; true when it was a Calculate of the visible page.
    bool Act() {
        zc::Window& window = Active();
        switch (in_.ConsumeIntegralInRange(0, 15)) {
        case 0:
            if (Control* c = Pick(in_, model_, window, [](const Control&) { return true; })) zc::PersonClick(*c);
            break;
        case 1:
            zc::PersonClick(form_.CalculateButton);
            return form_.CalculateButton.Enabled() && form_.modalDialog() == nullptr;
        case 2: {
            zc::OptionButton* pages[] = {&form_.Option0, &form_.Option1, &form_.Option2, &form_.Option3};
            zc::PersonClick(*pages[in_.ConsumeIntegralInRange(0, 3)]);
            break;
        }
        case 3:
            if (TextBox* field = in_.ConsumeBool() ? PickInput(in_, model_, window) : PickField(in_, model_, window))
                zc::PersonTypeText(*field, TypedText(in_, 12));
            break;
        case 4:
            if (TextBox* field = PickField(in_, model_, window))
                for (int n = in_.ConsumeIntegralInRange(1, 3); n > 0; --n) zc::PersonBackspace(*field);
            break;
        case 5:
            // A selection made with the mouse or the shift keys.
            if (TextBox* field = PickField(in_, model_, window)) {
                field->SetSelStart(in_.ConsumeIntegralInRange(0, field->Length()));
                field->SetSelLength(in_.ConsumeIntegralInRange(0, field->Length()));
            }
            break;
        case 6:
            if (in_.ConsumeBool()) {
                const bool calculates = &window == &form_ && zc::Reachable(form_.CalculateButton);
                zc::PersonEnter(window);
                return calculates;
            }
            zc::PersonEscape(window);
            break;
        case 7:
            if (in_.ConsumeBool()) {
                zc::PersonDblClickWindow(window);
            } else if (Control* c = Pick(in_, model_, window, [](const Control& c) {
                           return IsKind(c, ControlKind::TextBox) || IsKind(c, ControlKind::Label);
                       })) {
                zc::PersonDblClick(*c);
            }
            break;
        case 8:
            if (auto* bar = static_cast<zc::ScrollBar*>(
                    Pick(in_, model_, window, [](const Control& c) { return IsKind(c, ControlKind::ScrollBar); })))
                zc::PersonScroll(*bar, in_.ConsumeIntegralInRange(bar->Min() - 1, bar->Max() + 1));
            break;
        case 9:
            if (Control* c = Pick(in_, model_, window, [](const Control&) { return true; })) {
                zc::PersonFocus(*c);
                if (c->kind() == ControlKind::TextBox)
                    in_.ConsumeBool() ? zc::PersonHome(static_cast<TextBox&>(*c))
                                      : zc::PersonEnd(static_cast<TextBox&>(*c));
            }
            break;
        case 10:
            // Closing the main window is rarer, so that sequences get long.
            if (&window != &form_ || in_.ConsumeIntegralInRange(0, 7) == 0) zc::PersonClose(window);
            break;
        case 11:
            platform_.clipboard = TypedText(in_, 16);
            break;
        case 12: {
            // The settings strip: the whole symbol selected and typed over.
            TextBox& symbol = in_.ConsumeBool() ? form_.DecimalSymbol : form_.DigitGroupingSymbol;
            symbol.SetSelStart(0);
            symbol.SetSelLength(symbol.Length());
            zc::PersonTypeText(symbol, TypedText(in_, 2));
            break;
        }
        case 13:
            form_.SetWindowState(form_.WindowState() == zc::WindowStateValue::Minimized
                                     ? zc::WindowStateValue::Normal
                                     : zc::WindowStateValue::Minimized);
            break;
        case 14:
            OpenDialog();
            break;
        case 15:
            // Ctrl+V of the clipboard's text, or Ctrl+X of the selection. Pasting into a field that
            // copies itself to the clipboard doubles the text each time: past kLongestPaste, cut.
            if (TextBox* field = PickField(in_, model_, window))
                in_.ConsumeBool() && platform_.clipboard.size() <= kLongestPaste
                    ? zc::PersonPaste(*field, platform_.clipboard)
                    : zc::PersonCut(*field);
            break;
        }
        return false;
    }

    // The page of a point-entry dialog chosen and one of its points double-clicked, or the About
    // button: the ways into the three dialogs.
    void OpenDialog() {
        switch (in_.ConsumeIntegralInRange(0, 2)) {
        case 0:
            zc::PersonClick(form_.Option1);
            zc::PersonDblClick(form_.PointZ(in_.ConsumeIntegralInRange(1, 5)));
            break;
        case 1:
            zc::PersonClick(form_.Option2);
            zc::PersonDblClick(form_.LPointY(in_.ConsumeIntegralInRange(1, 4)));
            break;
        default:
            zc::PersonClick(form_.AboutButton);
            break;
        }
    }

    FuzzedDataProvider& in_;
    Model& model_;
    zc::MemoryPlatform& platform_;
    zc::Form1& form_;
};

zc::NumberLocale LocaleOf(FuzzedDataProvider& in) {
    return in.ConsumeBool() ? zc::NumberLocale{".", ","} : zc::NumberLocale{",", "."};
}

void RunInput(const std::uint8_t* data, std::size_t size, Model& model) {
    FuzzedDataProvider in(data, size);
    LocaleOf(in);  // the model is built for it
    Session session(in, model);
    session.Run();
}

// The first difference between what two platforms were told, named; empty when none.
std::string PlatformDifference(const zc::MemoryPlatform& a, const zc::MemoryPlatform& b) {
    if (a.settings != b.settings) return "the settings";
    if (a.clipboard != b.clipboard || a.clipboardWrites != b.clipboardWrites) return "the clipboard";
    if (a.beeps != b.beeps) return "the beeps";
    if (a.lastMessageBox != b.lastMessageBox || a.lastLaunched != b.lastLaunched) return "a message box or launch";
    return "";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Model point(zc::NumberLocale{".", ","});
    static Model comma(zc::NumberLocale{",", "."});
    static int inputs = 0;
    FuzzedDataProvider choice(data, size);
    const zc::NumberLocale locale = LocaleOf(choice);
    Model& reused = locale.decimal == "." ? point : comma;
    RunInput(data, size, reused);
    if (++inputs % kCompareEvery == 0) {
        Model fresh(locale);
        RunInput(data, size, fresh);
        std::string difference = zc::fuzz::ModelState::Of(reused.form).Difference(zc::fuzz::ModelState::Of(fresh.form));
        if (difference.empty()) difference = PlatformDifference(reused.platform, fresh.platform);
        if (!difference.empty()) zc::fuzz::Finding("a reused window ends otherwise than a new one", difference);
    }
    return 0;
}
