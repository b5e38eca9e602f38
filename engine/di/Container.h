#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/async/CancellationSource.h"
#include "engine/async/CancellationToken.h"
#include "engine/core/GameObject.h"
#include "engine/core/Pose.h"
#include "engine/core/Ref.h"
#include "engine/di/Binding.h"
#include "engine/di/Dependencies.h"
#include "engine/di/IInjectable.h"
#include "engine/di/Instance.h"
#include "engine/di/TypeName.h"

namespace engine {
class Scene;
class Transform;
}  // namespace engine

namespace engine::di {

template <typename TContract>
class ContractBinder;
template <typename T, bool SOURCE_FIXED>
class ConcreteBinder;
template <typename TFactory>
class FactoryBinder;
template <typename Self, typename Base>
class Injectable;

// Bindings from contracts (types) to the objects that answer them, filled by installers.
//
// Binding statements read left to right: what is bound, where the instance comes from, how
// long it lives, when it is made.
//
//   container.Bind<IFoo>().To<Foo>().AsSingle();            // IFoo answered by one Foo
//   container.BindInterfacesTo<Foo>().AsSingle();            // every type in Foo::Interfaces
//   container.BindInterfacesAndSelfTo<Foo>().AsSingle().NonLazy();  // ... and Foo itself
//   container.Bind<Foo>().WithArguments(3, "x").AsTransient();  // Foo(deps..., 3, "x")
//   container.Bind<IEventBus>().FromInstance(bus);
//   container.Bind<Foo>().FromMethod([](Container& c) { return std::make_shared<Foo>(...); });
//   container.BindInterfacesTo<Hud>().FromComponentInHierarchy().AsSingle();
//   container.Bind<Spawner>().FromNewComponentOnNewGameObject(args...).AsSingle();
//   container.BindFactory<EnemyFactory>().FromMethod(...);   // see Factory
//
// - Order: To, then one source (FromX or WithArguments), then AsSingle or AsTransient, then
//   NonLazy. Without a source the container constructs the concrete type (see Dependencies.h
//   for how a class declares what its constructor takes); a binding whose type it cannot
//   construct that way does not compile once given a scope.
// - Scope: AsTransient (the default) makes a new instance per request; AsSingle one instance
//   for the container's life, shared by every contract of the statement (one statement, one
//   instance: IFoo, IBar and Foo of BindInterfacesAndSelfTo<Foo> answer the same object).
//   FromInstance is always single.
// - NonLazy: the singleton is made when the container is built (CreateEagerSingletons), in
//   binding order; otherwise on first request.
// - Lookup: a container answers from its own bindings, else from its parent's. A binding's
//   instance is made by the container that holds it, with that container's dependencies.
// - Every container answers Container with itself.
// - Components: the scene owns them, so the container never does. A binding whose instance is a
//   component (by its concrete type, or at run time for an interface or a FromInstance/FromMethod
//   source) only watches it and hands it out as engine::Ref<T>: ResolveComponent<T>(), an
//   `engine::Ref<T>` entry of an Inject list or parameter of Construct. T may be the component
//   class or any of its contracts, e.g. Bind<IHudView>().To<HudView>().FromComponentInHierarchy()
//   is resolved as engine::Ref<IHudView>, a handle aliased to the interface that expires with the
//   component. Resolve<T>() and std::shared_ptr parameters are for plain services; asking for a
//   component type that way does not compile. A single component binding is made once: after its
//   component is destroyed it answers nothing (an error), it does not make another.
// - Injection: every object is injected once, whichever walk or call reaches it first (see
//   IInjectable); a template instantiated from within another template's builder is injected by
//   its own InstantiateTemplate and skipped by the outer one's.
// - Lifetime: LifetimeToken() is cancelled when the container's context disposes, before any
//   Dispose hook runs (and when the container is released or destroyed). A service that starts
//   work which may finish after its scene is gone ties that work to the token.
// - Errors, each logged naming the contract (and the class that needed it), resolving to null or
//   an empty handle, nothing thrown:
//   - a required contract bound nowhere;
//   - a plain service asked for as engine::Ref, or a component asked for as std::shared_ptr;
//   - a component whose binding's instance was destroyed (destroy requested or released);
//   - FromComponentInHierarchy finding no such component;
//   - a dependency cycle.
//   An object whose required dependency is missing is not created (null), or for method
//   injection the Construct of its class and of the classes derived from it does not run. A
//   contract bound twice in one container is an error; the first binding answers.
//
// Containers live in std::shared_ptr (Create). Main thread only.
class Container : public std::enable_shared_from_this<Container> {
    struct PrivateTag {};

public:
    static std::shared_ptr<Container> Create(std::shared_ptr<Container> parent = nullptr);
    Container(PrivateTag, std::shared_ptr<Container> parent);
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    const std::shared_ptr<Container>& Parent() const { return m_parent; }

    template <typename TContract>
    ContractBinder<TContract> Bind();
    template <typename T>
    ConcreteBinder<T, false> BindInterfacesTo();
    template <typename T>
    ConcreteBinder<T, false> BindInterfacesAndSelfTo();
    template <typename TFactory>
    FactoryBinder<TFactory> BindFactory();

    // A plain service. Null (and an error logged) when T is bound nowhere, its instance couldn't
    // be made or is a component.
    template <typename T>
    std::shared_ptr<T> Resolve() {
        static_assert(!detail::IS_COMPONENT<T>, "a component is resolved as engine::Ref<T>: ResolveComponent<T>()");
        return std::static_pointer_cast<T>(ResolveErased(typeid(T), Handout::Service, true, nullptr));
    }
    // Null, without an error, when T is bound nowhere.
    template <typename T>
    std::shared_ptr<T> TryResolve() {
        static_assert(!detail::IS_COMPONENT<T>, "a component is resolved as engine::Ref<T>: ResolveComponent<T>()");
        return std::static_pointer_cast<T>(ResolveErased(typeid(T), Handout::Service, false, nullptr));
    }
    // A component, or a contract bound to one. Empty (and an error logged) when T is bound
    // nowhere, its component couldn't be found or made, has been destroyed, or is no component.
    template <typename T>
    Ref<T> ResolveComponent() {
        return ToRef<T>(ResolveErased(typeid(T), Handout::Component, true, nullptr));
    }
    // Empty, without an error, when T is bound nowhere.
    template <typename T>
    Ref<T> TryResolveComponent() {
        return ToRef<T>(ResolveErased(typeid(T), Handout::Component, false, nullptr));
    }
    // Every binding of T: this container's in binding order, then its ancestors'. Plain
    // services are owned, components watched (see Instance); destroyed components are left out,
    // each with an error.
    template <typename T>
    std::vector<Instance<T>> ResolveAll() {
        return CastAll<T>(CollectAll(typeid(T), true));
    }
    // This container's own bindings of T, in binding order.
    template <typename T>
    std::vector<Instance<T>> ResolveAllLocal() {
        return CastAll<T>(CollectAll(typeid(T), false));
    }
    // Bound here or in an ancestor.
    template <typename T>
    bool HasBinding() {
        return Find(typeid(T)).slots != nullptr;
    }

    // A new T (not a component), made as a binding without a source would make it: its Inject
    // dependencies, then `args`, go to its constructor; an injectable T is then injected.
    template <typename T, typename... Args>
    std::shared_ptr<T> Instantiate(Args&&... args);

    // Method injection (see Injectable). False when a required dependency is missing.
    bool Inject(IInjectable& target) { return target.InjectDependencies(*this); }
    // Injects every injectable component of the object and its descendants, inactive ones too,
    // that no earlier walk or call injected.
    void InjectGameObject(GameObject& root);
    void InjectScene(Scene& scene);
    // Objects queued while the container is being filled are injected once it is built
    // (FlushInjectQueue); queued afterwards, at once.
    void QueueForInject(std::shared_ptr<IInjectable> target);
    void FlushInjectQueue();

    // Builds the template through the TemplateRegistry bound here (the project container binds
    // the application's), under `parent` or at the roots of the container's scene, injects every
    // component of the new hierarchy and only then activates it, so injection precedes Awake.
    // Errors (unknown template, no registry, no scene) are logged; the handle is then empty.
    Ref<GameObject> InstantiateTemplate(const std::string& name, Transform* parent = nullptr);
    // As above, with the root placed at `pose` (world space) before anything wakes.
    Ref<GameObject> InstantiateTemplate(const std::string& name, const Pose& pose, Transform* parent = nullptr);

    // Makes the NonLazy singletons, in binding order.
    void CreateEagerSingletons();

    // Cancelled once the container's life ends (see the class comment); copies stay valid.
    CancellationToken LifetimeToken() const { return m_lifetime.Token(); }
    // Cancels the lifetime token, once. Its context calls it before the Dispose hooks run.
    void EndLifetime();

    // Where FromComponentInHierarchy searches and new objects go. A scene container: the whole
    // scene, new objects at its roots. A container of a root object (the project's): that
    // object's hierarchy, new objects under the root, templates at its scene's roots.
    void SetHierarchy(Scene& scene);
    void SetHierarchy(GameObject& root);

    // Ends the lifetime, then drops every binding and instance, the queue, the hierarchy and the
    // parent; the container answers nothing afterwards. Its context calls it when it disposes.
    void Release();

private:
    Ref<GameObject> InstantiateTemplateAt(const std::string& name, const std::optional<Pose>& pose, Transform* parent);
    template <typename TContract>
    friend class ContractBinder;
    template <typename T, bool SOURCE_FIXED>
    friend class ConcreteBinder;
    template <typename TFactory>
    friend class FactoryBinder;
    template <typename Self, typename Base>
    friend class Injectable;

    // How the caller takes the instance: a plain service as std::shared_ptr, a component as a Ref.
    enum class Handout : int32_t {
        Service = 0,
        Component = 1,
    };
    struct Slot {
        Binding* binding;
        std::size_t contract;
    };
    // An instance on its way out, held for the call; `component` says how it may be kept.
    struct Produced {
        std::shared_ptr<void> instance;
        bool component = false;
    };
    struct Lookup {
        Container* owner = nullptr;
        const std::vector<Slot>* slots = nullptr;
    };
    using ComponentMatcher = std::function<bool(const Component&)>;
    using ComponentAdder = std::function<Ref<Component>(GameObject&)>;

    Binding& AddBinding(std::string concreteName, std::vector<Binding::Contract> contracts);
    Lookup Find(std::type_index type);
    std::shared_ptr<void> ResolveErased(const std::type_info& type, Handout handout, bool required,
                                        const std::type_info* requester);
    std::vector<Produced> CollectAll(const std::type_info& type, bool includeParents);
    Produced ProduceConcrete(Binding& binding);
    Produced Produce(Binding& binding, std::size_t contract);
    Ref<Component> FindComponentInHierarchy(const ComponentMatcher& matches, bool includeInactive,
                                            const std::type_info& type);
    Ref<Component> AddToNewGameObject(const std::type_info& type, const ComponentAdder& add);
    Scene* HierarchyScene() const;
    Transform* HierarchyParent() const;

    template <typename T, typename... Is>
    static std::vector<Binding::Contract> ContractsOf(std::type_identity<std::tuple<Is...>>) {
        static_assert((std::is_base_of_v<Is, T> && ...), "every type in Interfaces is a base class of the class");
        return {Binding::Contract{typeid(Is), &UpcastTo<T, Is>}...};
    }

    // The handle shares the component's ownership only weakly, aliased to T's part of it.
    template <typename T>
    static Ref<T> ToRef(const std::shared_ptr<void>& instance) {
        return Ref<T>(std::weak_ptr<T>(std::static_pointer_cast<T>(instance)));
    }

    template <typename T>
    static std::vector<Instance<T>> CastAll(const std::vector<Produced>& found) {
        std::vector<Instance<T>> typed;
        typed.reserve(found.size());
        for (const Produced& produced : found) {
            typed.push_back(produced.component ? Instance<T>::Watching(ToRef<T>(produced.instance))
                                               : Instance<T>::Owning(std::static_pointer_cast<T>(produced.instance)));
        }
        return typed;
    }

    template <typename D>
    bool ResolveDependency(typename detail::DependencyTraits<D>::Param& out, const std::type_info& requester) {
        using Traits = detail::DependencyTraits<D>;
        using Type = typename Traits::Type;
        if constexpr (Traits::COMPONENT) {
            out = ToRef<Type>(ResolveErased(typeid(Type), Handout::Component, Traits::REQUIRED, &requester));
            return !Traits::REQUIRED || out.IsAlive();
        } else {
            out = std::static_pointer_cast<Type>(
                ResolveErased(typeid(Type), Handout::Service, Traits::REQUIRED, &requester));
            return !Traits::REQUIRED || out != nullptr;
        }
    }

    // Resolves every dependency (logging each missing one) and calls `call` with them all,
    // unless a required one is missing.
    template <typename... Ds, typename Call>
    bool CallWithDependencies(std::type_identity<Dependencies<Ds...>>, const std::type_info& requester, Call&& call) {
        std::tuple<typename detail::DependencyTraits<Ds>::Param...> dependencies;
        bool resolved = true;
        std::apply(
            [&](auto&... dependency) {
                // A comma fold runs left to right, so missing dependencies are logged in order.
                ((resolved = ResolveDependency<Ds>(dependency, requester) && resolved), ...);
            },
            dependencies);
        if (resolved) {
            std::apply(std::forward<Call>(call), dependencies);
        }
        return resolved;
    }

    template <typename Self>
    bool InvokeConstruct(Self& target) {
        using Signature = detail::ConstructSignature<decltype(&Self::Construct)>;
        return CallWithDependencies(
            std::type_identity<typename Signature::Deps>{}, typeid(Self),
            [&target](auto&... dependencies) { (target.*(&Self::Construct))(dependencies...); });
    }

    std::shared_ptr<Container> m_parent;
    std::vector<std::unique_ptr<Binding>> m_bindings;
    std::unordered_map<std::type_index, std::vector<Slot>> m_index;
    std::vector<std::shared_ptr<IInjectable>> m_injectQueue;
    bool m_built = false;
    // The scene of a scene container; cleared by Release, which its context runs at unload.
    Scene* m_scene = nullptr;
    Ref<GameObject> m_root;
    CancellationSource m_lifetime;
};

template <typename T, typename... Args>
std::shared_ptr<T> Container::Instantiate(Args&&... args) {
    static_assert(!std::is_base_of_v<Component, T>,
                  "components are made on objects: FromNewComponentOnNewGameObject or a template");
    static_assert(!std::is_abstract_v<T>, "an abstract type cannot be instantiated");
    static_assert(detail::CONSTRUCTIBLE<T, Args&&...>,
                  "the constructor takes the Inject dependencies, in order (std::shared_ptr<D>, or engine::Ref<D> "
                  "for a component), then the extra arguments");
    std::shared_ptr<T> made;
    const bool resolved = CallWithDependencies(
        std::type_identity<typename detail::InjectOf<T>::Type>{}, typeid(T),
        [&](auto&... dependencies) { made = std::make_shared<T>(dependencies..., std::forward<Args>(args)...); });
    if (!resolved) {
        return nullptr;
    }
    if constexpr (std::is_base_of_v<IInjectable, T>) {
        if (!Inject(*made)) {
            return nullptr;
        }
    }
    return made;
}

}  // namespace engine::di

#include "engine/di/ConcreteBinder.h"
#include "engine/di/ContractBinder.h"
#include "engine/di/FactoryBinder.h"

namespace engine::di {

template <typename TContract>
ContractBinder<TContract> Container::Bind() {
    static_assert(!std::is_same_v<TContract, Container>, "every container answers Container with itself");
    Binding& binding = AddBinding(TypeName<TContract>(), {{typeid(TContract), &UpcastTo<TContract, TContract>}});
    return ContractBinder<TContract>(*this, binding);
}

template <typename T>
ConcreteBinder<T, false> Container::BindInterfacesTo() {
    static_assert(std::tuple_size_v<typename detail::InterfacesOf<T>::Type> > 0,
                  "BindInterfacesTo<T> needs T to list its contracts: using Interfaces = std::tuple<...>;");
    Binding& binding =
        AddBinding(TypeName<T>(), ContractsOf<T>(std::type_identity<typename detail::InterfacesOf<T>::Type>{}));
    return ConcreteBinder<T, false>(*this, binding);
}

template <typename T>
ConcreteBinder<T, false> Container::BindInterfacesAndSelfTo() {
    std::vector<Binding::Contract> contracts =
        ContractsOf<T>(std::type_identity<typename detail::InterfacesOf<T>::Type>{});
    contracts.push_back({typeid(T), &UpcastTo<T, T>});
    Binding& binding = AddBinding(TypeName<T>(), std::move(contracts));
    return ConcreteBinder<T, false>(*this, binding);
}

template <typename TFactory>
FactoryBinder<TFactory> Container::BindFactory() {
    Binding& binding = AddBinding(TypeName<TFactory>(), {{typeid(TFactory), &UpcastTo<TFactory, TFactory>}});
    binding.scope = BindingScope::Single;
    return FactoryBinder<TFactory>(binding);
}

}  // namespace engine::di
