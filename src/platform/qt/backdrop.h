#pragma once
// What lies behind a widget that paints its own backdrop: a field or label over no other widget
// paints every pixel of its rectangle, the background Qt would have painted behind it first, so
// that a repaint of it repaints nothing behind it, and it can paint itself from a picture.
#include <QEvent>
#include <QPixmap>
#include <QString>
#include <QStringView>
#include <functional>
#include <initializer_list>

class QColor;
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

// A picture of `widget`'s rectangle at its scale: `backdrop` with what `draw` paints on it. One
// with a `name` is shared through Qt's pixmap cache, taken from there if drawn before; one with
// none is drawn for the widget alone.
QPixmap BackdropPicture(const QWidget& widget, const QColor& backdrop, const QString& name,
                        const std::function<void(QPainter&)>& draw);
// A picture's name in the pixmap cache: its kind and the numbers it is drawn from.
QString PictureName(QStringView kind, std::initializer_list<qint64> parts);

}  // namespace zc
