#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <numeric>
#include <vector>

#include "../Templates/CharacterTestWorld.h"
#include "Game/Characters/Health/CharacterHealth.h"
#include "Game/Characters/Money/GatheringMoney.h"
#include "Game/Characters/Money/MoneyCanvasItem.h"
#include "Game/Characters/Money/MoneyPoolSpawner.h"
#include "Game/Characters/Money/MoneyTemplates.h"
#include "Project/PhysicsLayerSettings.h"
#include "Services/Money/MoneyService.h"
#include "Utils/Pools/SceneObjectPoolFactory.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace GRVN::Game::Characters::Money::Testing {

// The character test world with the game's layer matrix, the money templates, the scene's pool
// factory and one MoneyPoolSpawner set up as the game scene's installer would, on a ground
// whose top is at y = 0.
class MoneyTestWorld {
public:
    static constexpr int32_t POOL_SIZE = 8;

    MoneyTestWorld() {
        Project::PhysicsLayerSettings::Apply(*scene.services->Physics());
        MoneyTemplates::Register(scene.world.App().Templates());
        scene.container->Bind<engine::Time>().FromInstance(
            std::shared_ptr<engine::Time>(std::shared_ptr<void>(), &scene.world.App().GetTime()));
        scene.container->BindInterfacesAndSelfTo<Utils::Pools::SceneObjectPoolFactory>().AsSingle();
        factory = scene.container->Resolve<Utils::Pools::SceneObjectPoolFactory>();
        factory->Initialize();
        engine::Ref<engine::GameObject> object = scene.world.CreateGameObject("MoneyPool");
        object->SetActive(false);
        engine::Ref<MoneyPoolSpawner> component = object->AddComponent<MoneyPoolSpawner>();
        component->SetTemplateToSpawn(MoneyTemplates::PICK_UP);
        component->SetMoneyExplosionItem(MoneyTemplates::EXPLOSION_ITEM);
        component->SetPoolContainer(&object->GetTransform());
        component->SetDefaultPoolSize(POOL_SIZE);
        component->SetMaxPoolSize(32);
        scene.container->InjectGameObject(*object);
        object->SetActive(true);
        component->Initialize();
        // The spawner is a scene component; the services hold it by a handle that shares it.
        spawner = std::shared_ptr<MoneyPoolSpawner>(component.Weak().lock(), component.Get());
        scene.Ground();
    }

    ~MoneyTestWorld() {
        // The scene goes before its container's services, as when a game scene unloads.
        scene.world.App().Scenes().UnloadAll();
        spawner->Dispose();
        factory->Dispose();
    }

    struct Gatherer {
        engine::Ref<engine::GameObject> object;
        engine::Ref<Health::CharacterHealth> health;
        std::shared_ptr<Services::Money::MoneyService> money;
    };

    // A kinematic sphere of radius 0.5 with a trigger, a health of 100 and its own money.
    Gatherer MakeGatherer(const glm::vec3& position) {
        Gatherer gatherer;
        gatherer.object = scene.world.CreateGameObject("Gatherer");
        gatherer.object->GetTransform().SetPosition(position);
        scene.AddPhysics<engine::physics::Rigidbody>(*gatherer.object)->SetIsKinematic(true);
        engine::Ref<engine::physics::SphereCollider> trigger =
            scene.AddPhysics<engine::physics::SphereCollider>(*gatherer.object);
        trigger->SetRadius(0.5f);
        trigger->SetIsTrigger(true);
        gatherer.health = gatherer.object->AddComponent<Health::CharacterHealth>();
        gatherer.health->Setup(100.0f);
        gatherer.money = std::make_shared<Services::Money::MoneyService>();
        gatherer.object->AddComponent<GatheringMoney>()->Init(spawner, gatherer.health, gatherer.money);
        return gatherer;
    }

    // The pick-ups lying in the scene.
    std::vector<engine::Ref<MoneyCanvasItem>> PickUps() const {
        std::vector<engine::Ref<MoneyCanvasItem>> pickUps;
        for (const engine::Ref<engine::GameObject>& object : spawner->UsedPooledObjects()) {
            if (object) {
                pickUps.push_back(object->GetComponent<MoneyCanvasItem>());
            }
        }
        return pickUps;
    }

    int32_t TotalOnTheGround() const {
        int32_t total = 0;
        for (const engine::Ref<MoneyCanvasItem>& pickUp : PickUps()) {
            total += pickUp->Amount();
        }
        return total;
    }

    // The thrown bundles in flight.
    std::size_t BundlesInFlight() const {
        return factory->FindPool(MoneyTemplates::EXPLOSION_ITEM)->UsedPooledObjects().size();
    }

    Game::Characters::Testing::CharacterTestWorld scene;
    std::shared_ptr<Utils::Pools::SceneObjectPoolFactory> factory;
    std::shared_ptr<MoneyPoolSpawner> spawner;
};

}  // namespace GRVN::Game::Characters::Money::Testing
