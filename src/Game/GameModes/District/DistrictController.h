#pragma once

#include <cstdint>
#include <memory>
#include <tuple>

#include "engine/di/Dependencies.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"

namespace QModules::EventsManager {
class IEventBus;
}
namespace GRVN::Game::Characters::NPC::Spawner {
class IBotsBehaviourService;
}
namespace GRVN::Game::Characters::Main::Events {
struct MainCharacterDiedEvent;
struct MainCharacterRespawnedEvent;
}  // namespace GRVN::Game::Characters::Main::Events

namespace GRVN::Game::GameModes::District {

// The free-roaming mode's reaction to the local player: at each death the street characters
// stop hearing shots, go back to walking and the game-over popup is asked for; at each return
// they hear shots again. It listens from Initialize until Dispose (or its destruction). There is
// no match state: no start, no end, no clock. The street characters' money, which the district
// has no match row for, is the scene's choice: Initialize hands it to the street characters.
class DistrictController final : public engine::di::IInitializable, public engine::di::IDisposable {
public:
    // The money a dying street character drops, drawn in [min, max]; a maximum of 0 or less
    // leaves the street characters' own amounts.
    struct StreetMoney {
        int32_t civiliansMin = 0;
        int32_t civiliansMax = 0;
        int32_t policeMin = 0;
        int32_t policeMax = 0;
    };

    using Interfaces = std::tuple<engine::di::IInitializable, engine::di::IDisposable>;
    using Inject =
        engine::di::Dependencies<QModules::EventsManager::IEventBus, Characters::NPC::Spawner::IBotsBehaviourService>;

    DistrictController(std::shared_ptr<QModules::EventsManager::IEventBus> eventBus,
                       std::shared_ptr<Characters::NPC::Spawner::IBotsBehaviourService> botsBehaviourService,
                       StreetMoney streetMoney);
    ~DistrictController() override;
    DistrictController(const DistrictController&) = delete;
    DistrictController& operator=(const DistrictController&) = delete;

    void Initialize() override;
    void Dispose() override;

    // Attaches (or detaches) the two listeners; asking for the state it is in does nothing.
    void ManageListeners(bool add);

private:
    void OnMainCharacterDied(const Characters::Main::Events::MainCharacterDiedEvent& event);
    void OnMainCharacterRespawned(const Characters::Main::Events::MainCharacterRespawnedEvent& event);

    std::shared_ptr<QModules::EventsManager::IEventBus> m_eventBus;
    std::shared_ptr<Characters::NPC::Spawner::IBotsBehaviourService> m_botsBehaviourService;
    StreetMoney m_streetMoney;
    bool m_listenersAdded = false;
};

}  // namespace GRVN::Game::GameModes::District
