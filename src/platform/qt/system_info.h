#pragma once
// The desktop's system-information tool: the first of the known ones found in PATH.
#include <optional>
#include <string>

namespace zc {

std::optional<std::string> FindSystemInformationTool();

}  // namespace zc
