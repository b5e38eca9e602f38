#pragma once

#include <type_traits>

#include "engine/di/Container.h"
#include "engine/di/Dependencies.h"
#include "engine/di/IInjectable.h"

namespace engine::di {
namespace detail {

// The top of every injectable chain, holding the chain's one mark, so that an object reached by
// two walks (a nested template's own instantiation, then its parent's) is injected once.
class InjectOnce : public IInjectable {
public:
    bool InjectDependencies(Container& container) final {
        if (!m_injected) {
            m_injected = true;
            m_succeeded = InjectChain(container);
        }
        return m_succeeded;
    }

protected:
    // Every class's Construct of the chain, base class first.
    virtual bool InjectChain(Container& container) = 0;

private:
    bool m_injected = false;
    bool m_succeeded = false;
};

template <typename Base>
class InjectableRoot : public Base, public InjectOnce {
public:
    using Base::Base;
};

template <typename Base>
struct InjectableParentOf {
    static_assert(std::is_base_of_v<InjectOnce, Base> || !std::is_base_of_v<IInjectable, Base>,
                  "an injectable base class derives through Injectable too");
    using Type = std::conditional_t<std::is_base_of_v<InjectOnce, Base>, Base, InjectableRoot<Base>>;
};

template <>
struct InjectableParentOf<void> {
    using Type = InjectOnce;
};

// With a second base that declares Construct, the name is ambiguous exactly when T declares
// or inherits one, whatever its access.
struct ConstructProbe {
    void Construct() {}
};

template <typename T>
struct ConstructProbeOf : T, ConstructProbe {};

template <typename T>
inline constexpr bool HAS_ANY_CONSTRUCT = !std::is_final_v<T> && !requires {
    &ConstructProbeOf<T>::Construct;
};

template <typename T>
inline constexpr bool HAS_USABLE_CONSTRUCT = requires {
    &T::Construct;
};

}  // namespace detail

// Method injection. A class receives its dependencies through a public member function
// `Construct` whose parameters are std::shared_ptr<T> (required), engine::di::Optional<T>
// (null when unbound) or, for a component or a contract bound to one, engine::Ref<T> (required;
// keep it and check it, it reads empty once the component is destroyed) or
// engine::di::OptionalRef<T> (an empty handle when unbound). Every class of the
// chain derives through Injectable, naming itself and
// its base class; the container then calls each class's own Construct, base class first, so a
// derived class never calls its base's:
//
//   class Enemy : public engine::di::Injectable<Enemy, engine::Behaviour> {
//   public:
//       void Construct(std::shared_ptr<IEventBus> bus);
//   };
//   class Boss : public engine::di::Injectable<Boss, Enemy> {
//   public:
//       void Construct(engine::Ref<IHud> hud, engine::di::Optional<IMusic> music);
//   };
//
// A class of the chain without a Construct of its own adds nothing. Base may be void for a
// plain class. Base's constructors are inherited.
//
// When it runs: components of a scene are injected at the scene's set-up, those of the project
// template at the project context's, objects instantiated through the container (templates,
// FromNewComponentOnNewGameObject) before they are activated; in every case before Awake.
// Plain classes made by the container after their constructor; others through
// Container::Inject or QueueForInject. Once per object: the first of these that reaches it
// injects it, later ones find it done.
template <typename Self, typename Base = void>
class Injectable : public detail::InjectableParentOf<Base>::Type {
    using Parent = typename detail::InjectableParentOf<Base>::Type;

public:
    using Parent::Parent;

protected:
    bool InjectChain(Container& container) override {
        static_assert(std::is_base_of_v<Injectable, Self>, "Injectable<Self, Base>: Self is the deriving class");
        if constexpr (std::is_base_of_v<detail::InjectOnce, Base>) {
            if (!Base::InjectChain(container)) {
                return false;
            }
        }
        if constexpr (detail::HAS_USABLE_CONSTRUCT<Self>) {
            using Owner = typename detail::ConstructSignature<decltype(&Self::Construct)>::Owner;
            if constexpr (std::is_same_v<Owner, Self>) {
                return container.InvokeConstruct(static_cast<Self&>(*this));
            }
        } else {
            static_assert(!detail::HAS_ANY_CONSTRUCT<Self>,
                          "Construct is public and not overloaded: the container calls it");
        }
        return true;
    }
};

}  // namespace engine::di
