#include "dialogs/form3.h"

namespace zc {

// TODO(stub)
Form3::Form3(Form1Model& form1) : Window("Form3", form1.platform()), form1_(form1) {}

}  // namespace zc
