/*
 * Picks the stretch of a long text to show, cuts it out of the UTF-8 string and converts positions
 * between the two. Both position functions need the shown text together with the very window it
 * was made from: that window tells them whether a leading mark has to be skipped.
 */
#include "platform/qt/text_window.h"

#include <algorithm>

#include "controls/utf8.h"
#include "platform/qt/control_widgets.h"

namespace zc {

namespace {
constexpr int kWindowStep = kWindowLength / 4;
}  // namespace

TextWindow WindowAround(int length, int caret) {
    if (length <= kWholeTextLength) return {0, length, length};
    // For length 100000 and caret 50000, centred is 45904, rounded down to 45056 (22 steps of
    // 2048), so the window is 45056 to 53248; carets 49152 to 51199 all give this one.
    const int centred = std::clamp(caret, 0, length) - kWindowLength / 2;
    const int from = std::clamp(centred / kWindowStep * kWindowStep, 0, length - kWindowLength);
    // The last window ends at the text's end, so that typing there keeps it.
    return caret > length - kWindowLength / 2 ? TextWindow{length - kWindowLength, length, length}
                                              : TextWindow{from, from + kWindowLength, length};
}

QString WindowText(const std::string& text, const TextWindow& window) {
    // Counted from the nearer end: a window at the end of a long text is found without reading it all.
    const std::size_t from = window.from <= window.length / 2 ? utf8::Offset(text, window.from)
                                                              : utf8::OffsetFromEnd(text, window.length - window.from);
    const std::size_t to = window.cutsEnd()
                               ? from + utf8::Offset(std::string_view(text).substr(from), window.to - window.from)
                               : text.size();
    QString shown = QString::fromUtf8(text.data() + from, static_cast<qsizetype>(to - from));
    if (window.cutsStart()) shown.prepend(kCutMark);
    if (window.cutsEnd()) shown.append(kCutMark);
    return shown;
}

int ToWindowPosition(const QString& shown, const TextWindow& window, int character) {
    const int mark = window.cutsStart() ? 1 : 0;
    return mark + ToUtf16Position(QStringView(shown).mid(mark), character - window.from);
}

int ToModelPosition(const QString& shown, const TextWindow& window, int utf16) {
    const int mark = window.cutsStart() ? 1 : 0;
    // A position before the leading mark would be negative once the mark is taken off, so it
    // counts as the window's first character.
    const int inside = ToCharacterPosition(QStringView(shown).mid(mark), std::max(utf16 - mark, 0));
    return std::clamp(window.from + inside, window.from, window.to);
}

}  // namespace zc
