/*
 * Builds the projectiles and their effects in code as object templates, and publishes which
 * templates belong to which look. Register ties both halves together: it hands the template
 * registry a builder under each name, then registers each row of Looks() as a settings asset, plus
 * one table that leads from look id to asset id. The halves meet only through the template name
 * constants, so a name used in a look needs a builder registered under the same constant. The
 * builders receive a root object and add children, components and the references between them.
 */
#include "Game/Characters/Attacks/Projectiles/ProjectileLooks.h"

#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <vector>

#include "Auto-generated/Layers.h"
#include "Game/Characters/Attacks/Projectiles/BulletTrailProvider.h"
#include "Game/Characters/Attacks/Projectiles/ExplosionRadiusVFX.h"
#include "Game/Characters/Attacks/Projectiles/HitEffect.h"
#include "Game/Characters/Attacks/Projectiles/HitPointsVFX.h"
#include "Game/Characters/Attacks/Projectiles/ProjectileViewSettings.h"
#include "Game/Characters/Attacks/Projectiles/RangedProjectile.h"
#include "Utils/Billboards/Billboard.h"
#include "Utils/Settings/AssetIdRef.h"
#include "Utils/Settings/AssetReferenceTable.h"
#include "Utils/UI/UiElementBuilder.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TweenKind.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace GRVN::Game::Characters::Attacks::Projectiles {

namespace {

using engine::GameObject;
using engine::Ref;

// Template names.
const std::string BULLET_SMALL = "Projectiles/BulletSmall";
const std::string BULLET = "Projectiles/Bullet";
const std::string PELLET = "Projectiles/Pellet";
const std::string ROCKET = "Projectiles/Rocket";
const std::string GRENADE = "Projectiles/Grenade";
const std::string MUZZLE_FLASH = "Projectiles/Effects/MuzzleFlash";
const std::string BULLET_TRAIL = "Projectiles/Effects/BulletTrail";
const std::string ROCKET_TRAIL = "Projectiles/Effects/RocketTrail";
const std::string GRENADE_TRAIL = "Projectiles/Effects/GrenadeTrail";
const std::string BULLET_IMPACT = "Projectiles/Effects/BulletImpact";
const std::string EXPLOSION = "Projectiles/Effects/Explosion";
const std::string BLOOD = "Projectiles/Effects/Blood";

// The radius the explosion marker shows at scale 1.
constexpr float MARKER_REFERENCE_RADIUS = 1.0f;

// The id views a string literal from Looks(), so it stays valid however the struct is copied or
// moved.
struct Look {
    std::string_view id;
    ProjectileViewSettings settings;
};

// The template names are matched to the settings by position: swapping two in a row still compiles
// but puts the wrong effect in that role. Register derives the asset ids from the ids here.
std::vector<Look> Looks() {
    return {
        {"bullet_small", {BULLET_SMALL, MUZZLE_FLASH, BULLET_TRAIL, BULLET_IMPACT, BLOOD}},
        {"bullet", {BULLET, MUZZLE_FLASH, BULLET_TRAIL, BULLET_IMPACT, BLOOD}},
        {"pellet", {PELLET, MUZZLE_FLASH, BULLET_TRAIL, BULLET_IMPACT, BLOOD}},
        {"rocket", {ROCKET, MUZZLE_FLASH, ROCKET_TRAIL, EXPLOSION, BLOOD}},
        // A thrown grenade has no muzzle.
        {"grenade", {GRENADE, "", GRENADE_TRAIL, EXPLOSION, BLOOD}},
    };
}

// The new object joins the parent's own scene and hangs under its transform, so it moves and
// scales with the parent.
Ref<GameObject> Child(GameObject& parent, const std::string& name) {
    return parent.GetScene().CreateGameObject(name, &parent.GetTransform());
}

// The system sits on a child object of its own. BuildTrail passes the returned reference on to its
// provider; the other builders drop it, as the object stays in the hierarchy without it.
Ref<engine::render::ParticleSystem> Particles(GameObject& parent, const std::string& name, float duration, bool loop) {
    Ref<engine::render::ParticleSystem> particles = Child(parent, name)->AddComponent<engine::render::ParticleSystem>();
    particles->SetDuration(duration);
    particles->SetLoop(loop);
    return particles;
}

// What a window shows of a projectile: a falling one (a grenade) as a dark ball, a straight
// one as a bright streak trailing behind it.
void AddProjectileLook(GameObject& root, float radius, bool falls) {
    static constexpr float TRAIL_LENGTH = 2.5f;
    // Static, so each material is made once, on first use, and shared by every projectile built
    // here.
    static const auto BALL =
        std::make_shared<const engine::render::Material>("Grenade", glm::vec4(0.2f, 0.25f, 0.2f, 1));
    static const auto STREAK =
        std::make_shared<const engine::render::Material>("BulletTrail", glm::vec4(1, 0.9f, 0.4f, 1));
    Ref<engine::render::Renderer> renderer = root.AddComponent<engine::render::Renderer>();
    if (falls) {
        renderer->SetLocalBounds(engine::math::Bounds(glm::vec3(0.0f), glm::vec3(2.0f * radius)));
        renderer->SetShape(engine::render::PrimitiveShape::Sphere);
        renderer->SetSharedMaterials({BALL});
    } else {
        // The box is centred half a trail length back, at z = -1.25, so its length of 2.5 runs
        // from z = -2.5 to the object's origin: behind a projectile that faces along +z.
        renderer->SetLocalBounds(engine::math::Bounds(glm::vec3(0.0f, 0.0f, -0.5f * TRAIL_LENGTH),
                                                      glm::vec3(2.0f * radius, 2.0f * radius, TRAIL_LENGTH)));
        renderer->SetShape(engine::render::PrimitiveShape::Line);
        renderer->SetSharedMaterials({STREAK});
    }
}

// A sphere on the bullet layer with a continuously swept body; bullets fly straight, grenades
// fall and bounce.
void BuildProjectile(GameObject& root, float radius, bool useGravity, float mass) {
    root.SetLayer(k::Layers::BULLET);
    Ref<engine::physics::SphereCollider> collider = root.AddComponent<engine::physics::SphereCollider>();
    collider->SetRadius(radius);
    Ref<engine::physics::Rigidbody> body = root.AddComponent<engine::physics::Rigidbody>();
    body->SetMass(mass);
    body->SetUseGravity(useGravity);
    // A small, fast body could otherwise pass through a thin collider between two physics steps.
    body->SetDetectionMode(engine::physics::CollisionDetectionMode::Continuous);
    Ref<RangedProjectile> projectile = root.AddComponent<RangedProjectile>();
    projectile->SetCollider(collider);
    projectile->SetBody(body);
    // Gravity also picks the look: what falls is drawn as a ball, the rest as a streak.
    AddProjectileLook(root, radius, useGravity);
}

// The looping trail is built in both cases; the blast marker is added only on request, which here
// means for the grenade.
void BuildTrail(GameObject& root, bool withRadiusMarker) {
    Ref<BulletTrailProvider> trails = root.AddComponent<BulletTrailProvider>();
    trails->SetBulletTrails({Particles(root, "Trail", 1.0f, true)});
    if (!withRadiusMarker) {
        return;
    }
    // The blast area fills up over the grenade's flight.
    Ref<GameObject> marker = Child(root, "ExplosionRadius");
    // The marker and its fill are separate objects because both are scaled: SetRadius can size the
    // marker while the tween grows the fill inside it, and the two multiply. With the marker at 4
    // and the fill halfway at 0.5, the area shown has radius 2.
    Ref<GameObject> fill = Child(*marker, "Fill");
    Ref<GameObject> decal = Child(root, "FloorDecal");
    Ref<ExplosionRadiusVFX> radius = root.AddComponent<ExplosionRadiusVFX>();
    radius->SetExplosionRadiusTransform(&marker->GetTransform());
    radius->SetFloorTransforms({&decal->GetTransform()});
    radius->SetReferenceSizeEffectRadius(MARKER_REFERENCE_RADIUS);
    // No duration is set here; ExplosionRadiusVFX::SetDuration can supply one, such as the time of
    // flight.
    engine::tween::TweenAnimationSettings grow;
    grow.id = "Fill";
    grow.kind = engine::tween::TweenKind::Scale;
    grow.target = fill;
    grow.from = glm::vec4(0.0f);
    grow.to = glm::vec4(1.0f);
    grow.ease = engine::tween::Ease::Linear;
    radius->SetTweens({grow});
}

void BuildImpact(GameObject& root) {
    // The sparks hang under a child of their own, so HitEffect can hide them without switching off
    // the root, which carries the sound.
    Ref<GameObject> particles = Child(root, "Particles");
    Particles(*particles, "Sparks", 0.3f, false);
    Ref<engine::audio::AudioSource> audio = root.AddComponent<engine::audio::AudioSource>();
    audio->SetClipId("bullet_impact");
    Ref<HitEffect> hit = root.AddComponent<HitEffect>();
    hit->SetParticlesParent(particles);
    hit->SetAudioSource(audio);
}

void BuildExplosion(GameObject& root) {
    Particles(root, "Blast", 1.0f, false);
    Ref<GameObject> decal = Child(root, "Scorch");
    Ref<ExplosionRadiusVFX> radius = root.AddComponent<ExplosionRadiusVFX>();
    radius->SetFloorTransforms({&decal->GetTransform()});
    // With a reference radius of 1 the scale equals the radius: a blast of 3 scales the effect by
    // 3. No separate radius transform is set, so only scaling the whole effect changes its size.
    radius->SetReferenceSizeEffectRadius(MARKER_REFERENCE_RADIUS);
}

void BuildBlood(GameObject& root) {
    Particles(root, "Splash", 0.5f, false);
    Ref<GameObject> number = Child(root, "HitPoints");
    number->GetTransform().SetLocalPosition(glm::vec3(0.0f, 1.5f, 0.0f));
    // Shrinks the canvas from layout units to world size: 200 by 80 at 0.01 becomes 2 by 0.8.
    number->GetTransform().SetLocalScale(glm::vec3(0.01f));
    Ref<engine::ui::Canvas> canvas = number->AddComponent<engine::ui::Canvas>();
    canvas->SetRenderMode(engine::ui::CanvasRenderMode::WorldSpace);
    number->AddComponent<engine::ui::RectTransform>()->SetSizeDelta(glm::vec2(200.0f, 80.0f));
    Ref<engine::ui::Text> text =
        Utils::UI::UiElementBuilder::CreateLabel(*number, "Text", Utils::UI::UiElementBuilder::Stretch(), "");
    Ref<Utils::Billboard> billboard = number->AddComponent<Utils::Billboard>();
    Ref<HitPointsVFX> hitPoints = root.AddComponent<HitPointsVFX>();
    hitPoints->SetHitPointsObject(number);
    hitPoints->SetText(text);
    hitPoints->SetBillboard(billboard);
    // The number rises as it shows.
    engine::tween::TweenAnimationSettings rise;
    rise.id = "Rise";
    rise.kind = engine::tween::TweenKind::LocalMove;
    rise.target = number;
    // Matches the local position set above, so a replay on a pooled effect starts again at 1.5 and
    // climbs one unit in a second. The fourth component is dropped when the tween is made.
    rise.from = glm::vec4(0.0f, 1.5f, 0.0f, 0.0f);
    rise.to = glm::vec4(0.0f, 2.5f, 0.0f, 0.0f);
    rise.duration = 1.0f;
    hitPoints->SetTweens({rise});
}

}  // namespace

void ProjectileLooks::Register(engine::TemplateRegistry& templates, engine::assets::AssetCatalog& catalog) {
    // The arguments after the root are radius, gravity and mass. Only the grenade turns gravity
    // on.
    templates.Register(BULLET_SMALL, [](GameObject& root) { BuildProjectile(root, 0.05f, false, 0.05f); });
    templates.Register(BULLET, [](GameObject& root) { BuildProjectile(root, 0.06f, false, 0.05f); });
    templates.Register(PELLET, [](GameObject& root) { BuildProjectile(root, 0.04f, false, 0.03f); });
    templates.Register(ROCKET, [](GameObject& root) { BuildProjectile(root, 0.12f, false, 1.0f); });
    templates.Register(GRENADE, [](GameObject& root) { BuildProjectile(root, 0.15f, true, 0.5f); });
    templates.Register(MUZZLE_FLASH, [](GameObject& root) { Particles(root, "Flash", 0.1f, false); });
    templates.Register(BULLET_TRAIL, [](GameObject& root) { BuildTrail(root, false); });
    templates.Register(ROCKET_TRAIL, [](GameObject& root) { BuildTrail(root, false); });
    templates.Register(GRENADE_TRAIL, [](GameObject& root) { BuildTrail(root, true); });
    templates.Register(BULLET_IMPACT, &BuildImpact);
    templates.Register(EXPLOSION, &BuildExplosion);
    templates.Register(BLOOD, &BuildBlood);

    std::vector<Utils::AssetIdRef> table;
    for (const Look& look : Looks()) {
        const std::string assetId = std::string(LOOK_ASSET_PREFIX) + std::string(look.id);
        // The settings are copied into the factory because the vector from Looks() is gone after
        // the loop. Each call of the factory makes a new object from that copy.
        catalog.Register<ProjectileViewSettings>(
            assetId, [settings = look.settings] { return std::make_shared<ProjectileViewSettings>(settings); });
        table.push_back({std::string(look.id), engine::assets::AssetReference{assetId}});
    }
    // The table is copied into the factory at this point, so it has to be registered after the
    // loop has filled it; rows added later would not show up.
    catalog.Register<Utils::AssetReferenceTable>(
        std::string(LOOK_TABLE_ID), [table] { return std::make_shared<Utils::AssetReferenceTable>(table); });
}

}  // namespace GRVN::Game::Characters::Attacks::Projectiles
