#pragma once

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/core/Log.h"
#include "engine/di/Binding.h"
#include "engine/di/Container.h"

namespace engine::di {

// The binding statement for concrete type T (see Container for the grammar). SOURCE_FIXED
// becomes true once the source or the scope is given; from then on no source can follow,
// and the scope calls of a statement without a source check at compile time that the
// container can construct T.
template <typename T, bool SOURCE_FIXED>
class ConcreteBinder {
public:
    ConcreteBinder(Container& container, Binding& binding) : m_container(container), m_binding(binding) {
        m_binding.asComponent = &ComponentOf<T>;
        if constexpr (!SOURCE_FIXED) {
            SetDefaultCreate();
        }
    }

    ConcreteBinder<T, true> AsSingle() {
        CheckDefaultConstruction();
        m_binding.scope = BindingScope::Single;
        return Fixed();
    }

    ConcreteBinder<T, true> AsTransient() {
        CheckDefaultConstruction();
        m_binding.scope = BindingScope::Transient;
        return Fixed();
    }

    // Goes with AsSingle: the instance is made while the container is built.
    ConcreteBinder<T, true> NonLazy() {
        CheckDefaultConstruction();
        m_binding.nonLazy = true;
        return Fixed();
    }

    // Constructor arguments after the Inject dependencies; copies are kept for every instance.
    template <typename... Args>
    requires(!SOURCE_FIXED) ConcreteBinder<T, true> WithArguments(Args&&... args) {
        static_assert(!std::is_base_of_v<Component, T>,
                      "a component's constructor arguments go to FromNewComponentOnNewGameObject");
        static_assert(detail::CONSTRUCTIBLE<T, const std::decay_t<Args>&...>,
                      "the constructor takes the Inject dependencies, in order (std::shared_ptr<D>, or "
                      "engine::Ref<D> for a component), then these arguments");
        auto stored = std::make_shared<std::tuple<std::decay_t<Args>...>>(std::forward<Args>(args)...);
        m_binding.create = [stored](Container& owner) -> std::shared_ptr<void> {
            return std::apply([&owner](const auto&... values) { return owner.Instantiate<T>(values...); }, *stored);
        };
        return Fixed();
    }

    // This object; it is not injected (queue it with QueueForInject for that). A component is
    // only watched from here on, the handle given up by the binding.
    ConcreteBinder<T, true> FromInstance(std::shared_ptr<T> instance) requires(!SOURCE_FIXED) {
        if (!instance) {
            Log::Error("'" + m_binding.concreteName + "' was bound to a null instance");
        }
        m_binding.scope = BindingScope::Single;
        if (instance && ComponentOf<T>(instance)) {
            m_binding.component = std::shared_ptr<void>(std::move(instance));
            m_binding.componentMade = true;
            m_binding.create = [](Container&) -> std::shared_ptr<void> { return nullptr; };
            return Fixed();
        }
        m_binding.create = [instance = std::move(instance)](Container&) -> std::shared_ptr<void> { return instance; };
        return Fixed();
    }

    // Runs `method` with the container that holds the binding for every instance it makes. A
    // component it returns is only watched, as with every component source.
    ConcreteBinder<T, true> FromMethod(std::function<std::shared_ptr<T>(Container&)> method) requires(!SOURCE_FIXED) {
        m_binding.create = [method = std::move(method)](Container& owner) -> std::shared_ptr<void> {
            return method(owner);
        };
        return Fixed();
    }

    // The first T in the container's hierarchy, depth first in root order; objects inactive
    // by their own flag or a parent's count only with includeInactive. None found is an error.
    ConcreteBinder<T, true> FromComponentInHierarchy(bool includeInactive = true) requires(
        !SOURCE_FIXED && std::is_base_of_v<Component, T>) {
        m_binding.create = [includeInactive](Container& owner) -> std::shared_ptr<void> {
            const Ref<Component> found = owner.FindComponentInHierarchy(
                [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; },
                includeInactive, typeid(T));
            return std::dynamic_pointer_cast<T>(found.Weak().lock());
        };
        return Fixed();
    }

    // A new object named after T (see Container::SetHierarchy for where) with a new T built
    // from `args`; the component is injected before the object is activated, so before Awake.
    template <typename... Args>
    requires(!SOURCE_FIXED &&
             std::is_base_of_v<Component, T>) ConcreteBinder<T, true> FromNewComponentOnNewGameObject(Args&&... args) {
        static_assert(!std::is_abstract_v<T>, "FromNewComponentOnNewGameObject needs a concrete component");
        static_assert(std::is_constructible_v<T, const std::decay_t<Args>&...>,
                      "the component's constructor takes these arguments");
        auto stored = std::make_shared<std::tuple<std::decay_t<Args>...>>(std::forward<Args>(args)...);
        m_binding.create = [stored](Container& owner) -> std::shared_ptr<void> {
            const Ref<Component> added = owner.AddToNewGameObject(typeid(T), [stored](GameObject& object) {
                return std::apply(
                    [&object](const auto&... values) { return Ref<Component>(object.AddComponent<T>(values...)); },
                    *stored);
            });
            return std::dynamic_pointer_cast<T>(added.Weak().lock());
        };
        return Fixed();
    }

protected:
    Container& GetContainer() const { return m_container; }
    Binding& GetBinding() const { return m_binding; }

private:
    ConcreteBinder<T, true> Fixed() const { return ConcreteBinder<T, true>(m_container, m_binding); }

    static constexpr void CheckDefaultConstruction() {
        if constexpr (!SOURCE_FIXED) {
            static_assert(!std::is_base_of_v<Component, T>,
                          "a component is bound FromComponentInHierarchy, FromNewComponentOnNewGameObject, "
                          "FromInstance or FromMethod");
            static_assert(!std::is_abstract_v<T>,
                          "an abstract type is bound To<Concrete>(), FromInstance or FromMethod");
            static_assert(detail::CONSTRUCTIBLE<T>,
                          "the constructor takes the Inject dependencies, in order (std::shared_ptr<D>, or "
                          "engine::Ref<D> for a component); extra arguments come from WithArguments");
        }
    }

    void SetDefaultCreate() {
        if constexpr (!std::is_base_of_v<Component, T> && detail::CONSTRUCTIBLE<T>) {
            m_binding.create = [](Container& owner) -> std::shared_ptr<void> { return owner.Instantiate<T>(); };
        } else {
            m_binding.create = [name = m_binding.concreteName](Container&) -> std::shared_ptr<void> {
                Log::Error("'" + name +
                           "' couldn't be created because its binding has no source the container can use");
                return nullptr;
            };
        }
    }

    Container& m_container;
    Binding& m_binding;
};

}  // namespace engine::di
