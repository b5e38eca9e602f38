#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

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
    // Makes an instance of the concrete type (null when it couldn't, which it logged), given
    // the container that holds the binding.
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
    // The singleton once made; points at the concrete type. Shared by every contract.
    std::shared_ptr<void> instance;
    // Set while create runs: a request for the same binding meanwhile is a dependency cycle.
    bool creating = false;
};

template <typename Concrete, typename Contract>
std::shared_ptr<void> UpcastTo(const std::shared_ptr<void>& concrete) {
    std::shared_ptr<Contract> contract = std::static_pointer_cast<Concrete>(concrete);
    return contract;
}

}  // namespace engine::di
