#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace QModules::EventsManager {
class IEventBus;
}
namespace GRVN::Game::Scene {
class ICamerasProvider;
class IGameSceneProviders;
class IPlayersProviderService;
}  // namespace GRVN::Game::Scene

namespace GRVN::Game::UI::HUD::Markers {

// The part of the game HUD that pins markers to the screen's edge for what the player cannot
// see. Until the markers come it places none: Init only keeps nothing.
class MarkersHUD : public engine::Behaviour {
public:
    static constexpr int32_t DEFAULT_POLICE_LEVEL_TO_SHOW_PLAYER_MARKERS = 2;

    // Called by the game HUD's Setup once the local player exists.
    void Init(std::shared_ptr<Scene::ICamerasProvider> camerasProvider,
              engine::Ref<Scene::IGameSceneProviders> gameSceneProviders,
              std::shared_ptr<QModules::EventsManager::IEventBus> eventBus,
              std::shared_ptr<Scene::IPlayersProviderService> playersProviderService,
              int32_t policeLevelToShowPlayerMarkers);
};

}  // namespace GRVN::Game::UI::HUD::Markers
