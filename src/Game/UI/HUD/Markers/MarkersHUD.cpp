#include "Game/UI/HUD/Markers/MarkersHUD.h"

namespace GRVN::Game::UI::HUD::Markers {

void MarkersHUD::Init(std::shared_ptr<Scene::ICamerasProvider>, engine::Ref<Scene::IGameSceneProviders>,
                      std::shared_ptr<QModules::EventsManager::IEventBus>,
                      std::shared_ptr<Scene::IPlayersProviderService>, int32_t) {}

}  // namespace GRVN::Game::UI::HUD::Markers
