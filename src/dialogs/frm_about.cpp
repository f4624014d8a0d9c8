#include "dialogs/frm_about.h"

namespace zc {

// TODO(stub)
frmAbout::frmAbout(Form1Model& form1) : Window("frmAbout", form1.platform()), form1_(form1) {}

}  // namespace zc
