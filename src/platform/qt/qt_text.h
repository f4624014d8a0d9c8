#pragma once
// The model's texts are UTF-8; Qt's are UTF-16.
#include <QString>
#include <string>

namespace zc {

inline QString ToQString(const std::string& text) { return QString::fromStdString(text); }

}  // namespace zc
