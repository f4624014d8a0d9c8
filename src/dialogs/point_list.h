#pragma once
// The point-list text of the entry dialogs: numbers separated by spaces, tabs and line breaks,
// read one at a time, and the paste, copy and focus behaviours of the list fields.
#include <string>
#include <string_view>

namespace zc {

class TextBox;
class Platform;

// The first number of the list (0 when it cannot be read); DataIn keeps the rest, trimmed of
// separators. A run of spaces, tabs and line breaks separates numbers. Each is read with "." as
// its decimal point and, when decimalSymbol (the main window's DecimalSymbol) is ",", with ","
// as well, so that the numbers the program writes read back.
double GetNumber(std::string& DataIn, std::string_view decimalSymbol);
// A list of nothing but separators holds no number: the entry dialogs transfer nothing from it.
bool IsBlank(const std::string& DataIn);
// The list field's text, two spaces, then the clipboard's text on one line (JoinLines).
void PasteList(TextBox& list, Platform& platform);
// Selects the whole list and puts it on the clipboard.
void CopyList(TextBox& list, Platform& platform);
void SelectAll(TextBox& list);

}  // namespace zc
