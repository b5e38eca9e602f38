/*
 * Looks police rows up in the configuration's tab, by key or by scanning for a level. The lookups
 * return copies, while GetPolice hands out a reference to the tab itself.
 */
#include "Services/Police/PoliceConfigService.h"

#include <string>
#include <utility>

#include "Services/Configs/Config.h"

namespace GRVN::Services::Police {

PoliceConfigService::PoliceConfigService(std::shared_ptr<Configs::Config> config) : m_config(std::move(config)) {}

const PoliceConfigService::PoliceTab& PoliceConfigService::GetPolice() const {
    return m_config->Police();
}

std::optional<PoliceConfigService::PoliceRow> PoliceConfigService::GetPoliceById(std::string_view id) const {
    const PoliceTab& police = GetPolice();
    // The view is turned into a string to serve as the lookup key.
    const auto found = police.find(std::string(id));
    if (found == police.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::optional<PoliceConfigService::PoliceRow> PoliceConfigService::GetPoliceByLevel(int32_t level) const {
    // The level is a field of the row, not its key, so this walks the tab and stops at the first
    // match.
    for (const auto& [id, row] : GetPolice()) {
        if (row.level == level) {
            return row;
        }
    }
    return std::nullopt;
}

}  // namespace GRVN::Services::Police
