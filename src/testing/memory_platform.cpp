/*
 * Serves the platform's calls from plain members, so a test sets what they answer beforehand and
 * reads what was recorded afterwards. Settings sit in one sorted map under joined keys, which
 * saving writes and reading scans. The clipboard, message box and launch calls keep just the
 * latest value.
 */
#include "testing/memory_platform.h"

namespace zc {

std::string MemoryPlatform::Key(const std::string& app, const std::string& section, const std::string& key) {
    return app + "/" + section + "/" + key;
}

StoredSettings MemoryPlatform::ReadSettings(const std::string& app, const std::string& section) {
    ++settingsReads;
    const std::string prefix = Key(app, section, "");
    StoredSettings stored;
    // Sorted order keeps keys with the same prefix together, so the scan ends at the first other
    // one. The prefix's closing slash keeps section "a" from picking up "ab".
    for (auto it = settings.lower_bound(prefix); it != settings.end() && it->first.starts_with(prefix); ++it)
        stored[it->first.substr(prefix.size())] = it->second;
    return stored;
}

void MemoryPlatform::SaveSettings(const std::string& app, const std::string& section,
                                  const std::vector<Setting>& entries) {
    for (const auto& [key, text] : entries) settings[Key(app, section, key)] = text;
    ++settingsWrites;
}

void MemoryPlatform::ClipboardClear() { clipboard.clear(); }

void MemoryPlatform::ClipboardSetText(const std::string& text) {
    clipboard = text;
    ++clipboardWrites;
}

std::string MemoryPlatform::ClipboardGetText() { return clipboard; }

void MemoryPlatform::Beep() { ++beeps; }

void MemoryPlatform::MessageBox(const std::string& text) { lastMessageBox = text; }

void MemoryPlatform::ShowModal(Window&, Window&) {}

void MemoryPlatform::WindowUnloaded(Window&) {}

std::optional<std::string> MemoryPlatform::FindSystemInfo() {
    if (sysInfo == SysInfo::None) return std::nullopt;
    return sysInfoPath;
}

bool MemoryPlatform::Launch(const std::string& programPath) {
    // A refused launch leaves lastLaunched as it was.
    if (sysInfo != SysInfo::Launches) return false;
    lastLaunched = programPath;
    return true;
}

}  // namespace zc
