#include "platform/qt/system_info.h"

#include <QStandardPaths>

namespace zc {

std::optional<std::string> FindSystemInformationTool() {
    // Tools that show the machine's hardware and system, most thorough first.
    for (const char* tool : {"hardinfo", "kinfocenter", "gnome-system-monitor", "mate-system-monitor"}) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(tool));
        if (!path.isEmpty()) return path.toStdString();
    }
    return std::nullopt;
}

}  // namespace zc
