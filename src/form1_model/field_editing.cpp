#include "form1_model/field_editing.h"

#include <algorithm>

#include "controls/utf8.h"
#include "numeric/field_number.h"
#include "numeric/number_failure.h"
#include "numeric/spaces.h"

namespace zc {

namespace {
const char* const kBackspace = "\b";
// Positions in the accepted-character string that mean something: with one-character symbols
// the grouping symbol sits at 12 and the decimal symbol at 13.
constexpr std::int16_t kGroupingPosition = 12;
constexpr std::int16_t kDecimalPosition = 13;

// The first character position (from 1) of what in text, 0 when it does not occur. A whole UTF-8
// character can only match at a character boundary, so the byte search gives the right place.
// Held to 32767, so that even an absurdly long symbol never makes TempInt negative (which would
// mean start-up to the example data).
std::int16_t InStr(const std::string& text, const std::string& what) {
    const std::size_t at = text.find(what);
    if (at == std::string::npos) return 0;
    return static_cast<std::int16_t>(std::min(utf8::Length(std::string_view(text).substr(0, at)) + 1, 32767));
}

// The sign key: the field's number negated and written back, the caret at the end. A text that is
// no number stays as it is.
void Negate(Form1Model& f, TextBox& field) {
    std::string negated;
    try {
        negated = f.num.DoubleToText(-f.num.TextToDouble(field.Text()));
    } catch (const NumberFailure&) {
        return;
    }
    field.SetText(negated);
    field.SetSelStart(field.Length());
}

// Every copy goes through CopyText, whose Change writes the clipboard. A text CopyText already
// holds raises no Change, yet the clipboard may have changed since: it is written all the same,
// so a copy always reaches the clipboard.
void CopyThroughCopyText(Form1Model& f, const std::string& text) {
    if (f.CopyText.Text() == text)
        CopyText_change(f);
    else
        f.CopyText.SetText(text);
}
}  // namespace

void FilterKey(Form1Model& f, std::string& KeyText, const std::string& FieldText) {
    if (KeyText == kBackspace) return;
    // Built afresh at every key, so an edited symbol counts from the next key on.
    const std::string accepted = "1234567890-" + f.DigitGroupingSymbol.Text() + f.DecimalSymbol.Text();
    f.TempInt = InStr(accepted, KeyText);
    if (f.TempInt == 0) {
        KeyText.clear();
        return;
    }
    if (f.TempInt == kGroupingPosition) {
        KeyText = f.DecimalSymbol.Text();
        f.TempInt = kDecimalPosition;
    }
    // One decimal symbol per field: the whole text counts, the selection too.
    if (f.TempInt == kDecimalPosition && InStr(FieldText, KeyText) != 0) KeyText.clear();
}

void Field_GotFocus(TextBox& field) {
    field.SetSelStart(0);
    field.SetSelLength(field.Length());
}

void Field_KeyPress(Form1Model& f, TextBox& field, int& KeyAscii) {
    f.KeyText = utf8::Encode(static_cast<char32_t>(KeyAscii));
    FilterKey(f, f.KeyText, field.Text());
    if (f.KeyText.empty()) {
        KeyAscii = 0;
    } else if (f.KeyText == "-") {
        Negate(f, field);
        KeyAscii = 0;
    } else {
        KeyAscii = static_cast<int>(utf8::First(f.KeyText));
    }
}

void Field_Paste(Form1Model& f, TextBox& field, const std::string& pasted) {
    const FieldSymbols symbols{f.DecimalSymbol.Text(), f.DigitGroupingSymbol.Text()};
    const std::optional<std::string> number = FieldNumberText(pasted, symbols);
    const std::string& text = field.Text();
    const std::size_t from = utf8::Offset(text, field.SelStart());
    const std::size_t to = utf8::Offset(text, field.SelStart() + field.SelLength());
    const bool fits = number && (field.MaxLength() == 0 ||
                                 field.Length() - field.SelLength() + utf8::Length(*number) <= field.MaxLength());
    // A field holds no grouping: its own text is read with the decimal symbol alone.
    if (fits && FieldNumberText(text.substr(0, from) + *number + text.substr(to), {symbols.decimal, ""})) {
        field.ReplaceSelection(*number);
    } else {
        f.platform().Beep();
    }
}

void Field_lostFocus(TextBox& field) { field.SetText(std::string(TrimSpaces(field.Text()))); }

void CopyField(Form1Model& f, TextBox& field, bool selectFirst) {
    if (selectFirst) Field_GotFocus(field);
    CopyThroughCopyText(f, field.Text());
}

void CopyButton1_Click(Form1Model& f) { CopyThroughCopyText(f, f.PointX(0).Text()); }

void CopyText_change(Form1Model& f) {
    Platform& p = f.platform();
    p.ClipboardClear();
    p.ClipboardSetText(f.CopyText.Text());
}

}  // namespace zc
