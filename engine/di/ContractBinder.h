/*
 * Opens a binding statement and lets it be redirected once from the contract to a concrete type,
 * by rewriting the same Binding in place.
 */
#pragma once

#include <type_traits>

#include "engine/di/ConcreteBinder.h"
#include "engine/di/Container.h"

namespace engine::di {

// The start of Bind<TContract>(): bound to itself unless To names the concrete type.
template <typename TContract>
class ContractBinder : public ConcreteBinder<TContract, false> {
public:
    using ConcreteBinder<TContract, false>::ConcreteBinder;

    template <typename TConcrete>
    ConcreteBinder<TConcrete, false> To() {
        static_assert(std::is_base_of_v<TContract, TConcrete>, "To<T>: T derives from the bound contract");
        Binding& binding = this->GetBinding();
        binding.concreteName = TypeName<TConcrete>();
        // A base may sit at a different address than the whole object, so a type-erased instance
        // needs this cast to reach the contract.
        binding.contracts.front().upcast = &UpcastTo<TConcrete, TContract>;
        return ConcreteBinder<TConcrete, false>(this->GetContainer(), binding);
    }
};

}  // namespace engine::di
