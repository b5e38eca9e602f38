/*
 * Builds the heal effect's object tree and registers it twice, as a template under NAME and as a
 * loadable asset under ASSET. Loading the asset yields only the template's name; instantiating
 * that name runs Build.
 */
#include "Game/Characters/Health/HealVFXTemplate.h"

#include <memory>

#include "Game/Characters/Health/HealVFX.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/render/ParticleSystem.h"

namespace GRVN::Game::Characters::Health {

namespace {

constexpr float BURST_DURATION = 0.6f;
constexpr float GLOW_DURATION = HealVFXTemplate::DURATION;

void AddParticles(engine::GameObject& parent, const char* name, float duration) {
    engine::Ref<engine::GameObject> object = parent.GetScene().CreateGameObject(name, &parent.GetTransform());
    engine::Ref<engine::render::ParticleSystem> particles = object->AddComponent<engine::render::ParticleSystem>();
    particles->SetDuration(duration);
    particles->SetLoop(false);
    particles->SetPlayOnAwake(false);
}

void Build(engine::GameObject& root) {
    AddParticles(root, "HealBurst", BURST_DURATION);
    AddParticles(root, "HealGlow", GLOW_DURATION);
    engine::Ref<engine::audio::AudioSource> audio = root.AddComponent<engine::audio::AudioSource>();
    audio->SetClipId("heal");
    engine::Ref<HealVFX> effect = root.AddComponent<HealVFX>();
    effect->SetAudioSource(audio);
    // The longest particle system sets the duration, as the effect's author would have it.
    effect->UpdateDuration();
    // Hidden last; HealVFX::Play activates the object when the effect is wanted.
    root.SetActive(false);
}

}  // namespace

void HealVFXTemplate::Register(engine::TemplateRegistry& templates, engine::assets::AssetCatalog& catalog) {
    // The name registered here must equal the one inside the ObjectTemplate below, since
    // CharacterHealth instantiates by the loaded templateName.
    templates.Register(NAME, Build);
    catalog.Register<engine::assets::ObjectTemplate>(
        ASSET, [] { return std::make_shared<engine::assets::ObjectTemplate>(engine::assets::ObjectTemplate{NAME}); });
}

}  // namespace GRVN::Game::Characters::Health
