/*
 * Delivers a pointer event to the handlers on one object, and finds the object that would take it.
 * FindPointerEventHandler climbs the parents to choose a target; ExecutePointerEvent then stays on
 * the target it is given. ImplementsHandler answers for the search and Deliver makes the call, so
 * their switches must pair each kind with the same interface, or a target could be found on which
 * nothing runs.
 */
#include "engine/ui/ExecutePointerEvent.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace engine::ui {
namespace {

bool ImplementsHandler(const Component& component, PointerEventKind kind) {
    // The handler interfaces do not derive from Component, so each test is a dynamic_cast across
    // to the interface.
    switch (kind) {
        case PointerEventKind::Down:
            return dynamic_cast<const IPointerDownHandler*>(&component) != nullptr;
        case PointerEventKind::Up:
            return dynamic_cast<const IPointerUpHandler*>(&component) != nullptr;
        case PointerEventKind::Click:
            return dynamic_cast<const IPointerClickHandler*>(&component) != nullptr;
        case PointerEventKind::Drag:
            return dynamic_cast<const IDragHandler*>(&component) != nullptr;
    }
    return false;
}

// Returns true when the handler was called, whatever it did with the event.
bool Deliver(Component& component, PointerEventKind kind, const PointerEventData& data) {
    switch (kind) {
        case PointerEventKind::Down:
            if (auto* handler = dynamic_cast<IPointerDownHandler*>(&component)) {
                handler->OnPointerDown(data);
                return true;
            }
            return false;
        case PointerEventKind::Up:
            if (auto* handler = dynamic_cast<IPointerUpHandler*>(&component)) {
                handler->OnPointerUp(data);
                return true;
            }
            return false;
        case PointerEventKind::Click:
            if (auto* handler = dynamic_cast<IPointerClickHandler*>(&component)) {
                handler->OnPointerClick(data);
                return true;
            }
            return false;
        case PointerEventKind::Drag:
            if (auto* handler = dynamic_cast<IDragHandler*>(&component)) {
                handler->OnDrag(data);
                return true;
            }
            return false;
    }
    return false;
}

}  // namespace

bool ExecutePointerEvent(GameObject& target, PointerEventKind kind, const PointerEventData& data) {
    // Held for the call: outside a frame a handler's Destroy frees objects at once.
    const std::shared_ptr<GameObject> keepTarget = target.shared_from_this();
    const auto& components = target.Components();
    // The count taken here leaves out components added by handlers, and the size test in the loop
    // stops it early when handlers remove some. Indices are used because a change to the list
    // could invalidate iterators.
    const std::size_t count = components.size();
    bool handled = false;
    for (std::size_t i = 0; i < count && i < components.size(); ++i) {
        // The copy keeps the component alive while its own handler runs, even if that handler
        // removes it.
        const std::shared_ptr<Component> component = components[i];
        // Checked right before each call, so a component disabled by an earlier handler is
        // skipped.
        if (component->IsActiveAndEnabled() && Deliver(*component, kind, data)) {
            handled = true;
        }
    }
    return handled;
}

bool HandlesPointerEvent(const Component& component, PointerEventKind kind) {
    return component.IsActiveAndEnabled() && ImplementsHandler(component, kind);
}

bool HandlesPointerEvent(const GameObject& object, PointerEventKind kind) {
    for (const auto& component : object.Components()) {
        if (HandlesPointerEvent(*component, kind)) {
            return true;
        }
    }
    return false;
}

GameObject* FindPointerEventHandler(GameObject& start, PointerEventKind kind) {
    // An object whose matching handlers are all disabled is passed over, and the search goes on to
    // its parent.
    for (Transform* node = &start.GetTransform(); node; node = node->Parent()) {
        if (HandlesPointerEvent(node->GetGameObject(), kind)) {
            return &node->GetGameObject();
        }
    }
    return nullptr;
}

}  // namespace engine::ui
