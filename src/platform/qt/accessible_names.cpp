#include "platform/qt/accessible_names.h"

#include <QRegularExpression>

#include "controls/window.h"

namespace zc {

namespace {
constexpr int kAnyIndex = -2;

// A name by window, control and index. In the pattern "%1" stands for the index, "%C" for the
// caption, "%T" for the tooltip, "%F" for the caption of the frame the control stands in, and
// "%Q" for the quantity a triangle caption names ("side a", "angle A": read aloud, "a" and "A"
// sound alike).
struct Naming {
    const char* window;  // nullptr: any window
    const char* control;
    int index;
    const char* pattern;
};

const Naming kNamings[] = {
    // The main window's page choices and the strip under the buttons.
    {"Form1", "Option0", kNoIndex, "%C"},
    {"Form1", "Option1", kNoIndex, "%C"},
    {"Form1", "Option2", kNoIndex, "%C"},
    {"Form1", "Option3", kNoIndex, "%C"},
    {"Form1", "AboutButton", kNoIndex, "About and settings"},
    {"Form1", "CopyText", kNoIndex, "Copy text"},
    {"Form1", "DecimalSymbol", kNoIndex, "Decimal symbol"},
    {"Form1", "DigitGroupingSymbol", kNoIndex, "Digit grouping symbol"},
    {"Form1", "RoundTo", kNoIndex, "Rounding digits"},
    {"Form1", "VScroll1", kNoIndex, "Change rounding digits"},
    // "Basic Trig."
    {"Form1", "BTtrig", 0, "%F"},
    {"Form1", "BTtrig", 1, "%F"},
    {"Form1", "Find1", kAnyIndex, "%F is %Q"},
    {"Form1", "Find2", kAnyIndex, "%F is %Q"},
    {"Form1", "BTtrig", 2, "Side a"},
    {"Form1", "BTtrig", 3, "Side b"},
    {"Form1", "BTtrig", 4, "Side c"},
    {"Form1", "BTtrig", 5, "Angle A"},
    {"Form1", "BTtrig", 6, "Angle B"},
    {"Form1", "Text10", kNoIndex, "Angle C"},
    {"Form1", "Picture3", kNoIndex, "The triangle's sides and angles"},
    // "Triangle Line Intersection"
    {"Form1", "PointX", 0, "Intersection X Y Z"},
    {"Form1", "PointX", 6, "Intersection X"},
    {"Form1", "PointY", 6, "Intersection Y"},
    {"Form1", "PointZ", 6, "Intersection Z"},
    {"Form1", "PointX", kAnyIndex, "Point %1 X"},
    {"Form1", "PointY", kAnyIndex, "Point %1 Y"},
    {"Form1", "PointZ", kAnyIndex, "Point %1 Z"},
    {"Form1", "CopyButton1", kNoIndex, "Copy intersection X Y Z to clipboard"},
    {"Form1", "Yrot", kNoIndex, "Degrees around Y"},
    {"Form1", "Scaler", kNoIndex, "Zoom exponent"},
    {"Form1", "VScroll2", kNoIndex, "Zoom"},
    {"Form1", "Picture1", kNoIndex, "Triangle and line schematic"},
    // "2 Line Intersection"
    {"Form1", "LPointX", 5, "Intersection first coordinate"},
    {"Form1", "LPointY", 5, "Intersection second coordinate"},
    {"Form1", "LPointX", kAnyIndex, "%T"},
    {"Form1", "LPointY", kAnyIndex, "%T"},
    {"Form1", "LPointZ", kAnyIndex, "%T"},
    {"Form1", "Slope1", kNoIndex, "%T"},
    {"Form1", "Slope2", kNoIndex, "%T"},
    {"Form1", "CheckX", kNoIndex, "Plane axis x"},
    {"Form1", "CheckY", kNoIndex, "Plane axis y"},
    {"Form1", "CheckZ", kNoIndex, "Plane axis z"},
    {"Form1", "Xoff", kNoIndex, "Copy over first coordinate: off"},
    {"Form1", "Transfer", 0, "Copy over first coordinate as x"},
    {"Form1", "Transfer", 1, "Copy over first coordinate as y"},
    {"Form1", "Transfer", 2, "Copy over first coordinate as z"},
    {"Form1", "Yoff", kNoIndex, "Copy over second coordinate: off"},
    {"Form1", "Transfer", 3, "Copy over second coordinate as x"},
    {"Form1", "Transfer", 4, "Copy over second coordinate as y"},
    {"Form1", "Transfer", 5, "Copy over second coordinate as z"},
    {"Form1", "Picture2", kNoIndex, "Two line schematic"},
    // "LDU MM Inch": each row's input, then what it comes to in the other two units.
    {"Form1", "LduMmInch", 1, "Inch"},
    {"Form1", "LduMmInch", 2, "Ldu from Inch"},
    {"Form1", "LduMmInch", 3, "mm from Inch"},
    {"Form1", "LduMmInch", 4, "Ldu"},
    {"Form1", "LduMmInch", 5, "Inch from Ldu"},
    {"Form1", "LduMmInch", 6, "mm from Ldu"},
    {"Form1", "LduMmInch", 7, "mm"},
    {"Form1", "LduMmInch", 8, "Ldu from mm"},
    {"Form1", "LduMmInch", 9, "Inch from mm"},
    // The About dialog's copies of the settings.
    {"frmAbout", "picIcon", kNoIndex, "Zintra Calculator icon"},
    {"frmAbout", "RoundTo", kNoIndex, "Rounding digits"},
    {"frmAbout", "VScroll1", kNoIndex, "Change rounding digits"},
    {"frmAbout", "DecimalSymbol", kNoIndex, "Decimal symbol"},
    {"frmAbout", "DigitGroupingSymbol", kNoIndex, "Digit grouping symbol"},
    // The point-entry dialogs' lists.
    {nullptr, "Text1", kNoIndex, "%F: point list"},
    {nullptr, "Text2", kNoIndex, "%F: point list"},
};

QString WithoutAccessKey(const std::string& caption) {
    QString text = QString::fromStdString(caption);
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return text;
}

// The caption of the nearest frame around the control that has one, without a closing colon.
QString FrameCaption(const Control& control) {
    for (const Control* c = control.container(); c != nullptr; c = c->container()) {
        if (c->kind() != ControlKind::Frame || c->Caption().empty()) continue;
        QString caption = WithoutAccessKey(c->Caption());
        if (caption.endsWith(QLatin1Char(':'))) caption.chop(1);
        return caption;
    }
    return {};
}

QString Quantity(const QString& letter) {
    return (letter == letter.toLower() ? QStringLiteral("side ") : QStringLiteral("angle ")) + letter;
}

QString Expand(const char* pattern, const Control& control) {
    const QString caption = WithoutAccessKey(control.Caption());
    QString name = QString::fromLatin1(pattern);
    name.replace(QLatin1String("%1"), QString::number(control.index()));
    name.replace(QLatin1String("%C"), caption);
    name.replace(QLatin1String("%T"), QString::fromStdString(control.ToolTipText()));
    name.replace(QLatin1String("%F"), FrameCaption(control));
    name.replace(QLatin1String("%Q"), Quantity(caption));
    return name;
}

bool Matches(const Naming& n, const Control& control) {
    return (n.window == nullptr || control.window().name() == n.window) && control.name() == n.control &&
           (n.index == kAnyIndex || n.index == control.index());
}

// A control the table leaves out is named by its caption, or by its tooltip when the caption is a
// single letter ("P", "C"), and by the frame it stands in.
QString OwnWords(const Control& control) {
    QString words = WithoutAccessKey(control.Caption());
    if (words.size() < 2) words = QString::fromStdString(control.ToolTipText());
    const QString frame = FrameCaption(control);
    return words.isEmpty() || frame.isEmpty() ? words : frame + QStringLiteral(": ") + words;
}
}  // namespace

QString AccessibleName(const Control& control) {
    switch (control.kind()) {
    case ControlKind::Label:
    case ControlKind::Frame:
    case ControlKind::Line:
        return {};
    default:
        break;
    }
    for (const Naming& n : kNamings)
        if (Matches(n, control)) return Expand(n.pattern, control);
    return OwnWords(control);
}

}  // namespace zc
