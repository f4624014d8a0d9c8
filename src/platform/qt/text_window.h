#pragma once
// The part of a field's text its line edit holds. A line edit lays out and shapes its whole text
// at every change and every paint, and a text of megabytes made each take seconds and gigabytes.
// A text of up to kWholeTextLength characters is held whole; a longer one only as a window of
// kWindowLength characters around the caret, each end where the window cuts the text marked with
// "…", so that the field, a screen reader and a written text all tell that the text goes on. The
// model keeps the whole text; positions in the window map to the model's and back.
#include <QString>
#include <string>

namespace zc {

inline constexpr int kWholeTextLength = 65536;
inline constexpr int kWindowLength = 8192;
// What marks a cut end of a window.
inline constexpr QChar kCutMark = QChar(0x2026);

struct TextWindow {
    int from = 0;    // the model's first character the window holds
    int to = 0;      // the model's character after the window's last
    int length = 0;  // the model's whole text
    bool cutsStart() const { return from > 0; }
    bool cutsEnd() const { return to < length; }
    bool operator==(const TextWindow&) const = default;
};

// The window of a text of `length` characters that holds `caret`: the whole text when it is short
// enough, else kWindowLength characters that move in steps of a quarter of that, so that typing
// and moving the caret leave the window where it is most of the time.
TextWindow WindowAround(int length, int caret);
// The window's text as the line edit holds it, its cut ends marked.
QString WindowText(const std::string& text, const TextWindow& window);
// A model position inside the window as a position in the window's text (UTF-16), and back; a
// position on a mark is the window's edge.
int ToWindowPosition(const QString& shown, const TextWindow& window, int character);
int ToModelPosition(const QString& shown, const TextWindow& window, int utf16);

}  // namespace zc
