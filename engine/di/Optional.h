#pragma once

#include <memory>
#include <utility>

#include "engine/core/Ref.h"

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

// A component dependency that may be unbound: an empty handle instead of an error. Used in an
// `Inject` list (`Dependencies<OptionalRef<IHudView>>`, the constructor takes the handle) and as
// a parameter of a component's Construct. A contract that is bound but whose component can't be
// found or is gone is still an error, as for engine::Ref.
template <typename T>
class OptionalRef : public Ref<T> {
public:
    OptionalRef() = default;
    OptionalRef(Ref<T> handle)  // NOLINT(google-explicit-constructor): it is a Ref
        : Ref<T>(std::move(handle)) {}
};

}  // namespace engine::di
