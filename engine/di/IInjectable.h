#pragma once

namespace engine::di {

class Container;

// An object whose dependencies the container passes to its Construct methods. Classes do not
// implement this by hand: they derive through Injectable<Self, Base>, which does it.
class IInjectable {
public:
    virtual ~IInjectable() = default;

    // Calls the Construct method of every class of the chain that declares one, base class
    // first. Returns false when a required dependency is unbound (logged): the Construct of
    // that class and of the classes derived from it did not run. Only the first call injects;
    // later ones (from any container) do nothing and return the first call's result.
    virtual bool InjectDependencies(Container& container) = 0;
};

}  // namespace engine::di
