/*
 * Answers requests for a type and injects dependencies into objects that already exist. A request
 * climbs from this container through its parents until the index has an entry for the type; the
 * owner of that entry makes or reuses the instance and converts the pointer to the requested
 * contract. Plain singletons are kept alive by their binding, while components are only watched
 * through weak pointers. Set-up follows an order: bindings are added, the inject queue is flushed,
 * then eager singletons are made. Release empties the container at the end.
 */
#include "engine/di/Container.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Transform.h"

namespace engine::di {
namespace {

// Depth first. The root of a project hierarchy is inactive while its context is set up, so its
// own flag is not looked at (`checkActive` false).
std::shared_ptr<Component> FindIn(GameObject& object, const std::function<bool(const Component&)>& matches,
                                  bool includeInactive, bool checkActive) {
    // An inactive object hides its whole subtree: a child whose own flag is set is not reached
    // through an inactive parent.
    if (checkActive && !includeInactive && !object.ActiveSelf()) {
        return nullptr;
    }
    for (const auto& component : object.Components()) {
        if (!component->IsDestroyed() && matches(*component)) {
            return component;
        }
    }
    for (Transform* child : object.GetTransform().Children()) {
        if (auto found = FindIn(child->GetGameObject(), matches, includeInactive, true)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<Container> Container::Create(std::shared_ptr<Container> parent) {
    return std::make_shared<Container>(PrivateTag{}, std::move(parent));
}

Container::Container(PrivateTag, std::shared_ptr<Container> parent) : m_parent(std::move(parent)) {}

// A container dropped without its context (one made in code) still ends its lifetime.
Container::~Container() {
    m_lifetime.Cancel();
}

// One binding is indexed under each of its contracts. With contracts IFoo and Foo, the index gains
// {binding, 0} under IFoo and {binding, 1} under Foo; the number later selects the upcast for that
// contract.
Binding& Container::AddBinding(std::string concreteName, std::vector<Binding::Contract> contracts) {
    auto binding = std::make_unique<Binding>();
    binding->concreteName = std::move(concreteName);
    binding->contracts = std::move(contracts);
    for (std::size_t i = 0; i < binding->contracts.size(); ++i) {
        m_index[binding->contracts[i].type].push_back({binding.get(), i});
    }
    // The binding itself stays in place on the heap, so the raw pointers in the slots and the
    // returned reference survive growth of m_bindings.
    m_bindings.push_back(std::move(binding));
    return *m_bindings.back();
}

// The nearest container with the type answers alone; bindings of the same type further up are
// shadowed, not merged. The slots pointer refers to the live index, so copy what is needed before
// running code that may change it.
Container::Lookup Container::Find(std::type_index type) {
    for (Container* container = this; container; container = container->m_parent.get()) {
        auto found = container->m_index.find(type);
        if (found != container->m_index.end() && !found->second.empty()) {
            return {container, &found->second};
        }
    }
    return {};
}

// The returned void pointer already addresses the requested contract's part of the object, which
// is what makes the callers' static_pointer_cast to that same type valid. `required` only decides
// whether an unbound type is logged; a wrong handout is logged either way.
std::shared_ptr<void> Container::ResolveErased(const std::type_info& type, Handout handout, bool required,
                                               const std::type_info* requester) {
    const auto fail = [&](const std::string& reason) {
        Log::Error(requester ? fmt::format("'{}' couldn't be resolved for '{}' because {}", TypeName(type),
                                           TypeName(*requester), reason)
                             : fmt::format("'{}' couldn't be resolved because {}", TypeName(type), reason));
        return nullptr;
    };
    // Checked before the lookup, so a child container gives itself and not its parent.
    if (type == typeid(Container)) {
        if (handout == Handout::Component) {
            return fail("it is not a component; only components are handed out as engine::Ref");
        }
        return shared_from_this();
    }
    const Lookup lookup = Find(type);
    if (!lookup.slots) {
        if (required) {
            return fail("it is not bound");
        }
        return nullptr;
    }
    if (lookup.slots->size() > 1) {
        Log::Error(fmt::format("'{}' is bound {} times in one container; the first binding answers", TypeName(type),
                               lookup.slots->size()));
    }
    // A copy: making the instance may add bindings, which moves the slots.
    const Slot slot = lookup.slots->front();
    // Production runs on the owner, so a parent's singleton cannot pick up a service that is bound
    // only in the child that happened to ask first.
    Produced produced = lookup.owner->Produce(*slot.binding, slot.contract);
    if (!produced.instance) {
        return nullptr;
    }
    // An interface can be bound to either kind, so the mismatch shows only once the instance
    // exists. A refused request may therefore already have made it.
    if (produced.component && handout == Handout::Service) {
        return fail(fmt::format("it is bound to the component '{}', which is handed out as engine::Ref",
                                slot.binding->concreteName));
    }
    if (!produced.component && handout == Handout::Component) {
        return fail("it is not a component; only components are handed out as engine::Ref");
    }
    return std::move(produced.instance);
}

// Unlike Find, this does not stop at the first container with the type. With two bindings here and
// one in the parent, up to three instances come back, this container's first; one that cannot be
// made is left out.
std::vector<Container::Produced> Container::CollectAll(const std::type_info& type, bool includeParents) {
    std::vector<Produced> all;
    for (Container* container = this; container; container = includeParents ? container->m_parent.get() : nullptr) {
        auto found = container->m_index.find(type);
        if (found == container->m_index.end()) {
            continue;
        }
        // Copied because making an instance may add bindings for this type and reallocate the
        // vector. Those late bindings are not collected by this call.
        const std::vector<Slot> slots = found->second;
        for (const Slot& slot : slots) {
            if (Produced produced = container->Produce(*slot.binding, slot.contract); produced.instance) {
                all.push_back(std::move(produced));
            }
        }
    }
    return all;
}

// Returns the instance under its concrete type, trying the stored service, then the stored
// component, then creation. Transient bindings store nothing, so they reach creation on each
// request.
Container::Produced Container::ProduceConcrete(Binding& binding) {
    if (binding.instance) {
        return {binding.instance, false};
    }
    // The flag is needed beside the weak pointer: an empty pointer alone could not tell
    // "destroyed" from "not made yet", and the component would be made again.
    if (binding.componentMade) {
        std::shared_ptr<void> component = binding.component.lock();
        if (!component || binding.asComponent(component)->IsDestroyed()) {
            Log::Error(
                fmt::format("'{}' couldn't be handed out because its component was destroyed", binding.concreteName));
            return {};
        }
        return {std::move(component), true};
    }
    // If A needs B and B needs A, the second request for A arrives while A's flag is still set and
    // gets nothing, instead of recursing without end.
    if (binding.creating) {
        Log::Error(fmt::format("'{}' couldn't be created because it depends on itself", binding.concreteName));
        return {};
    }
    binding.creating = true;
    std::shared_ptr<void> instance = binding.create ? binding.create(*this) : nullptr;
    binding.creating = false;
    if (!instance) {
        return {};
    }
    const bool component = binding.asComponent && binding.asComponent(instance);
    if (binding.scope == BindingScope::Single) {
        if (component) {
            binding.component = instance;
            binding.componentMade = true;
        } else {
            binding.instance = instance;
        }
    }
    return {std::move(instance), component};
}

// The binding stores the concrete pointer and the upcast is applied to the outgoing one, because
// contracts of one object may sit at different addresses inside it.
Container::Produced Container::Produce(Binding& binding, std::size_t contract) {
    Produced produced = ProduceConcrete(binding);
    if (produced.instance) {
        produced.instance = binding.contracts[contract].upcast(produced.instance);
    }
    return produced;
}

void Container::CreateEagerSingletons() {
    // Indexed: an eager singleton may add bindings while it is made.
    for (std::size_t i = 0; i < m_bindings.size(); ++i) {
        // If binding 0 needs binding 1 and both are eager singles, binding 1 is made during the
        // first pass and the second pass just finds it stored.
        if (m_bindings[i]->nonLazy) {
            ProduceConcrete(*m_bindings[i]);
        }
    }
}

void Container::InjectGameObject(GameObject& root) {
    // A Construct may drop the last other reference to this object; holding one keeps it alive
    // while the loops read it.
    const std::shared_ptr<GameObject> held = root.shared_from_this();
    // Only what was there when the call began: components and objects a Construct adds were
    // made through the container (and injected there) or are not meant to be injected.
    const auto& components = root.Components();
    const auto& children = root.GetTransform().Children();
    const std::size_t componentCount = components.size();
    const std::size_t childCount = children.size();
    // The saved count leaves out additions and the live size guards against removals. Starting
    // with 3 components, a fourth is not visited, and if one is removed the loop ends at 2.
    for (std::size_t i = 0; i < componentCount && i < components.size(); ++i) {
        const std::shared_ptr<Component> component = components[i];
        if (auto* injectable = dynamic_cast<IInjectable*>(component.get()); injectable && !component->IsDestroyed()) {
            injectable->InjectDependencies(*this);
        }
    }
    for (std::size_t i = 0; i < childCount && i < children.size(); ++i) {
        InjectGameObject(children[i]->GetGameObject());
    }
}

void Container::InjectScene(Scene& scene) {
    for (const Ref<GameObject>& root : scene.GetRootGameObjects()) {
        // Checked at each root's turn, since the Construct of an earlier root may have destroyed
        // it.
        if (GameObject* object = root.Get(); object && !object->IsDestroyed()) {
            InjectGameObject(*object);
        }
    }
}

void Container::QueueForInject(std::shared_ptr<IInjectable> target) {
    if (!target) {
        return;
    }
    if (m_built) {
        target->InjectDependencies(*this);
        return;
    }
    m_injectQueue.push_back(std::move(target));
}

void Container::FlushInjectQueue() {
    // Set before draining, so a target queued by one of the calls below is injected at once.
    m_built = true;
    while (!m_injectQueue.empty()) {
        // Iterating a local batch keeps the loop valid if an injected object changes or releases
        // the container's queue.
        auto queue = std::move(m_injectQueue);
        m_injectQueue.clear();
        for (const auto& target : queue) {
            target->InjectDependencies(*this);
        }
    }
}

Ref<GameObject> Container::InstantiateTemplate(const std::string& name, Transform* parent) {
    return InstantiateTemplateAt(name, std::nullopt, parent);
}

Ref<GameObject> Container::InstantiateTemplate(const std::string& name, const Pose& pose, Transform* parent) {
    return InstantiateTemplateAt(name, pose, parent);
}

Ref<GameObject> Container::InstantiateTemplateAt(const std::string& name, const std::optional<Pose>& pose,
                                                 Transform* parent) {
    // TryResolve stays quiet when no registry is bound, so the error below can name the template
    // instead.
    const std::shared_ptr<TemplateRegistry> templates = TryResolve<TemplateRegistry>();
    // A given parent decides the scene, even over the container's own.
    Scene* scene = parent ? &parent->GetGameObject().GetScene() : HierarchyScene();
    if (!templates || !scene) {
        Log::Error(fmt::format("Template '{}' couldn't be instantiated because the container has no {}", name,
                               templates ? "scene" : "TemplateRegistry"));
        return Ref<GameObject>();
    }
    Ref<GameObject> root = templates->Build(name, *scene, parent, pose);
    if (GameObject* object = root.Get()) {
        InjectGameObject(*object);
        object->SetActive(true);
    }
    return root;
}

// A root object takes precedence over the scene. The root is searched even when inactive, whereas
// an inactive scene root is skipped unless `includeInactive` is set.
Ref<Component> Container::FindComponentInHierarchy(const ComponentMatcher& matches, bool includeInactive,
                                                   const std::type_info& type) {
    std::shared_ptr<Component> found;
    if (GameObject* root = m_root.Get()) {
        found = FindIn(*root, matches, includeInactive, false);
    } else if (m_scene) {
        for (const Ref<GameObject>& sceneRoot : m_scene->GetRootGameObjects()) {
            GameObject* object = sceneRoot.Get();
            if (object && (found = FindIn(*object, matches, includeInactive, true))) {
                break;
            }
        }
    }
    if (!found) {
        Log::Error(fmt::format("'{}' couldn't be resolved because no such component is in the container's hierarchy",
                               TypeName(type)));
    }
    return Ref<Component>(found);
}

Ref<Component> Container::AddToNewGameObject(const std::type_info& type, const ComponentAdder& add) {
    Scene* scene = HierarchyScene();
    if (!scene) {
        Log::Error(fmt::format("'{}' couldn't be created because the container has no scene", TypeName(type)));
        return Ref<Component>();
    }
    Ref<GameObject> object = scene->CreateGameObject(ShortTypeName(type), HierarchyParent());
    // Inactive until injected, so the component wakes with its dependencies in place.
    object->SetActive(false);
    const Ref<Component> component = add(*object);
    // The cast of a null pointer is null, so an adder that returned an empty handle skips
    // injection.
    if (auto* injectable = dynamic_cast<IInjectable*>(component.Get())) {
        injectable->InjectDependencies(*this);
    }
    object->SetActive(true);
    return component;
}

Scene* Container::HierarchyScene() const {
    if (GameObject* root = m_root.Get()) {
        return &root->GetScene();
    }
    // Null for a container whose root object is gone, which sends callers to their "no scene"
    // error.
    return m_scene;
}

Transform* Container::HierarchyParent() const {
    GameObject* root = m_root.Get();
    return root ? &root->GetTransform() : nullptr;
}

void Container::SetHierarchy(Scene& scene) {
    m_scene = &scene;
    // Each overload clears the other's target. A root left over here would win, because lookups
    // test m_root first.
    m_root = Ref<GameObject>();
}

void Container::SetHierarchy(GameObject& root) {
    m_scene = nullptr;
    m_root = root.GetRef();
}

void Container::EndLifetime() {
    m_lifetime.Cancel();
}

void Container::Release() {
    EndLifetime();
    // Moved out first: instances' destructors run after the container is already empty.
    auto bindings = std::move(m_bindings);
    auto queue = std::move(m_injectQueue);
    auto parent = std::move(m_parent);
    m_bindings.clear();
    m_injectQueue.clear();
    // The index points into the bindings, so it is emptied before the locals destroy them on
    // return. A destructor that asks this container for a service then finds no binding.
    m_index.clear();
    m_scene = nullptr;
    m_root = Ref<GameObject>();
}

}  // namespace engine::di
