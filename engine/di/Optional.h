#pragma once

#include <memory>

namespace engine::di {

// A dependency that may be unbound: it resolves to null instead of failing. Used in an
// `Inject` list (`Dependencies<IFoo, Optional<IBar>>`, the constructor takes a
// std::shared_ptr<IBar>) and as a parameter of a component's Construct.
template <typename T>
class Optional : public std::shared_ptr<T> {
public:
    Optional() = default;
    Optional(std::shared_ptr<T> instance)  // NOLINT(google-explicit-constructor): it is a shared_ptr
        : std::shared_ptr<T>(std::move(instance)) {}
};

}  // namespace engine::di
