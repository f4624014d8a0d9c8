#pragma once
// What assistive technology reads and writes in a field. It reads what the line edit holds, as
// from any line edit: for a very long text the window of it, with "…" where the window cuts the
// text (text_window.h). A text it writes (EditableText, or the Value) is not set on the line edit,
// which would lay a written list of megabytes out whole before the model could take it: the line
// edit's text as the write would leave it goes to the field's outside-edit handler
// (outside_edits.h), which hands it to the model.
class QAccessibleInterface;

namespace zc {

class FieldEdit;

QAccessibleInterface* MakeFieldAccessible(FieldEdit& edit);

}  // namespace zc
