#include "dialogs/point_list.h"

#include "controls/platform.h"
#include "controls/text_box.h"
#include "numeric/number_text.h"
#include "numeric/spaces.h"

namespace zc {

double GetNumber(std::string& DataIn) {
    // The trailing space makes sure a first number always ends at a space.
    const std::string s = std::string(TrimSpaces(DataIn)) + ' ';
    const std::size_t p = s.find(' ');
    const double number = LeadingNumber(std::string_view(s).substr(0, p + 1));
    DataIn = std::string(TrimSpaces(std::string_view(s).substr(p + 1)));
    return number;
}

bool IsBlank(const std::string& DataIn) { return TrimSpaces(DataIn).empty(); }

void PasteList(TextBox& list, Platform& platform) {
    // The two spaces keep the last number already there apart from the first pasted one.
    list.SetText(list.Text() + "  " + platform.ClipboardGetText());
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
