#pragma once

#include <memory>
#include <string>

#include "Game/Vehicles/TemplateVehiclesFactory.h"
#include "Game/Vehicles/VehicleTemplates.h"
#include "Game/Vehicles/VehiclesFactory.h"
#include "Game/Vehicles/VehiclesSpawner.h"
#include "Services/Configs/Config.h"
#include "Utils/Settings/AssetReferenceTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "src/Game/Characters/NPC/StreetSceneWorld.h"

namespace GRVN::Tests {

// The street scene of the city with its traffic: the vehicle templates and table, a parent
// for the vehicles, and the vehicles factory and spawner bound as the game scene's installer
// binds them (the spawner not initialised: the test or bench does that).
class TrafficSceneWorld {
public:
    // Longer than any street character's packaged respawn delay.
    static constexpr float LONGEST_RESPAWN_SECONDS = 13.0f;

    TrafficSceneWorld() {
        engine::di::Container& container = *street.characters.container;
        engine::assets::AssetCatalog& catalog = *street.characters.services->Catalog();
        Game::Vehicles::VehicleTemplates::Register(street.world().App().Templates(), catalog);
        street.sceneProviders->SetVehicles(
            engine::TransformRef(&street.world().CreateGameObject("Vehicles")->GetTransform()));
        auto table = std::static_pointer_cast<const Utils::AssetReferenceTable>(
            catalog.Find(std::string(Game::Vehicles::VehicleTemplates::VEHICLES_TABLE_ID))->load());
        auto random = std::shared_ptr<engine::Random>(std::shared_ptr<void>(), &street.world().App().GetRandom());
        factory = std::make_shared<Game::Vehicles::TemplateVehiclesFactory>(
            street.characters.container, street.characters.assets, table,
            container.Resolve<Services::Configs::Config>(), random);
        container.Bind<Game::Vehicles::VehiclesFactory>().FromInstance(factory);
        container.BindInterfacesAndSelfTo<Game::Vehicles::VehiclesSpawner>().AsSingle();
        spawner = container.Resolve<Game::Vehicles::VehiclesSpawner>();
    }

    ~TrafficSceneWorld() {
        spawner->Dispose();
        // Street characters the traffic ran over wait to be replaced. With their spawner
        // disposed each wait ends as soon as it is due, so they end here, not while the world
        // is taken down around them.
        street.spawner->Dispose();
        street.Seconds(LONGEST_RESPAWN_SECONDS);
    }

    TrafficSceneWorld(const TrafficSceneWorld&) = delete;
    TrafficSceneWorld& operator=(const TrafficSceneWorld&) = delete;

    StreetSceneWorld street;
    std::shared_ptr<Game::Vehicles::TemplateVehiclesFactory> factory;
    std::shared_ptr<Game::Vehicles::VehiclesSpawner> spawner;
};

}  // namespace GRVN::Tests
