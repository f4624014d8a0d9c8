#pragma once
// The control kit's colours in Qt: a fixed colour as itself, a system colour as the palette role
// that holds it, so that it follows the desktop's palette.
#include <QColor>
#include <QPalette>

#include "controls/shapes.h"

namespace zc {

inline QPalette::ColorRole SystemRole(Color color) {
    return color == Color::SystemBackground ? QPalette::Window : QPalette::WindowText;
}

inline bool IsSystemColor(Color color) { return color == Color::SystemText || color == Color::SystemBackground; }

inline QColor ToQColor(Color color, const QPalette& palette) {
    switch (color) {
    case Color::SystemText:
    case Color::SystemBackground:
        return palette.color(SystemRole(color));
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

// Gives the palette's role the colour. The role of that very system colour is left unset, so it
// keeps following the desktop; any other colour is set and stays.
inline void SetRoleColor(QPalette& palette, QPalette::ColorRole role, Color color) {
    if (IsSystemColor(color) && SystemRole(color) == role) return;
    palette.setColor(role, ToQColor(color, palette));
}

}  // namespace zc
