#pragma once
// Labels and frames drawn the way the control kit lays them out: "&" marks the access key and shows
// as an underline whether or not a label has a buddy; a label's caption wraps inside its fixed size
// from the top; a frame's border runs through the middle of its caption, so the controls placed
// just under the caption stay clear of the border.
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QRgb>
#include <QString>
#include <optional>

class QStyle;

namespace zc {

// A label over no line or other widget paints its backdrop with its caption on it from a picture,
// which labels alike share and which is drawn again only when anything the caption is drawn from
// changes: a dialog is built afresh at every opening with the same captions, and laying a
// paragraph out and shaping it costs more than the rest of the dialog's first paint.
class CaptionLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool PaintsPicture() const;
    void DrawCaption(QPainter& painter) const;

    // What the picture of the caption was drawn from.
    struct PictureKey {
        QString text;
        QFont font;
        QSize size;
        qreal ratio = 0;
        QRect room;
        int flags = 0;
        bool enabled = false;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        QRgb ink = 0, light = 0, disabledInk = 0, backdrop = 0;
        const QStyle* style = nullptr;
        bool operator==(const PictureKey&) const = default;
        // The picture's name in Qt's pixmap cache.
        QString Name() const;
    };
    PictureKey Key() const;

    PictureKey pictureKey_;
    // Held by the label, for the pixmap cache may drop it.
    QPixmap picture_;
    std::optional<QString> firstCaption_;
};

class CaptionFrame : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace zc
