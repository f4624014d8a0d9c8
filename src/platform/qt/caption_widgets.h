#pragma once
// Labels and frames drawn the way the control kit lays them out: "&" marks the access key and shows
// as an underline whether or not a label has a buddy; a label's caption wraps inside its fixed size
// from the top; a frame's border runs through the middle of its caption, so the controls placed
// just under the caption stay clear of the border.
#include <QGroupBox>
#include <QLabel>

namespace zc {

class CaptionLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class CaptionFrame : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace zc
