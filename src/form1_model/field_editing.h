#pragma once
// The editing behaviours every number field of the main window shares: select-all on focus,
// the key filter with the sign key, the paste of one number, trimming on leaving, and the copies
// through CopyText.
#include <string>

#include "form1_model/form1_model.h"

namespace zc {

// KeyText is left as it is (accepted), replaced, or emptied (refused); TempInt gets the key's
// position among the accepted characters.
void FilterKey(Form1Model& f, std::string& KeyText, const std::string& FieldText);
void Field_GotFocus(TextBox& field);
// Filters the key; "-" negates the field's number instead of being typed.
void Field_KeyPress(Form1Model& f, TextBox& field, int& KeyAscii);
// A paste is read whole as one number in the key filter's symbols (numeric/field_number.h) and
// replaces the selection written with the decimal symbol, as one Change. It changes nothing and
// beeps when the text is no one number, when the field's whole text would then be none (a second
// decimal point, a sign in the middle), or when the field's MaxLength cannot hold it: a number is
// never cut to another.
void Field_Paste(Form1Model& f, TextBox& field, const std::string& pasted);
void Field_lostFocus(TextBox& field);
// Copies the field's text through CopyText, and so to the clipboard even when CopyText already
// held it; selectFirst selects the whole text before.
void CopyField(Form1Model& f, TextBox& field, bool selectFirst);
void CopyButton1_Click(Form1Model& f);
void CopyText_change(Form1Model& f);

}  // namespace zc
