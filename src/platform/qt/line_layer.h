#pragma once
// The line shapes of one container, painted beneath its controls in logical coordinates so they
// stay crisp at every scale. The layer covers the container's inside and lets the mouse through.
#include <QWidget>
#include <vector>

#include "controls/shapes.h"

namespace zc {

class LineLayer : public QWidget {
public:
    explicit LineLayer(QWidget& container);

    void Add(const Line& line) { lines_.push_back(&line); }
    // The window has unloaded: its shapes may go away before the layer does.
    void Clear() { lines_.clear(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Cover();

    QWidget& container_;
    std::vector<const Line*> lines_;
};

}  // namespace zc
