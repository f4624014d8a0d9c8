#pragma once
// Text and values written into a widget from outside the person's keys and clicks: assistive
// technology and automation tools write a field's text (AT-SPI EditableText, through the field's
// accessible interface, field_accessible.h) or set a scroll bar's value (Value, or its actions)
// straight on the widget. The model stays the only editor. A written text
// is the person's paste over the whole text: the field takes the focus, its whole text is selected
// and the text is pasted, so a number field takes it only as one number it can hold and any other
// field takes it within MaxLength, as one Change; an empty text deletes the whole text; a locked
// or unreachable field refuses it. In a window of a long text (text_window.h) a written text that
// keeps the window's marks goes over the window's part of the text only. A written value is the
// person's move of the bar.
// Either way the widget then shows what the model holds.
#include <QWidget>

#include "controls/control.h"
#include "platform/qt/control_view.h"

namespace zc {

// Connects the widget of a field or scroll bar; other widgets take no outside edits.
void TakeOutsideEdits(ControlView& view, QWidget& widget, Control& control);

}  // namespace zc
