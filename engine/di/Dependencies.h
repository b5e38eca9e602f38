#pragma once

#include <memory>
#include <tuple>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/di/Optional.h"

namespace engine {
template <typename T>
class Task;
}  // namespace engine

namespace engine::di {

// How a class states what the container gives it. C++ has no reflection, so each class
// declares its own lists, which the container checks at compile time:
//
//   class Foo : public IFoo, public engine::di::IInitializable {
//   public:
//       // The contracts BindInterfacesTo<Foo>() binds Foo under; each must be a base of Foo.
//       using Interfaces = std::tuple<IFoo, engine::di::IInitializable>;
//       // Constructor injection: the constructor takes these, in order, followed by the extra
//       // arguments given with WithArguments.
//       using Inject = engine::di::Dependencies<IEventBus, engine::di::Optional<ITimeService>,
//                                               engine::Ref<IHudView>>;
//       Foo(std::shared_ptr<IEventBus> bus, std::shared_ptr<ITimeService> time, engine::Ref<IHudView> hud);
//   };
//
// Entries: `D`, a plain service, passed as std::shared_ptr<D>; `Optional<D>`, the same or null
// when unbound; `engine::Ref<D>`, a component or an interface bound to one, passed as a weak
// handle that reads empty once the component is destroyed; `OptionalRef<D>`, the same or an
// empty handle when unbound. A component is never passed as a
// std::shared_ptr: that would keep it alive past its object.
//
// A class without `Inject` is constructed from the WithArguments arguments alone (or by
// default). Both lists are inherited like any member type: a derived class that needs
// other ones declares its own. Components and other classes with method injection declare
// their dependencies as the parameters of Construct instead (see Injectable).
template <typename... Ts>
struct Dependencies {};

namespace detail {

template <typename>
inline constexpr bool ALWAYS_FALSE = false;

template <typename T, typename = void>
struct IsKnownComponent : std::false_type {};

// Only a complete type can be told apart; a declared-only one is checked when it is resolved.
template <typename T>
struct IsKnownComponent<T, std::void_t<decltype(sizeof(T))>> : std::is_base_of<Component, T> {};

template <typename T>
inline constexpr bool IS_COMPONENT = IsKnownComponent<T>::value;

// What one entry of a dependency list asks for and how it is passed.
template <typename D>
struct DependencyTraits {
    static_assert(!IS_COMPONENT<D>, "a component dependency is engine::Ref<T>");
    using Type = D;
    using Param = std::shared_ptr<D>;
    static constexpr bool REQUIRED = true;
    static constexpr bool COMPONENT = false;
};

template <typename D>
struct DependencyTraits<Optional<D>> {
    static_assert(!IS_COMPONENT<D>, "a component dependency is engine::Ref<T>");
    using Type = D;
    using Param = Optional<D>;
    static constexpr bool REQUIRED = false;
    static constexpr bool COMPONENT = false;
};

template <typename D>
struct DependencyTraits<Ref<D>> {
    using Type = D;
    using Param = Ref<D>;
    static constexpr bool REQUIRED = true;
    static constexpr bool COMPONENT = true;
};

template <typename D>
struct DependencyTraits<OptionalRef<D>> {
    using Type = D;
    using Param = OptionalRef<D>;
    static constexpr bool REQUIRED = false;
    static constexpr bool COMPONENT = true;
};

// The dependency a Construct parameter asks for.
template <typename P>
struct ParameterDependency {
    static_assert(ALWAYS_FALSE<P>,
                  "a Construct parameter is a std::shared_ptr<T>, an engine::di::Optional<T> or, for a component, "
                  "an engine::Ref<T>");
};

template <typename D>
struct ParameterDependency<std::shared_ptr<D>> {
    static_assert(!IS_COMPONENT<D>, "a component parameter of Construct is engine::Ref<T>");
    using Type = D;
};

template <typename D>
struct ParameterDependency<Ref<D>> {
    using Type = Ref<D>;
};

template <typename D>
struct ParameterDependency<Optional<D>> {
    using Type = Optional<D>;
};

template <typename D>
struct ParameterDependency<OptionalRef<D>> {
    using Type = OptionalRef<D>;
};

template <typename M>
struct ConstructSignature {
    static_assert(ALWAYS_FALSE<M>, "Construct is a non-static member function");
};

template <typename R, typename C, typename... Ps>
struct ConstructSignature<R (C::*)(Ps...)> {
    using Owner = C;
    using Deps = Dependencies<typename ParameterDependency<std::decay_t<Ps>>::Type...>;
};

template <typename R, typename C, typename... Ps>
struct ConstructSignature<R (C::*)(Ps...) noexcept> : ConstructSignature<R (C::*)(Ps...)> {};

template <typename T>
struct InjectOf {
    using Type = Dependencies<>;
};

template <typename T>
requires requires {
    typename T::Inject;
}
struct InjectOf<T> {
    using Type = typename T::Inject;
};

template <typename T>
struct InterfacesOf {
    using Type = std::tuple<>;
};

template <typename T>
requires requires {
    typename T::Interfaces;
}
struct InterfacesOf<T> {
    using Type = typename T::Interfaces;
};

template <typename T, typename Deps, typename... Extra>
struct ConstructibleFrom : std::false_type {};

template <typename T, typename... Ds, typename... Extra>
struct ConstructibleFrom<T, Dependencies<Ds...>, Extra...>
    : std::is_constructible<T, typename DependencyTraits<Ds>::Param..., Extra...> {};

// Whether the container can make a T from its Inject list and these extra arguments.
template <typename T, typename... Extra>
inline constexpr bool CONSTRUCTIBLE =
    !std::is_abstract_v<T> && ConstructibleFrom<T, typename InjectOf<T>::Type, Extra...>::value;

template <typename T>
struct IsSharedPtr : std::false_type {};

template <typename T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <typename T>
struct IsTask : std::false_type {};

template <typename T>
struct IsTask<Task<T>> : std::true_type {};

}  // namespace detail
}  // namespace engine::di
