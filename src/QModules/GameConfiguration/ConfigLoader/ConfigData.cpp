/*
 * Answers every path lookup with false. The value is emptied first, so that nothing left in it
 * passes for a result, and the asked path goes into the error text.
 */
#include "QModules/GameConfiguration/ConfigLoader/ConfigData.h"

#include <fmt/format.h>

namespace QModules::GameConfiguration::ConfigLoader {

bool ConfigData::InternalTryGetValue(std::string_view tab, std::string_view itemId, std::string_view field,
                                     std::any& value, std::string* error) const {
    value.reset();
    if (error != nullptr) {
        *error = fmt::format("Not implemented: path lookup of {}.{}.{}", tab, itemId, field);
    }
    return false;
}

}  // namespace QModules::GameConfiguration::ConfigLoader
