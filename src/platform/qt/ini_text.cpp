#include "platform/qt/ini_text.h"

#include <QStringEncoder>
#include <algorithm>
#include <iterator>
#include <optional>

namespace zc {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineBreak(char c) { return c == '\n' || c == '\r'; }
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
int OctalDigit(char c) { return c >= '0' && c <= '7' ? c - '0' : -1; }

// The letters after a backslash that Qt reads as C escapes, with their meanings; it writes the
// first nine so.
constexpr char kEscapes[][2] = {{'a', '\a'}, {'b', '\b'}, {'f', '\f'},  {'n', '\n'}, {'r', '\r'}, {'t', '\t'},
                                {'v', '\v'}, {'"', '"'},  {'\\', '\\'}, {'?', '?'},  {'\'', '\''}};
constexpr std::size_t kWrittenEscapes = 9;

// One line of the file: a line ends at a line break that no backslash escapes.
struct IniLine {
    qsizetype begin = 0;
    qsizetype end = 0;       // before the line break
    qsizetype next = 0;      // after it
    bool header = false;     // a "[name]" line, of any section
    bool inSection = false;  // the line is the section's own header or in that section
    bool entry = false;      // a "key=value" line in the section
    QByteArrayView key;
    QByteArrayView value;
};

std::vector<IniLine> Lines(QByteArrayView file, QByteArrayView section) {
    std::vector<IniLine> lines;
    const qsizetype n = file.size();
    qsizetype i = file.startsWith("\xef\xbb\xbf") ? 3 : 0;
    bool inSection = false;
    while (i < n) {
        IniLine line;
        line.begin = i;
        while (i < n && !IsLineBreak(file[i])) {
            if (file[i] == '\\' && i + 1 < n) {
                ++i;  // the escaped character, a line break included: \r\n and \n\r are one break
                if (IsLineBreak(file[i]) && i + 1 < n && IsLineBreak(file[i + 1]) && file[i + 1] != file[i]) ++i;
            }
            ++i;
        }
        line.end = i;
        if (i < n && file[i++] == '\r' && i < n && file[i] == '\n') ++i;
        line.next = i;

        const QByteArrayView text = file.sliced(line.begin, line.end - line.begin);
        const QByteArrayView trimmed = text.trimmed();
        line.header = trimmed.startsWith('[');
        if (line.header) {
            const qsizetype close = trimmed.indexOf(']');
            inSection = trimmed.sliced(1, (close < 0 ? trimmed.size() : close) - 1).trimmed() == section;
        }
        line.inSection = inSection;
        if (const qsizetype equals = text.indexOf('=');
            inSection && !line.header && equals >= 0 && !trimmed.startsWith(';')) {
            line.entry = true;
            line.key = text.first(equals).trimmed();
            line.value = text.sliced(equals + 1);
        }
        lines.push_back(line);
    }
    return lines;
}

// Qt's unescaping of a value, without its split into a list at unquoted commas: blanks around
// the value are dropped unless quoted; quotes are removed; backslash escapes as in C, \x with hex
// digits, octal digits, and a backslash before a line break continues the value.
QString Unescaped(QByteArrayView value) {
    QString text;
    const qsizetype n = value.size();
    qsizetype i = 0;
    bool inQuotes = false;
    bool quoted = false;
    // Trailing blanks are dropped back to here only: an escaped character keeps what precedes it.
    qsizetype keep = 0;
    auto skipBlanks = [&] {
        while (i < n && IsBlank(value[i])) ++i;
    };
    auto number = [&](int (*digit)(char), int bits) {
        char16_t code = 0;
        for (int d; i < n && (d = digit(value[i])) >= 0; ++i) code = char16_t((code << bits) + d);
        text += QChar(code);
    };
    skipBlanks();
    while (i < n) {
        const char c = value[i];
        if (c == '\\') {
            if (++i >= n) break;
            const char e = value[i++];
            const auto* escape =
                std::find_if(std::begin(kEscapes), std::end(kEscapes), [e](const char* x) { return x[0] == e; });
            if (escape != std::end(kEscapes)) {
                text += QLatin1Char((*escape)[1]);
            } else if (e == 'x' && i < n && HexDigit(value[i]) >= 0) {
                number(HexDigit, 4);
            } else if (OctalDigit(e) >= 0) {
                --i;
                number(OctalDigit, 3);
            } else if (IsLineBreak(e) && i < n && IsLineBreak(value[i]) && value[i] != e) {
                ++i;
            }
            // Any other escaped character is dropped.
            keep = text.size();
        } else if (c == '"') {
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes) {
                skipBlanks();
                keep = text.size();
            }
        } else {
            qsizetype j = i + 1;
            while (j < n && value[j] != '\\' && value[j] != '"') ++j;
            text += QString::fromUtf8(value.sliced(i, j - i));
            i = j;
        }
    }
    if (!quoted)
        while (text.size() > keep && IsBlank(text.back().toLatin1())) text.chop(1);
    return text;
}

// Qt's escaping of a text: C escapes for the control characters, quotes, backslashes; \x for the
// other control characters (and for a hex digit right after one, which would join it); UTF-8
// for the rest; quotes around a text with , ; = or a blank at either end.
QByteArray Escaped(const QString& text) {
    QByteArray out;
    bool needsQuotes = false;
    bool escapeNextIfDigit = false;
    QStringEncoder toUtf8(QStringEncoder::Utf8);
    for (const QChar qc : text) {
        const char16_t c = qc.unicode();
        if (c == ';' || c == ',' || c == '=') needsQuotes = true;
        if (escapeNextIfDigit && c < 0x80 && HexDigit(char(c)) >= 0) {
            out += "\\x" + QByteArray::number(c, 16);
            continue;
        }
        escapeNextIfDigit = false;
        const auto* escape = std::find_if(std::begin(kEscapes), std::begin(kEscapes) + kWrittenEscapes,
                                          [c](const char* x) { return x[1] == c; });
        if (escape != std::begin(kEscapes) + kWrittenEscapes) {
            out += '\\';
            out += (*escape)[0];
        } else if (c <= 0x1F) {
            // \0 for a NUL, \x and hex digits for the others
            out += c == 0 ? QByteArray("\\0") : "\\x" + QByteArray::number(c, 16);
            escapeNextIfDigit = true;
        } else {
            out += toUtf8(QStringView(&qc, 1));
        }
    }
    if (needsQuotes || out.startsWith(' ') || out.endsWith(' ')) out = '"' + out + '"';
    return out;
}

// QSettings keeps a text that starts with "@" with a second one before it: "@" starts its own
// forms for values other than texts.
QString StoredText(QString text) { return text.startsWith(QLatin1String("@@")) ? text.mid(1) : text; }
QByteArray StoredForm(const QString& text) {
    return Escaped(text.startsWith(QLatin1Char('@')) ? QLatin1Char('@') + text : text);
}

}  // namespace

StoredSettings IniValues(QByteArrayView file, const QString& section) {
    StoredSettings texts;
    for (const IniLine& line : Lines(file, section.toUtf8()))
        if (line.entry) texts[line.key.toByteArray().toStdString()] = StoredText(Unescaped(line.value)).toStdString();
    return texts;
}

QByteArray WithIniValues(QByteArrayView file, const QString& section, const std::vector<Setting>& entries) {
    const std::vector<IniLine> lines = Lines(file, section.toUtf8());
    // The keys not in the file yet go after the last entry of the section's first stretch.
    std::optional<std::size_t> last;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].header && last) break;
        if (lines[i].header ? lines[i].inSection : lines[i].entry && last) last = i;
    }

    // The lines written end as the file's first line does.
    const QByteArray eol = !lines.empty() && file.sliced(lines[0].end).startsWith("\r\n") ? "\r\n" : "\n";
    std::vector<bool> written(entries.size(), false);
    QByteArray out;
    auto endLine = [&] {
        if (!out.isEmpty() && !out.endsWith('\n') && !out.endsWith('\r')) out += eol;
    };
    auto write = [&](std::size_t k) {
        out +=
            QByteArray::fromStdString(entries[k].key) + '=' + StoredForm(QString::fromStdString(entries[k].text)) + eol;
        written[k] = true;
    };
    auto writeTheRest = [&] {
        for (std::size_t k = 0; k < entries.size(); ++k)
            if (!written[k]) write(k);
    };
    qsizetype copied = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const IniLine& line = lines[i];
        for (std::size_t k = 0; line.entry && k < entries.size(); ++k) {
            if (line.key != QByteArrayView(entries[k].key)) continue;
            // A key that stands twice keeps one line: the first, with the new text.
            out += file.sliced(copied, line.begin - copied);
            if (!written[k]) write(k);
            copied = line.next;
        }
        if (last && i == *last) {
            out += file.sliced(copied, line.next - copied);
            copied = line.next;
            endLine();
            writeTheRest();
        }
    }
    out += file.sliced(copied);
    if (!last) {
        endLine();
        if (!out.isEmpty()) out += eol;
        out += '[' + section.toUtf8() + ']' + eol;
        writeTheRest();
    }
    return out;
}

}  // namespace zc
