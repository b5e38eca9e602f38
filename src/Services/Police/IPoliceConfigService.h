#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "QModules/GameConfiguration/ConfigLoader/ConfigData.h"

namespace GRVN::Services::Police {

// The police rows of the configuration, one per police level, read straight from the loaded
// configuration at each call.
class IPoliceConfigService {
public:
    using PoliceRow = QModules::GameConfiguration::ConfigLoader::Police;
    using PoliceTab = QModules::GameConfiguration::ConfigLoader::ConfigData::Tab<PoliceRow>;

    virtual ~IPoliceConfigService() = default;

    // The police tab itself: row id to row, in the file's order.
    virtual const PoliceTab& GetPolice() const = 0;
    // A copy of the row under this id in the tab; none when there is none.
    virtual std::optional<PoliceRow> GetPoliceById(std::string_view id) const = 0;
    // A copy of the first row, in the tab's order, of this police level; none when there is none.
    virtual std::optional<PoliceRow> GetPoliceByLevel(int32_t level) const = 0;
};

}  // namespace GRVN::Services::Police
