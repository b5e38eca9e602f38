/*
 * Builds a player with a working aim cone for tests. AimRig creates the root, puts the attack on
 * it, hangs the cone's object below it, and passes the attack and the toggle to PlayerAim. Because
 * the attack sits on the root, the bullet spawn point it reports follows the player when a test
 * moves it. The world must exist before the rig, and tests drive the cone by stepping that world's
 * frames.
 */
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>

#include "Auto-generated/Layers.h"
#include "Game/Characters/Aim/PlayerAim.h"
#include "Game/Characters/Attacks/IRangedAttack.h"
#include "Game/UI/HUD/AutoShootHUD.h"
#include "Services/GameModes/Common/TeamCharacter.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "src/Game/Characters/Templates/CharacterTestWorld.h"

namespace GRVN::Tests {

// An attack that only says where its bullets leave the barrel: the aim cone reads nothing else.
class SpawnPointAttack final : public engine::Behaviour, public Game::Characters::Attacks::IRangedAttack {
public:
    const Colliders& SelfColliders() const override { return m_colliders; }
    bool IsShootingBurst() const override { return false; }
    glm::quat BurstRotation() const override { return glm::quat(1.0f, 0.0f, 0.0f, 0.0f); }
    // The offset is added in world axes, without the owner's rotation: for a root at the origin
    // the point is (0, 1, 0) whichever way the player faces.
    glm::vec3 BulletSpawnPosition() const override { return GetTransform().Position() + offset; }
    void Init(std::shared_ptr<QModules::EventsManager::IEventBus>,
              std::shared_ptr<Utils::Pools::ISceneObjectPoolFactory>, std::shared_ptr<Game::Scene::ICamerasProvider>,
              std::shared_ptr<Services::Weapons::IWeaponService>,
              std::shared_ptr<Game::Characters::Attacks::Projectiles::IProjectilesViewLoader>,
              std::shared_ptr<Services::Vibrations::IVibrationService>, Services::Vibrations::VibrationType) override {}
    // The co_return turns the empty body into a coroutine, which is how it yields the Task the
    // interface asks for without doing any work.
    engine::Task<> UpdateCurrentWeapon(std::string, engine::TransformRef) override { co_return; }
    engine::Task<> ThrowGrenade(Game::Characters::Data::CharacterType, std::string, Services::Weapons::Data::WeaponInfo,
                                glm::vec3) override {
        co_return;
    }
    engine::Task<bool> TryToPerformAttack(Game::Characters::Data::CharacterType, std::string) override {
        co_return false;
    }
    engine::Task<bool> TryToPerformAttack(Game::Characters::Data::CharacterType, std::string, glm::vec3) override {
        co_return false;
    }
    engine::Task<> TryToPerformQuorvelBurst(Game::Characters::Data::CharacterType, std::string) override { co_return; }

    glm::vec3 offset{0.0f, 1.0f, 0.0f};

private:
    Colliders m_colliders;
};

// A player root at the origin facing +z with the aim cone on its child "Aim", set up with an
// auto-shoot angle of 40 degrees (rays at -20 .. 20), 10 units long, and the toggle on
// OnlyAutoShoot.
struct AimRig {
    explicit AimRig(Game::Characters::Testing::CharacterTestWorld& world, int32_t teamId = 0) {
        root = world.world.CreateGameObject("Player");
        root->AddComponent<Services::GameModes::Common::TeamCharacter>()->SetTeamId(teamId);
        attack = root->AddComponent<SpawnPointAttack>();
        engine::Ref<engine::GameObject> aimObject =
            world.world.ActiveScene().CreateGameObject("Aim", &root->GetTransform());
        // The mesh filter and the renderer are on the object before PlayerAim joins it. Tests read
        // the cone's colour back through this renderer.
        aimObject->AddComponent<engine::render::MeshFilter>();
        renderer = aimObject->AddComponent<engine::render::Renderer>();
        aim = world.AddPhysics<Game::Characters::Aim::PlayerAim>(*aimObject);
        toggle->Init(true, true);
        // The angle is the full spread, so 40 degrees leaves 20 on each side of the forward
        // direction.
        aim->Init(attack, 40.0f, toggle, nullptr);
        aim->SetAimColors(DEFAULT_COLOR, TRIGGERED_COLOR);
        // As the player's template sets it: the capsules projectiles hit, and buildings.
        aim->SetAimLayerMask((1u << k::Layers::CHARACTER_BULLET_BODY) | (1u << k::Layers::BUILDING));
    }

    static constexpr glm::vec4 DEFAULT_COLOR{1.0f, 1.0f, 1.0f, 0.3f};
    static constexpr glm::vec4 TRIGGERED_COLOR{1.0f, 0.0f, 0.0f, 0.5f};

    engine::Ref<engine::GameObject> root;
    engine::Ref<SpawnPointAttack> attack;
    engine::Ref<engine::render::Renderer> renderer;
    engine::Ref<Game::Characters::Aim::PlayerAim> aim;
    // Created by its member initialiser, so it already exists when the constructor body calls Init
    // on it and passes it to the cone.
    std::shared_ptr<Game::UI::HUD::AutoShootHUD> toggle = std::make_shared<Game::UI::HUD::AutoShootHUD>();
};

}  // namespace GRVN::Tests
