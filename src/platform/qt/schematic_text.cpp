/*
 * Builds one English sentence for a picture of the window named Form1, chosen by the picture's
 * name and filled with what the window's controls hold at the time of the call. Shown and Plane
 * look those controls up by name, and a control that is not found leaves its place in the sentence
 * empty.
 */
#include "platform/qt/schematic_text.h"

#include <QStringList>

#include "controls/window.h"

namespace zc {

namespace {
// A field's text, or the words of another control's tooltip.
QString Shown(const Window& window, const char* name, int index = kNoIndex) {
    const Control* control = window.Find(name, index);
    if (control == nullptr) return {};
    if (control->kind() == ControlKind::TextBox) return QString::fromStdString(static_cast<const TextBox*>(control)->Text());
    return QString::fromStdString(control->ToolTipText()).trimmed();
}

// The two axes the check boxes choose, "x-y".
QString Plane(const Window& window) {
    // One caption for each box whose value is 1, in the order X, Y, Z; a single ticked box gives
    // its caption without a hyphen, none gives an empty text.
    QStringList axes;
    for (const char* box : {"CheckX", "CheckY", "CheckZ"}) {
        const Control* control = window.Find(box);
        if (control != nullptr && control->kind() == ControlKind::CheckBox && static_cast<const CheckBox*>(control)->Value() == 1)
            axes << QString::fromStdString(control->Caption());
    }
    return axes.join(QLatin1Char('-'));
}
}  // namespace

QString SchematicDescription(const Control& picture) {
    const Window& w = picture.window();
    if (w.name() != "Form1") return {};
    // The values go into a single arg call, so a "%2" typed into a field is shown as it is and not
    // replaced by the next value.
    if (picture.name() == "Picture1")
        return QStringLiteral("Triangle 1 2 3 and the line through points 4 and 5, centred on the intersection %1, "
                              "turned %2, zoom 2 to the power %3")
            .arg(Shown(w, "PointX", 0), Shown(w, "Picture1"), Shown(w, "Scaler"));
    if (picture.name() == "Picture2")
        return QStringLiteral("Line 1 2 and line 3 4 in the %1 plane, crossing at %2 %3, stretched to fill the picture")
            .arg(Plane(w), Shown(w, "LPointX", 5), Shown(w, "LPointY", 5));
    if (picture.name() == "Picture3")
        return QStringLiteral("A right triangle: angle A at the top, the right angle C at the bottom left, angle B at "
                              "the bottom right; side a along the bottom, side b up the left, side c the slope");
    return {};
}

}  // namespace zc
