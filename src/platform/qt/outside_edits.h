#pragma once
// Text and values written into a widget from outside the person's keys and clicks: assistive
// technology and automation tools set a field's text (AT-SPI EditableText) or a scroll bar's value
// (Value, or its actions) straight on the widget. The model stays the only editor. A written text
// is typed as a person would type it: the field takes the focus, its whole text is selected and
// each character goes through the model, so the key filter, MaxLength and the typing events apply;
// a locked or unreachable field refuses it. A written value is the person's move of the bar.
// Either way the widget then shows what the model holds.
#include <QWidget>

#include "controls/control.h"

namespace zc {

class WindowView;

// Connects the widget of a field or scroll bar; other widgets take no outside edits.
void TakeOutsideEdits(WindowView& view, QWidget& widget, Control& control);

}  // namespace zc
