#pragma once
// What assistive technology is told a widget is, where Qt's own accessible interfaces would say
// otherwise. The model keeps the option groups, so the option widgets are not auto-exclusive and
// Qt would announce them as check boxes; the options and check boxes here tell their role and
// checked state, and their toggle action is a click the model answers, never a change of the
// widget alone. The windows need nothing: the main window is a QMainWindow, which Qt tells as the
// application's frame, and the dialogs are QDialogs. A field's line edit is read as any line edit
// and written through the model (field_accessible.h).
// Qt 6.4 offers no relation for the members of a group (its relations are label and controller
// only), so an option is not told as "1 of 4".
class QAccessibleInterface;
class QObject;
class QString;

namespace zc {

// The interface for an object of the class named, where it is one of those above; else nullptr,
// and Qt's own serves.
QAccessibleInterface* AccessibleRoles(const QString& className, QObject* object);
// Once, after the QApplication is made and before any window is shown.
void InstallAccessibleRoles();

}  // namespace zc
