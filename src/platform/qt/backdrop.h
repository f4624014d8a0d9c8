#pragma once
// What lies behind a widget that paints its own backdrop: a field or label over no other widget
// paints every pixel of its rectangle, the background Qt would have painted behind it first, so
// that a repaint of it repaints nothing behind it, and it can paint itself from a picture.
#include <QEvent>

class QPainter;
class QRect;
class QWidget;

namespace zc {

// Whether a shown sibling under `widget` (listed before it) paints where `widget` lies, and would
// show through it: a line layer where its lines are, any other widget all over; a label under it
// does not count if `labelsStayAbove` (its text stays above the widget).
bool CoversASibling(const QWidget& widget, bool labelsStayAbove);

// The event a widget gets when what a sibling under it paints has changed (a line has moved):
// it asks CoversASibling again.
QEvent::Type UnderChanged();
// Whether after `event` what lies under a widget may have changed: it has moved, resized or shown,
// or got UnderChanged.
bool ChangesWhatIsUnder(const QEvent& event);
// Sends UnderChanged to the shown siblings above `under` that overlap `where` (in the parent's
// coordinates).
void TellSiblingsAbove(const QWidget& under, const QRect& where);

// The widget whose background lies behind `widget`: the nearest of it and its ancestors that
// fills its own, the window at the latest.
const QWidget& BackdropFiller(const QWidget& widget);

// Paints the backdrop over the whole of `widget`.
void PaintBackdrop(QPainter& painter, const QWidget& widget);

// Whether a picture of `widget` over its backdrop shows the pixels painting it does: only a
// backdrop of one colour is in a picture, and only a widget on whole device pixels (not at a
// scale like 150 %) is painted the same.
bool PictureMatches(const QWidget& widget);

}  // namespace zc
