#pragma once
// The properties of the window toolkit interface as text: read in the form the lines expect
// (True/False, 0/1, the program's own number text), and set from code with every event the
// write raises.
#include <string>
#include <string_view>

#include "control_lookup.h"
#include "numeric/number_text.h"

namespace zc::scenario {

// Throws ScenarioError for a property the toolkit does not have, or one the target lacks.
std::string ReadProperty(const Target& target, std::string_view property, const NumberText& num);
// Also throws ScenarioError for a value the property cannot take ("maybe" for Enabled).
void WriteProperty(const Target& target, std::string_view property, const std::string& value, const NumberText& num);

}  // namespace zc::scenario
