#pragma once

#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerEventKind.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace engine::ui {

// Runs the handlers of one kind (IPointerDownHandler and so on) of the target object's active,
// enabled components with the given data, in component order; the object's parents are not
// asked. Returns whether any handler ran. A handler may destroy the object, add or remove
// components or run further pointer events; components added during the call are not asked.
bool ExecutePointerEvent(GameObject& target, PointerEventKind kind, const PointerEventData& data);

// Whether the component handles that kind and is active and enabled.
bool HandlesPointerEvent(const Component& component, PointerEventKind kind);
bool HandlesPointerEvent(const GameObject& object, PointerEventKind kind);

// The object itself or its nearest parent that handles that kind, or null. Valid for the call.
GameObject* FindPointerEventHandler(GameObject& start, PointerEventKind kind);

}  // namespace engine::ui
