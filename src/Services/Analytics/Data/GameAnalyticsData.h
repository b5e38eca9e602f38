#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "QModules/Analytics/AUserData.h"
#include "Services/MetaProgress/IMetaProgressService.h"
#include "engine/json/Field.h"
#include "engine/json/Record.h"

namespace GRVN::Services::Analytics::Data {

// The game tracker's user data: the meta progress read at the moment each event is tracked.
// The stored record holds only the base's fields.
class GameAnalyticsData final : public QModules::Analytics::AUserData {
public:
    void InitializeUserData() override {}
    bool IsValid() const override { return true; }
    // PopulateGameData once the meta progress is known; nothing before.
    void Populate(QModules::Analytics::PropertyMap& dictionary) const override;
    std::string ToJson() const override { return engine::json::ToText(*this); }

    void Setup(std::shared_ptr<MetaProgress::IMetaProgressService> metaProgressService) {
        m_metaProgressService = std::move(metaProgressService);
    }
    // "total_matches_played", "total_matches_won", "win_streak" and "loss_streak".
    void PopulateGameData(QModules::Analytics::PropertyMap& dictionary) const;

    static constexpr auto Fields() {
        return std::tuple{engine::json::Field{"storedSettingsKey", &GameAnalyticsData::storedSettingsKey}};
    }

private:
    std::shared_ptr<MetaProgress::IMetaProgressService> m_metaProgressService;
};

}  // namespace GRVN::Services::Analytics::Data
