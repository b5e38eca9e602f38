#pragma once

#include <cstdint>
#include <vector>

#include "Game/Crates/ICrate.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/EventSource.h"
#include "engine/core/Ref.h"
#include "engine/di/Injectable.h"
#include "engine/di/Optional.h"
#include "engine/tween/TweenManager.h"

namespace engine {
class GameObject;
}
namespace engine::render {
class Renderer;
}
namespace engine::tween {
class TweenAnimation;
}

namespace GRVN::Game::Crates {

// What the level's crates share: a visual layer (a child object) that a collection hides, the
// collect cooldown after which it shows again, and an idle animation that runs only while the
// crate is on screen and starts over each time it comes into view.
//
// A collection hides the crate and raises Collected. With a cooldown above 0 the crate shows
// again once that many seconds of real time have passed, whatever the time scale; without one
// it is used up and stays hidden until its owner disposes of it. A hidden crate is on cooldown,
// so no collector takes it while it cannot be seen, even when a fast time scale has let more
// game time pass than its cooldown. A crate destroyed during its cooldown ends the wait with
// its object (the wait is tied to the component) and changes nothing. Main thread only.
class BaseCrate : public engine::di::Injectable<BaseCrate, engine::Behaviour>, public virtual ICrate {
public:
    // Hands the idle tweens their manager; without one the crate does not bob.
    void Construct(engine::di::Optional<engine::tween::TweenManager> tweenManager);

    // (the crate comes back after a cooldown, the crate)
    using CollectedCallback = engine::Delegate<bool, engine::Ref<ICrate>>;
    using CollectedNotification = engine::EventSource<bool, engine::Ref<ICrate>>;

    // Raised by Collect once the crate is hidden. Listeners may dispose of the crate.
    CollectedNotification Collected() { return CollectedNotification(m_collected); }

    Crates::CrateType CrateType() const override { return m_crateType; }
    glm::vec3 Position() const override;
    engine::TransformRef CrateTransform() const override;
    // From a collection until the crate shows again; a crate never collected is not.
    bool IsOnCooldown() const override { return m_hiddenByCollection; }
    // Does nothing for a crate that is already hidden by an earlier collection.
    engine::Task<> Collect() override;
    // Destroys the crate's object (at the end of the frame).
    void Dispose() override;

    bool HasCooldown() const { return m_collectCooldown > 0.0f; }
    float CollectCooldown() const { return m_collectCooldown; }
    // Seconds of real time a collected crate stays hidden; 0 or less: used up by one collection.
    void SetCollectCooldown(float seconds) { m_collectCooldown = seconds; }
    // The visual layer is shown.
    bool IsShown() const;
    bool PlayingTweens() const { return m_playingTweens; }

    // The template's wiring: the type, and the child object that shows the crate.
    void SetCrateType(Crates::CrateType crateType) { m_crateType = crateType; }
    void SetVisualLayer(engine::Ref<engine::GameObject> visualLayer) { m_visualLayer = std::move(visualLayer); }
    // Fills the lists of renderers and idle tweens from the visual layer and everything below
    // it, inactive objects included; the templates call it once the visual layer is built.
    void UpgradeReferendes();

protected:
    // Plays the idle animation exactly while a renderer of the visual layer is seen.
    void Update() override;

private:
    // Nothing when already in that state; otherwise plays every idle tween from its start, or
    // pauses them all.
    void PlayTweens(bool play);
    void SetVisible(bool isVisible);
    bool AnyRendererVisible() const;

    Crates::CrateType m_crateType = Crates::CrateType::Medkit;
    engine::Ref<engine::GameObject> m_visualLayer;
    std::vector<engine::Ref<engine::render::Renderer>> m_renderers;
    std::vector<engine::Ref<engine::tween::TweenAnimation>> m_tweenAnimations;
    engine::Event<bool, engine::Ref<ICrate>> m_collected;
    float m_collectCooldown = 0.0f;
    bool m_hiddenByCollection = false;
    bool m_playingTweens = false;
};

}  // namespace GRVN::Game::Crates
