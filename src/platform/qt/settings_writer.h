#pragma once
// Saving the settings file so that no failure loses what it held: the new text goes to a file
// beside it that takes its place only once every byte is on the disk, under a lock that keeps two
// programs from saving at once and that is waited for a moment only.
#include <QString>
#include <vector>

#include "controls/platform.h"

namespace zc {

// Sets the entries' keys of the section in the INI file at path, keeping what else it holds.
// Creates the folders missing on the way to it, for its owner only. Returns why nothing was
// saved, in one line; empty when saved.
QString SaveIniFile(const QString& path, const QString& section, const std::vector<Setting>& entries);

}  // namespace zc
