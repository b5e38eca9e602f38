#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Component.h"

namespace engine::di {

class Container;

enum class BindingScope : int32_t {
    // A new instance for every request.
    Transient = 0,
    // One instance for the container's life.
    Single = 1,
};

// One binding statement, as the container keeps it: the contracts it answers and how it makes
// its instance. Made by the binders; game code never touches it.
struct Binding {
    // Turns a pointer to the concrete type into a pointer to one contract.
    using Upcast = std::shared_ptr<void> (*)(const std::shared_ptr<void>& concrete);
    // The component an instance of the concrete type is, or null for a plain service.
    using AsComponent = Component* (*)(const std::shared_ptr<void>& concrete);
    // Makes an instance of the concrete type (null when it couldn't, which it logged), given
    // the container that holds the binding. A component comes back held only for the call: its
    // object owns it.
    using Create = std::function<std::shared_ptr<void>(Container& owner)>;

    struct Contract {
        std::type_index type;
        Upcast upcast;
    };

    std::string concreteName;
    std::vector<Contract> contracts;
    BindingScope scope = BindingScope::Transient;
    bool nonLazy = false;
    Create create;
    AsComponent asComponent = nullptr;
    // The singleton of a plain service once made; points at the concrete type. Shared by every
    // contract.
    std::shared_ptr<void> instance;
    // The singleton of a component, watched only, so that once its object destroys it the
    // binding answers nothing; it is never made a second time.
    std::weak_ptr<void> component;
    bool componentMade = false;
    // Set while create runs: a request for the same binding meanwhile is a dependency cycle.
    bool creating = false;
};

template <typename Concrete, typename Contract>
std::shared_ptr<void> UpcastTo(const std::shared_ptr<void>& concrete) {
    std::shared_ptr<Contract> contract = std::static_pointer_cast<Concrete>(concrete);
    return contract;
}

// A concrete type derived from Component is one by its type; any other polymorphic type may be
// an interface that a component implements, which only the instance can tell.
template <typename Concrete>
Component* ComponentOf(const std::shared_ptr<void>& concrete) {
    auto* object = static_cast<Concrete*>(concrete.get());
    if constexpr (std::is_base_of_v<Component, Concrete>) {
        return object;
    } else if constexpr (std::is_polymorphic_v<Concrete>) {
        return dynamic_cast<Component*>(object);
    } else {
        return nullptr;
    }
}

}  // namespace engine::di
