/*
 * Assembles the local player's object tree in code: registration stores a factory under a name,
 * and that factory runs the build on each root it is given. The build makes the shared body first,
 * then hangs the weapons, aim, cover detection and money components on it, collecting references
 * to them in one LocalCharacterParts value. That value is copied to the controls at the end, so a
 * new part has to be stored in it before that step. Services play no role here; they reach the
 * controls later, through injection.
 */
#include "Game/Characters/Main/LocalPlayerTemplate.h"

#include <memory>
#include <utility>

#include "Auto-generated/Layers.h"
#include "Auto-generated/Tags.h"
#include "Game/Characters/Aim/DitherMask.h"
#include "Game/Characters/Aim/PeekOutDetector.h"
#include "Game/Characters/Aim/PlayerAim.h"
#include "Game/Characters/Attacks/Projectiles/IProjectilesViewLoader.h"
#include "Game/Characters/Attacks/RangedAttack.h"
#include "Game/Characters/Attacks/WeaponModelsBuilder.h"
#include "Game/Characters/Crates/CrateCollector.h"
#include "Game/Characters/InputHandler/IInputControlModeService.h"
#include "Game/Characters/Money/CharacterLevelProgression.h"
#include "Game/Characters/Money/GatheringMoney.h"
#include "Game/Characters/Money/IMoneyPoolSpawner.h"
#include "Game/Characters/Money/MoneyTemplates.h"
#include "Game/Characters/Money/SpawnsMoneyOnDeath.h"
#include "Game/Characters/Targets/ITargetsProvider.h"
#include "Game/Characters/Templates/CharacterBodyBuilder.h"
#include "Game/Characters/UI/CharacterCanvasTemplate.h"
#include "Game/Crates/ICrateSpawner.h"
#include "Game/Scene/ICamerasProvider.h"
#include "Game/Scene/IGameSceneProviders.h"
#include "Game/UI/HUD/IChasingMoneyHUD.h"
#include "Game/UI/HUD/IGameHUD.h"
#include "QModules/EventsManager/IEventBus.h"
#include "Services/Assets/IAssetReferenceService.h"
#include "Services/Configs/Config.h"
#include "Services/GameModes/ChasingMoney/IChasingMoneyConfigService.h"
#include "Services/GameModes/Common/ICharactersSpawner.h"
#include "Services/GameModes/GameModeProviderService.h"
#include "Services/Vibrations/IVibrationService.h"
#include "Services/Weapons/IWeaponsConfigService.h"
#include "Utils/Pools/ISceneObjectPoolFactory.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

namespace GRVN::Game::Characters::Main {

namespace {

// Local to the body object: 1.3 up and 0.4 along z.
constexpr glm::vec3 HAND_POSITION{0.0f, 1.3f, 0.4f};
constexpr glm::vec3 MUZZLE_OFFSET{0.0f, 0.0f, 0.3f};

// Makes a child of the root that holds nothing but a position, so the point a cover ray starts
// from moves and turns with the player.
engine::TransformRef Detector(engine::GameObject& root, const char* name, const glm::vec3& position) {
    engine::Ref<engine::GameObject> detector = root.GetScene().CreateGameObject(name, &root.GetTransform());
    detector->GetTransform().SetLocalPosition(position);
    return engine::TransformRef(&detector->GetTransform());
}

}  // namespace

// Layer constants are bit indices, so the shift turns one into a mask: an index of 3, for example,
// would give 8.
Aim::DitherMaskSettings LocalPlayerTemplate::DefaultDitherMask() {
    Aim::DitherMaskSettings settings;
    settings.BuildingLayerMask = 1u << k::Layers::BUILDING;
    return settings;
}

void LocalPlayerTemplate::Register(engine::TemplateRegistry& templates, const engine::assets::Resources& resources,
                                   Aim::DitherMaskSettings ditherMask) {
    std::vector<std::string> weaponIds = Attacks::WeaponModelsBuilder::PackagedWeaponIds(resources);
    // The registry runs this after Register has returned, so the lambda owns the ids and the
    // settings; capturing them by reference would leave them dangling. The parts Build returns are
    // dropped, since the controls already hold a copy.
    templates.Register(NAME, [weaponIds = std::move(weaponIds), ditherMask = std::move(ditherMask)](
                                 engine::GameObject& root) { Build(root, weaponIds, ditherMask); });
}

LocalCharacterParts LocalPlayerTemplate::Build(engine::GameObject& root, const std::vector<std::string>& weaponIds,
                                               const Aim::DitherMaskSettings& ditherMask) {
    root.SetName("MainCharacter");
    root.SetTag(std::string(k::Tags::PLAYER));
    // The local player stays in the scene when it dies: it comes back on a respawn.
    Templates::CharacterBodySettings bodySettings;
    bodySettings.autoDestroyWhenDead = false;
    const Templates::CharacterBodyParts body = Templates::CharacterBodyBuilder::Build(root, bodySettings);
    body.renderer->SetSharedMaterials(
        {std::make_shared<const engine::render::Material>("LocalPlayer", glm::vec4(0.20f, 0.55f, 0.95f, 1.0f))});
    engine::Scene& scene = root.GetScene();

    root.AddComponent<Attacks::RangedAttack>();
    // Parented to the body object rather than the root, so the weapon models follow any movement
    // of the body relative to the root.
    engine::Ref<engine::GameObject> hand = scene.CreateGameObject("Hand", &body.body->GetTransform());
    hand->GetTransform().SetLocalPosition(HAND_POSITION);
    Attacks::WeaponModelsBuilder::AddWeaponModels(root, hand->GetTransform(), weaponIds, MUZZLE_OFFSET);

    LocalCharacterParts parts;
    parts.characterController = body.characterController;
    parts.bulletCollider = body.bulletCollider;

    engine::Ref<engine::GameObject> aimObject = scene.CreateGameObject(AIM_NAME, &root.GetTransform());
    aimObject->AddComponent<engine::render::MeshFilter>();
    engine::Ref<engine::render::Renderer> coneRenderer = aimObject->AddComponent<engine::render::Renderer>();
    // No mesh is assigned to the filter here; the Mesh shape selects the filter's mesh instead of
    // a built-in primitive.
    coneRenderer->SetShape(engine::render::PrimitiveShape::Mesh);
    coneRenderer->SetSharedMaterials({std::make_shared<const engine::render::Material>("AimCone")});
    parts.playerAim = aimObject->AddComponent<Aim::PlayerAim>();
    parts.playerAim->SetMeshRenderer(coneRenderer);
    // The CHARACTER layer, which the money gatherer below is put on, is not in this mask, so the
    // gatherer's sphere cannot stop an aim ray.
    parts.playerAim->SetAimLayerMask((1u << k::Layers::CHARACTER_BULLET_BODY) | (1u << k::Layers::BUILDING) |
                                     (1u << k::Layers::VEHICLE));

    parts.peekOutDetector = root.AddComponent<Aim::PeekOutDetector>();
    // The arguments are positional: top left, top right, top, bottom, at (-0.4, 1.5), (0.4, 1.5),
    // (0, 1.5) and (0, 0.5) in local x and y. C++ leaves the evaluation order of arguments open,
    // so the four children may be created in a different order; find them by name, not by child
    // index.
    parts.peekOutDetector->SetDetectors(
        Detector(root, "TopLeftDetector", {-SIDE_DETECTOR_OFFSET, UPPER_DETECTOR_HEIGHT, 0.0f}),
        Detector(root, "TopRightDetector", {SIDE_DETECTOR_OFFSET, UPPER_DETECTOR_HEIGHT, 0.0f}),
        Detector(root, "TopDetector", {0.0f, UPPER_DETECTOR_HEIGHT, 0.0f}),
        Detector(root, "BottomDetector", {0.0f, LOWER_DETECTOR_HEIGHT, 0.0f}));
    // Characters are left out, so standing behind another character does not count as cover.
    parts.peekOutDetector->SetLayerMask((1u << k::Layers::BUILDING) | (1u << k::Layers::VEHICLE));

    parts.ditherMask = root.AddComponent<Aim::DitherMask>();
    parts.ditherMask->SetSettings(ditherMask);

    engine::Ref<engine::GameObject> gatherer = scene.CreateGameObject(GATHERER_NAME, &root.GetTransform());
    gatherer->SetLayer(k::Layers::CHARACTER);
    // Raised by its own radius, so the sphere spans heights 0 to 1.2 above the root instead of
    // sinking halfway below it.
    gatherer->GetTransform().SetLocalPosition(glm::vec3(0.0f, GATHERER_RADIUS, 0.0f));
    // Kinematic, so gravity and contacts cannot pull the gatherer away from the player it is
    // parented to.
    gatherer->AddComponent<engine::physics::Rigidbody>()->SetIsKinematic(true);
    engine::Ref<engine::physics::SphereCollider> trigger = gatherer->AddComponent<engine::physics::SphereCollider>();
    trigger->SetRadius(GATHERER_RADIUS);
    trigger->SetIsTrigger(true);
    // Shares the object with the trigger collider whose touches it handles. It collects nothing
    // until its Init supplies the health and the services.
    parts.gatheringMoney = gatherer->AddComponent<Money::GatheringMoney>();

    parts.spawnsMoneyOnDeath = root.AddComponent<Money::SpawnsMoneyOnDeath>();
    parts.characterLevelProgression = root.AddComponent<Money::CharacterLevelProgression>();
    parts.characterLevelProgression->SetLevelUpTemplate(Money::MoneyTemplates::LEVEL_UP_EFFECT);
    parts.characterLevelProgression->SetMaxLevelTemplate(Money::MoneyTemplates::MAX_LEVEL_EFFECT);
    parts.characterCanvas = UI::CharacterCanvasTemplate::Build(root);

    // Construct needs these references when the container injects the controls, so they are set
    // while the template is still being built.
    root.AddComponent<LocalCharacterControls>()->SetParts(parts);
    return parts;
}

}  // namespace GRVN::Game::Characters::Main
