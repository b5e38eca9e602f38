#pragma once

#include <string>
#include <typeinfo>

namespace QModules::GameConfiguration::ConfigLoader {

// A readable name of a configuration value's kind for error lines: "int", "string",
// "list of float", or the type's own name for kinds the configuration does not use.
std::string ValueKindName(const std::type_info& type);

}  // namespace QModules::GameConfiguration::ConfigLoader
