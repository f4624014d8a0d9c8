#pragma once
// The line shapes of one container, painted beneath its controls in logical coordinates so they
// stay crisp at every scale. The layer covers the container's inside and lets the mouse through.
// A changed line repaints only where it was and where it is: what lies over the rest of the layer
// (the labels and fields of a schematic) is not repainted with it.
#include <QPen>
#include <QPointF>
#include <QWidget>
#include <unordered_map>
#include <vector>

#include "controls/shapes.h"

namespace zc {

class LineLayer : public QWidget {
public:
    explicit LineLayer(QWidget& container);

    void Add(const Line& line);
    // A property of LINE has changed: repaints what it changes, if anything.
    void Changed(const Line& line);
    // The window has unloaded: its shapes may go away before the layer does.
    void Clear();
    // Whether a line paints within `place` (in the container's coordinates). The widgets over a
    // place a line moves into or out of are told (backdrop.h).
    bool PaintsWithin(const QRect& place) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What a line paints: whether, where and with which pen.
    struct Stroke {
        bool visible = false;
        QPointF from;
        QPointF to;
        QPen pen;
        bool operator==(const Stroke& other) const = default;
        // The pixels the stroke can touch, its caps and antialiased edge included.
        QRect Bounds() const;
    };
    Stroke StrokeOf(const Line& line) const;
    void Cover();

    QWidget& container_;
    std::vector<const Line*> lines_;
    // Each line's stroke as last painted or asked for.
    std::unordered_map<const Line*, Stroke> strokes_;
};

}  // namespace zc
