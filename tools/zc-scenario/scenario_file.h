#pragma once
// One scenario file run from a fresh start: each line in turn, until the end or the first ERROR.
#include <string>

#include "report.h"

namespace zc::scenario {

void RunScenarioFile(const std::string& path, Report& report);

}  // namespace zc::scenario
