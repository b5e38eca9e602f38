#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <tuple>

#include "Services/MetaProgress/IMetaProgressService.h"
#include "engine/di/Dependencies.h"

namespace engine::storage {
class ISettingsStore;
}

namespace GRVN::Services::Configs {
class Config;
}

namespace GRVN::Services::MetaProgress {

// The meta progress on the engine's stored settings; holds no state of its own. Every change
// but the last shown map progress is saved at once.
//
// Map progress moves by delta = (KA / KC^(100 p) - KB * place) / 100 for the current progress
// p, with KA, KB, KC the settings' mapProgressKA, mapProgressKB and mapProgressKC, computed in
// single precision; a delta that is not a finite number (KC 0, say) counts as 0.
class MetaProgressService final : public IMetaProgressService {
public:
    using Interfaces = std::tuple<IMetaProgressService>;
    using Inject = engine::di::Dependencies<Configs::Config, engine::storage::ISettingsStore>;
    MetaProgressService(std::shared_ptr<const Configs::Config> config,
                        std::shared_ptr<engine::storage::ISettingsStore> settingsStore);

    float GetMapProgress() const override;
    float CalcMapProgressDelta(int32_t place) const override;
    float GetLastShownMapProgress() const override;
    void UpdateLastShownMapProgress() override;
    void IncreaseGamesStarted() override;
    void UpdateGameProgress(int32_t place) override;
    int32_t GetGamesPlayed() const override;
    int32_t GetGamesWon() const override;
    int32_t GetWinStreak() const override;
    int32_t GetLossStreak() const override;

private:
    float CalcMapProgressDelta(float progress, int32_t place) const;
    // Adds one, staying at the largest int when a stored value is already there; then saves.
    void IncrementAndSave(std::string_view key);
    void SetAndSave(std::string_view key, int32_t value);

    std::shared_ptr<const Configs::Config> m_config;
    std::shared_ptr<engine::storage::ISettingsStore> m_settingsStore;
};

}  // namespace GRVN::Services::MetaProgress
