/*
 * Logs a field lookup that asked for another kind than the row's dict holds. TryGetValue calls it
 * after setting the value to its default, so the caller just sees false.
 */
#include "QModules/GameConfiguration/ConfigLoader/ABaseConfigClass.h"

#include <fmt/format.h>

#include "QModules/GameConfiguration/ConfigLoader/ValueKindName.h"
#include "QModules/GameConfiguration/GameConfigDebug.h"

namespace QModules::GameConfiguration::ConfigLoader {

void ABaseConfigClass::ReportWrongKind(std::string_view fieldName, const std::type_info& stored,
                                       const std::type_info& asked) const {
    GameConfigDebug::LogError(fmt::format("Field {} of row '{}' is of kind {}, not {}", fieldName, id,
                                          ValueKindName(stored), ValueKindName(asked)));
}

}  // namespace QModules::GameConfiguration::ConfigLoader
