#pragma once
// The point-list text of the entry dialogs: numbers separated by spaces, read one at a time.
#include <string>

namespace zc {

class TextBox;
class Platform;

// The first number of the list (0 when it cannot be read); DataIn keeps the rest, trimmed.
double GetNumber(std::string& DataIn);
// The list field's text, two spaces, then the clipboard's text.
void PasteList(TextBox& list, Platform& platform);
// Selects the whole list and puts it on the clipboard.
void CopyList(TextBox& list, Platform& platform);
void SelectAll(TextBox& list);

}  // namespace zc
