#pragma once
// What assistive technology is told a widget is, where Qt's own accessible interfaces would say
// otherwise. The model keeps the option groups, so the option widgets are not auto-exclusive and
// Qt would announce them as check boxes; the options and check boxes here tell their role and
// checked state, and their toggle action is a click the model answers, never a change of the
// widget alone. The main window is the application's frame, not a dialog.
// Qt 6.4 offers no relation for the members of a group (its relations are label and controller
// only), so an option is not told as "1 of 4".
namespace zc {

// Once, after the QApplication is made and before any window is shown.
void InstallAccessibleRoles();

}  // namespace zc
