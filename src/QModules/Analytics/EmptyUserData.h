#pragma once

#include <string>
#include <tuple>

#include "QModules/Analytics/AUserData.h"
#include "engine/json/Field.h"
#include "engine/json/Record.h"

namespace QModules::Analytics {

// The user data of a tracker that has none: no properties, always valid.
class EmptyUserData final : public AUserData {
public:
    void InitializeUserData() override {}
    bool IsValid() const override { return true; }
    void Populate(PropertyMap& /*dictionary*/) const override {}
    std::string ToJson() const override { return engine::json::ToText(*this); }

    static constexpr auto Fields() {
        return std::tuple{engine::json::Field{"storedSettingsKey", &EmptyUserData::storedSettingsKey}};
    }
};

}  // namespace QModules::Analytics
