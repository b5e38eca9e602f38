/*
 * Sets up a world in which popups can be created with their dependencies injected, so that a test
 * can drive one and read what it sends over the bus. The constructor binds the services and
 * attaches the listeners before a popup can be made, and Make then creates one through the
 * container and hands back the requested component.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Game/Characters/Main/Events/MainCharacterRespawnedEvent.h"
#include "Game/UI/Modals/Popups/Events/HidePopupEvent.h"
#include "QModules/EventsManager/EventBus.h"
#include "Services/Configs/Config.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/di/Container.h"
#include "engine/testing/World.h"
#include "src/Support/ConfigRows.h"
#include "src/Support/LoadedConfig.h"

namespace GRVN::Tests {

// The popups of the team modes made from their templates through a container holding the bus,
// a configuration whose respawn countdown is `secondsToRespawn`, the scene manager and the
// template registry. The bus's respawn and hide requests are written to `journal`, in order.
class MatchPopupsWorld {
public:
    explicit MatchPopupsWorld(float secondsToRespawn = 3.0f) {
        auto data = MinimalConfigData();
        data.settings["main"].secondsToRespawnPlayer = secondsToRespawn;
        config = std::make_unique<LoadedConfig>(std::move(data));
        container = engine::di::Container::Create();
        container->Bind<QModules::EventsManager::IEventBus>().FromInstance(bus);
        container->Bind<Services::Configs::Config>().FromInstance(config->Config());
        // Aliasing an empty shared_ptr gives a pointer that owns nothing. The application keeps
        // ownership of its scene manager and template registry, so the container must not delete
        // them.
        container->Bind<engine::SceneManager>().FromInstance(
            std::shared_ptr<engine::SceneManager>(std::shared_ptr<void>(), &world.App().Scenes()));
        container->Bind<engine::TemplateRegistry>().FromInstance(
            std::shared_ptr<engine::TemplateRegistry>(std::shared_ptr<void>(), &world.App().Templates()));
        container->SetHierarchy(world.ActiveScene());
        bus->AddListener<Game::Characters::Main::Events::MainCharacterRespawnedEvent>(
            [this](const Game::Characters::Main::Events::MainCharacterRespawnedEvent&) {
                journal.push_back("respawn");
            });
        bus->AddListener<Game::UI::Modals::Popups::Events::HidePopupEvent>(
            [this](const Game::UI::Modals::Popups::Events::HidePopupEvent&) { journal.push_back("hide"); });
    }

    // Runs before the members are destroyed, so the container is released while the world, the bus
    // and the journal still exist.
    ~MatchPopupsWorld() { container->Release(); }

    // The listeners capture this, so a copy would share a bus that still writes to the first
    // object's journal.
    MatchPopupsWorld(const MatchPopupsWorld&) = delete;
    MatchPopupsWorld& operator=(const MatchPopupsWorld&) = delete;

    template <typename Popup>
    engine::Ref<Popup> Make(const std::string& templateName) {
        engine::Ref<engine::GameObject> object = container->InstantiateTemplate(templateName);
        // An object that could not be made gives an empty Ref, which the caller has to check.
        return object ? object->GetComponent<Popup>() : engine::Ref<Popup>();
    }

    engine::testing::World world;
    std::shared_ptr<QModules::EventsManager::EventBus> bus = std::make_shared<QModules::EventsManager::EventBus>();
    std::unique_ptr<LoadedConfig> config;
    std::shared_ptr<engine::di::Container> container;
    std::vector<std::string> journal;
};

}  // namespace GRVN::Tests
