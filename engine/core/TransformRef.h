#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

// A weak handle to a scene object's transform: empty once the object is destroyed.
class TransformRef {
public:
    TransformRef() = default;
    TransformRef(Transform* transform)  // NOLINT(google-explicit-constructor)
        : m_object(transform ? transform->GetGameObject().GetRef() : Ref<GameObject>()) {}

    // The transform, or null once its object is gone; valid until the end of the frame.
    Transform* Get() const {
        GameObject* object = m_object.Get();
        return object ? &object->GetTransform() : nullptr;
    }
    Transform* operator->() const { return Get(); }
    explicit operator bool() const { return m_object.IsAlive(); }
    bool operator==(const TransformRef& other) const { return m_object == other.m_object; }

    const Ref<GameObject>& GameObjectRef() const { return m_object; }

private:
    Ref<GameObject> m_object;
};

}  // namespace engine
