#include "dialogs/point_list.h"

#include <algorithm>

#include "controls/platform.h"
#include "controls/text_box.h"
#include "numeric/number_text.h"

namespace zc {

namespace {
// What stands between two numbers of a list: the space, and the tabs and line breaks of rows
// pasted from a spreadsheet or a text.
constexpr std::string_view kSeparators = " \t\r\n";

std::string_view TrimSeparators(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kSeparators);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSeparators) - first + 1);
}
}  // namespace

double GetNumber(std::string& DataIn, std::string_view decimalSymbol) {
    // The trailing space makes sure a first number always ends at a separator.
    const std::string s = std::string(TrimSeparators(DataIn)) + ' ';
    const std::size_t p = s.find_first_of(kSeparators);
    std::string first = s.substr(0, p + 1);
    // With a decimal comma the program writes "92,679": a list reads that back as "92.679".
    if (decimalSymbol == ",") std::replace(first.begin(), first.end(), ',', '.');
    const double number = LeadingNumber(first);
    DataIn = std::string(TrimSeparators(std::string_view(s).substr(p + 1)));
    return number;
}

bool IsBlank(const std::string& DataIn) { return TrimSeparators(DataIn).empty(); }

void PasteList(TextBox& list, Platform& platform) {
    // The two spaces keep the last number already there apart from the first pasted one.
    list.SetText(list.Text() + "  " + JoinLines(platform.ClipboardGetText()));
}

void CopyList(TextBox& list, Platform& platform) {
    SelectAll(list);
    platform.ClipboardClear();
    platform.ClipboardSetText(list.Text());
}

void SelectAll(TextBox& list) {
    list.SetSelStart(0);
    list.SetSelLength(list.Length());
}

}  // namespace zc
