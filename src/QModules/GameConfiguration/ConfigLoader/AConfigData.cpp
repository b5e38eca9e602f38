/*
 * Keeps the current configuration root and supports the lookups on it: it replaces the root, cuts
 * a path into its parts and logs a value of the wrong kind.
 */
#include "QModules/GameConfiguration/ConfigLoader/AConfigData.h"

#include <fmt/format.h>

#include "QModules/GameConfiguration/ConfigLoader/ValueKindName.h"
#include "QModules/GameConfiguration/GameConfigDebug.h"

namespace QModules::GameConfiguration::ConfigLoader {

void AConfigData::SetInstance(std::shared_ptr<const AConfigData> instance) {
    m_instance = std::move(instance);
    // TryGetValue tests only this flag before it dereferences m_instance, so both must change
    // together.
    m_hasInstance = m_instance != nullptr;
}

bool AConfigData::SplitPath(std::string_view fullPath, std::string_view (&parts)[3]) {
    size_t start = 0;
    for (size_t i = 0; i < 3; ++i) {
        if (start > fullPath.size()) {
            return false;
        }
        const size_t point = fullPath.find('.', start);
        parts[i] = fullPath.substr(start, point == std::string_view::npos ? std::string_view::npos : point - start);
        // Without a further point, start lands one past the end and the next round fails: "a.b"
        // has size 3 and start becomes 4. "a.b." passes with an empty third part.
        start = point == std::string_view::npos ? fullPath.size() + 1 : point + 1;
    }
    return true;
}

void AConfigData::ReportWrongKind(std::string_view tab, std::string_view itemId, std::string_view field,
                                  const std::type_info& stored, const std::type_info& asked) {
    GameConfigDebug::LogError(fmt::format("Value {}.{}.{} is of kind {}, not {}", tab, itemId, field,
                                          ValueKindName(stored), ValueKindName(asked)));
}

}  // namespace QModules::GameConfiguration::ConfigLoader
