/*
 * Field handlers with empty bodies: a key code, a focus change or a copy request leaves field and
 * model unchanged.
 */
#include "window/field_editing.h"

namespace zc {

// TODO(stub)
void FilterKey(Form1Model&, std::string&, const std::string&) {}
void Field_GotFocus(TextBox&) {}
void Field_KeyPress(Form1Model&, TextBox&, int&) {}
void Field_lostFocus(TextBox&) {}
void CopyField(Form1Model&, TextBox&, bool) {}
void CopyButton1_Click(Form1Model&) {}
void CopyText_change(Form1Model&) {}

}  // namespace zc
