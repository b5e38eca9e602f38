/*
 * Polls the crate's renderers each frame and, once none is visible, announces the crate and
 * disposes of it, a single time.
 */
#include "Game/Characters/Crates/DisposeNotVisibleWeaponCrate.h"

#include "Game/Characters/Crates/DisposeNotVisibleWeaponCrateEvent.h"
#include "Game/Crates/ICrate.h"
#include "QModules/EventsManager/IEventBus.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace GRVN::Game::Characters::Crates {

void DisposeNotVisibleWeaponCrate::Update() {
    if (m_disposed) {
        return;
    }
    if (!m_renderersCollected) {
        GetGameObject().GetComponentsInChildren<engine::render::Renderer>(m_renderers, true);
        m_renderersCollected = true;
        return;
    }
    // One visible renderer keeps the crate; destroyed ones count as not visible.
    for (const engine::Ref<engine::render::Renderer>& renderer : m_renderers) {
        if (const engine::render::Renderer* alive = renderer.Get(); alive && alive->IsVisible()) {
            return;
        }
    }
    // Set before the event goes out, so no later Update repeats the disposal.
    m_disposed = true;
    const engine::Ref<Game::Crates::ICrate> crate = GetGameObject().GetComponent<Game::Crates::ICrate>();
    if (m_eventBus) {
        DisposeNotVisibleWeaponCrateEvent event;
        event.crate = crate;
        // Sent before Dispose, so the event is raised while the crate has not yet been disposed
        // of.
        m_eventBus->Send(std::move(event));
    }
    if (Game::Crates::ICrate* alive = crate.Get()) {
        alive->Dispose();
    }
}

}  // namespace GRVN::Game::Characters::Crates
