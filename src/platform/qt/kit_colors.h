#pragma once
// The control kit's few colours as Qt colours.
#include <QColor>

#include "controls/shapes.h"

namespace zc {

inline QColor ToQColor(Color color) {
    switch (color) {
    case Color::Red:
        return {255, 0, 0};
    case Color::White:
        return {255, 255, 255};
    case Color::Grey:
        return {128, 128, 128};
    case Color::Black:
        break;
    }
    return {0, 0, 0};
}

}  // namespace zc
