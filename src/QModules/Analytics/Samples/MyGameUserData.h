#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "QModules/Analytics/AUserData.h"
#include "engine/json/Field.h"

// The sample game's user data: how many games were played, the player's alias and the deep
// link the install came from, stored under "MyGame_User_Data".
class MyGameUserData final : public QModules::Analytics::AUserData {
public:
    static constexpr std::string_view SAMPLE_ALIAS = "Sample Player";

    void InitializeUserData() override;
    bool IsValid() const override { return !playerName.empty() && gamesPlayed >= 0; }
    // "gamesPlayed", "playerAlias" and "deepLink".
    void Populate(QModules::Analytics::PropertyMap& dictionary) const override;
    std::string ToJson() const override;
    std::string ToString() const override;

    int32_t gamesPlayed = 0;
    std::string playerName;
    std::optional<std::string> deeplink;

    static constexpr auto Fields() {
        using engine::json::Field;
        return std::tuple{Field{"storedSettingsKey", &MyGameUserData::storedSettingsKey},
                          Field{"gamesPlayed", &MyGameUserData::gamesPlayed},
                          Field{"playerName", &MyGameUserData::playerName},
                          Field{"deeplink", &MyGameUserData::deeplink}};
    }
};
