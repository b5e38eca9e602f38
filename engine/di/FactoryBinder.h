#pragma once

#include <memory>
#include <type_traits>

#include "engine/di/Binding.h"
#include "engine/di/Container.h"

namespace engine::di {

// The statement of BindFactory<TFactory>(): one factory per container. Without FromMethod
// the factory uses TFactory::DefaultMethod() (see Factory).
template <typename TFactory>
class FactoryBinder {
public:
    explicit FactoryBinder(Binding& binding) : m_binding(binding) { SetMethod(TFactory::DefaultMethod()); }

    // Each Create runs `method` with the container that holds the factory; typically a
    // lambda over an installer's member function.
    void FromMethod(typename TFactory::Method method) { SetMethod(std::move(method)); }

private:
    void SetMethod(typename TFactory::Method method) {
        static_assert(std::is_constructible_v<TFactory, std::weak_ptr<Container>, typename TFactory::Method>,
                      "a factory class inherits Factory's constructor: using Factory::Factory;");
        m_binding.create = [method = std::move(method)](Container& owner) -> std::shared_ptr<void> {
            return std::make_shared<TFactory>(owner.weak_from_this(), method);
        };
    }

    Binding& m_binding;
};

}  // namespace engine::di
