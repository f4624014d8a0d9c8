#pragma once
// The model's texts are UTF-8; Qt's are UTF-16.
#include <QString>
#include <QStringEncoder>
#include <string>

namespace zc {

inline QString ToQString(const std::string& text) { return QString::fromStdString(text); }

// Qt's own toStdString goes through a QByteArray: a text of megabytes would be held in UTF-8
// twice on its way. This one encodes it in pieces straight into the string.
inline std::string ToStdString(QStringView text) {
    constexpr qsizetype kPiece = 16384;
    QStringEncoder encoder(QStringEncoder::Utf8);
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    std::string piece(static_cast<std::size_t>(encoder.requiredSpace(kPiece)), '\0');
    for (qsizetype at = 0; at < text.size(); at += kPiece) {
        const char* end = encoder.appendToBuffer(piece.data(), text.mid(at, kPiece));
        out.append(piece.data(), static_cast<std::size_t>(end - piece.data()));
    }
    return out;
}

}  // namespace zc
