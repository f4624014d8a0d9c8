#include "dialogs/point_list.h"

namespace zc {

// TODO(stub)
double GetNumber(std::string&) { return 0; }
void PasteList(TextBox&, Platform&) {}
void CopyList(TextBox&, Platform&) {}
void SelectAll(TextBox&) {}

}  // namespace zc
