#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/async/Task.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/di/TypeName.h"

namespace engine::di {

// Makes TValue objects from TArgs on request, through a method bound in an installer:
//
//   class EnemyFactory : public engine::di::Factory<std::shared_ptr<Enemy>, EnemyConfig> {
//   public:
//       using Factory::Factory;
//   };
//   container.BindFactory<EnemyFactory>().FromMethod(
//       [this](Container& c, EnemyConfig config) { return CreateEnemy(c, config); });
//
// and classes take std::shared_ptr<EnemyFactory> as a dependency. The factory keeps a weak
// handle to its container: Create after the container is gone (or without a method) logs an
// error and returns the product's empty value: TValue{}, or for an engine::Task<T> product a
// task already completed with T{}, so that `co_await factory->Create(...)` gives the empty value
// instead of throwing on an empty task.
template <typename TValue, typename... TArgs>
class Factory {
public:
    static_assert(std::is_default_constructible_v<TValue>, "a factory's product has an empty value for failures");

    using Value = TValue;
    using Method = std::function<TValue(Container&, TArgs...)>;

    Factory(std::weak_ptr<Container> container, Method method)
        : m_container(std::move(container)), m_method(std::move(method)) {}

    TValue Create(TArgs... args) const {
        const std::shared_ptr<Container> container = m_container.lock();
        if (!container || !m_method) {
            Log::Error("'" + TypeName<TValue>() + "' couldn't be created because " +
                       (container ? "its factory has no method" : "its factory's container is gone"));
            return EmptyValue();
        }
        return m_method(*container, std::forward<TArgs>(args)...);
    }

    static TValue EmptyValue() {
        if constexpr (detail::IsTask<TValue>::value) {
            using Result = typename TValue::ValueType;
            if constexpr (std::is_void_v<Result>) {
                return TValue::CompletedTask();
            } else {
                static_assert(std::is_default_constructible_v<Result>,
                              "a factory's task gives an empty value for failures");
                return TValue::FromResult(Result{});
            }
        } else {
            return TValue{};
        }
    }

    // The method of a factory bound without FromMethod: a std::shared_ptr<P> product is
    // instantiated by the container (P's Inject dependencies, then the arguments); any other
    // product needs FromMethod.
    static Method DefaultMethod() {
        if constexpr (detail::IsSharedPtr<TValue>::value) {
            using Product = typename TValue::element_type;
            if constexpr (!std::is_base_of_v<Component, Product> && detail::CONSTRUCTIBLE<Product, TArgs&&...>) {
                return [](Container& container, TArgs... args) -> TValue {
                    return container.Instantiate<Product>(std::forward<TArgs>(args)...);
                };
            }
        }
        return Method();
    }

private:
    std::weak_ptr<Container> m_container;
    Method m_method;
};

}  // namespace engine::di
