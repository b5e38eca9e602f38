#pragma once

#include <cstdint>
#include <memory>
#include <tuple>

#include "Game/GameModes/ChasingMoney/IMatchStateProvider.h"
#include "Game/GameModes/ChasingMoney/IPoliceLevelController.h"
#include "Game/UI/HUD/IChasingMoneyHUD.h"
#include "engine/core/Ref.h"
#include "engine/di/Dependencies.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ITickable.h"
#include "engine/di/Optional.h"

namespace QModules::EventsManager {
class IEventBus;
}
namespace GRVN::Services::GameModes::ChasingMoney {
class IChasingMoneyConfigService;
}

namespace GRVN::Game::GameModes::ChasingMoney {

// Raises the street police's level as the money chase goes on. The current match's
// PoliceLevelTimer lists, in seconds since the match start, when each level index begins; the
// list is read anew on every frame. While the match is active, each tick shows the time left to
// the last level and takes at most one step up, so thresholds that all lie behind the clock are
// climbed on successive frames, each with its own PoliceLevelChangedEvent (level = index + 1).
// The level never goes down. Without a match state nothing ever runs; without a HUD nothing is
// shown and the events still go out.
class PoliceLevelController final : public IPoliceLevelController,
                                    public engine::di::IInitializable,
                                    public engine::di::ITickable {
public:
    using Interfaces = std::tuple<IPoliceLevelController, engine::di::IInitializable, engine::di::ITickable>;
    using Inject = engine::di::Dependencies<
        engine::di::Optional<IMatchStateProvider>, Services::GameModes::ChasingMoney::IChasingMoneyConfigService,
        QModules::EventsManager::IEventBus, engine::di::OptionalRef<UI::HUD::IChasingMoneyHUD>>;

    PoliceLevelController(
        std::shared_ptr<IMatchStateProvider> matchStateProvider,
        std::shared_ptr<Services::GameModes::ChasingMoney::IChasingMoneyConfigService> chasingMoneyConfigService,
        std::shared_ptr<QModules::EventsManager::IEventBus> eventBus,
        engine::Ref<UI::HUD::IChasingMoneyHUD> chasingMoneyHUD);

    int32_t CurrentAggressionLevel() const override { return m_currentAggressionLevelIndex + 1; }
    int32_t CurrentAggressionLevelIndex() const { return m_currentAggressionLevelIndex; }

    void Initialize() override;
    void Tick() override;

private:
    void CheckLevel(float elapsedSeconds);
    void ChangeLevel(int32_t levelIndex, int32_t levelCount);

    // -1 before the first level.
    int32_t m_currentAggressionLevelIndex = -1;
    std::shared_ptr<IMatchStateProvider> m_matchStateProvider;
    std::shared_ptr<Services::GameModes::ChasingMoney::IChasingMoneyConfigService> m_chasingMoneyConfigService;
    std::shared_ptr<QModules::EventsManager::IEventBus> m_eventBus;
    // The HUD is a scene component: checked on every use.
    engine::Ref<UI::HUD::IChasingMoneyHUD> m_chasingMoneyHUD;
};

}  // namespace GRVN::Game::GameModes::ChasingMoney
