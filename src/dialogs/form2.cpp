#include "dialogs/form2.h"

namespace zc {

// TODO(stub)
Form2::Form2(Form1Model& form1) : Window("Form2", form1.platform()), form1_(form1) {}

}  // namespace zc
