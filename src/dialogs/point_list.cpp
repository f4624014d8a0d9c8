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
    const std::string_view s = TrimSeparators(DataIn);
    const std::size_t p = std::min(s.find_first_of(kSeparators), s.size());
    // The first number with the separator after it (a space at the list's end).
    std::string first = std::string(s.substr(0, p)) + (p < s.size() ? s[p] : ' ');
    // With a decimal comma the program writes "92,679": a list reads that back as "92.679".
    if (decimalSymbol == ",") std::replace(first.begin(), first.end(), ',', '.');
    const double number = LeadingNumber(first);
    // The rest in place: a list of megabytes is not copied for each number read.
    const std::string_view rest = TrimSeparators(s.substr(p));
    const std::size_t restFrom = rest.empty() ? DataIn.size() : static_cast<std::size_t>(rest.data() - DataIn.data());
    DataIn.resize(restFrom + rest.size());
    DataIn.erase(0, restFrom);
    return number;
}

bool IsBlank(const std::string& DataIn) { return TrimSeparators(DataIn).empty(); }

void PasteList(TextBox& list, Platform& platform) {
    const std::string pasted = platform.ClipboardGetText();
    // The two spaces keep the last number already there apart from the first pasted one.
    std::string text = list.Text() + "  ";
    AppendJoinedLines(text, pasted);
    list.SetText(std::move(text));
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
