#pragma once
// The point-list text of the entry dialogs: numbers separated by spaces, read one at a time, and
// the paste, copy and focus behaviours of the list fields.
#include <string>

namespace zc {

class TextBox;
class Platform;

// The first number of the list (0 when it cannot be read); DataIn keeps the rest, trimmed of
// spaces. Only the space separates numbers; each is read with "." as its decimal point.
double GetNumber(std::string& DataIn);
// A list of nothing but spaces holds no number: the entry dialogs transfer nothing from it.
bool IsBlank(const std::string& DataIn);
// The list field's text, two spaces, then the clipboard's text.
void PasteList(TextBox& list, Platform& platform);
// Selects the whole list and puts it on the clipboard.
void CopyList(TextBox& list, Platform& platform);
void SelectAll(TextBox& list);

}  // namespace zc
