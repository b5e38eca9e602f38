/*
 * Init lists the renderers under the object and strips its own physics components; Update then
 * polls that list and, at the first pass where nothing in it is visible, announces the removal and
 * destroys the object. Two flags gate the polling: one opens it at the end of Init, the other
 * closes it once removal has begun.
 */
#include "Game/Characters/Animations/DestroyNotVisibleCharacter.h"

#include "Game/Characters/Animations/Events/NotVisibleCharacterDestroyedEvent.h"
#include "QModules/EventsManager/IEventBus.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"

namespace GRVN::Game::Characters::Animations {

void DestroyNotVisibleCharacter::Init(std::shared_ptr<QModules::EventsManager::IEventBus> eventBus,
                                      std::string characterId) {
    m_eventBus = std::move(eventBus);
    m_characterName = std::move(characterId);
    m_renderers.clear();
    GetGameObject().GetComponentsInChildren(m_renderers, true);
    engine::GameObject& body = GetGameObject();
    if (engine::Ref<engine::physics::Collider> collider = body.GetComponent<engine::physics::Collider>()) {
        App().Scenes().Destroy(*collider);
    }
    if (engine::Ref<engine::physics::Rigidbody> rigidbody = body.GetComponent<engine::physics::Rigidbody>()) {
        App().Scenes().Destroy(*rigidbody);
    }
    m_initialized = true;
}

void DestroyNotVisibleCharacter::Update() {
    if (!m_initialized || m_destroying || IsAnyRendererVisible()) {
        return;
    }
    // Set before the event goes out, so a further Update that comes before the object is gone
    // cannot announce the same body twice.
    m_destroying = true;
    if (m_eventBus) {
        m_eventBus->Send(Events::NotVisibleCharacterDestroyedEvent(m_characterName));
    }
    App().Scenes().Destroy(GetGameObject());
}

bool DestroyNotVisibleCharacter::IsAnyRendererVisible() const {
    for (const auto& renderer : m_renderers) {
        // A handle that yields null counts as unseen, so a renderer that is already gone does not
        // keep the body in the scene.
        if (const engine::render::Renderer* current = renderer.Get(); current && current->IsVisible()) {
            return true;
        }
    }
    return false;
}

}  // namespace GRVN::Game::Characters::Animations
