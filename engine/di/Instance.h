#pragma once

#include <memory>
#include <utility>

#include "engine/core/Ref.h"

namespace engine::di {

// One instance a container handed out under contract T, whatever kind it is: a plain service is
// owned, a component only watched (its object owns it), so a list of instances kept for the
// container's life never keeps a destroyed component alive.
template <typename T>
class Instance {
public:
    Instance() = default;
    static Instance Owning(std::shared_ptr<T> service) {
        Instance instance;
        instance.m_service = std::move(service);
        return instance;
    }
    static Instance Watching(Ref<T> component) {
        Instance instance;
        instance.m_component = std::move(component);
        instance.m_isComponent = true;
        return instance;
    }

    // The instance, held for the call; null once a watched component has been destroyed.
    std::shared_ptr<T> Lock() const { return m_service ? m_service : m_component.Weak().lock(); }
    bool IsComponent() const { return m_isComponent; }
    explicit operator bool() const { return m_service || m_component; }

private:
    std::shared_ptr<T> m_service;
    Ref<T> m_component;
    bool m_isComponent = false;
};

}  // namespace engine::di
