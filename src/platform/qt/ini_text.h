#pragma once
// The text of a settings file in the INI format that QSettings writes: sections, "key=value"
// lines, values escaped and quoted by Qt's rules. A value is read as one text to the end of its
// line, so that what a person writes by hand reads as written: Qt itself would read an unquoted
// "," as a list and an unquoted ";" as the start of a comment, and lose the text.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <vector>

#include "controls/platform.h"

namespace zc {

// The texts stored in the section, by key; a key the file does not hold there is not in them.
// Where a key stands more than once the last one counts, as in QSettings.
StoredSettings IniValues(QByteArrayView file, const QString& section);

// The file with each entry's key in the section set to its text. Every other line is kept as it
// was, comments and other sections included; a key not there yet is added to the section, and a
// section not there yet to the end.
QByteArray WithIniValues(QByteArrayView file, const QString& section, const std::vector<Setting>& entries);

}  // namespace zc
