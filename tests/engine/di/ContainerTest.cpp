/*
 * Checks how a container turns binding statements into objects: how many instances it makes, when,
 * from which container, and what it reports when it can't. Test classes write to a shared journal
 * as they are constructed, which makes creation count and order visible, while a log capture
 * collects the errors. Bindings come first and create nothing by themselves; objects appear on a
 * resolve, when the eager singletons are requested, or through a factory. Objects made elsewhere
 * are queued and injected once the queue is flushed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/di/Container.h"
#include "engine/di/Factory.h"
#include "engine/di/Injectable.h"
#include "engine/testing/LogCapture.h"

namespace {

using engine::di::Container;
using engine::di::Dependencies;
using engine::di::Optional;
using ::testing::HasSubstr;

// What the test classes report about themselves.
struct Journal {
    // In order of construction. Repeated entries would mean repeated instances.
    std::vector<std::string> calls;
};

class IFoo {
public:
    virtual ~IFoo() = default;
    virtual int Value() const = 0;
};

class IBar {
public:
    virtual ~IBar() = default;
};

// No container here binds it, so it stands for a dependency that can't be met.
class IMissing {
public:
    virtual ~IMissing() = default;
};

// IBar is the second base: its pointer differs from Foo's, so a wrong cast shows.
class Foo : public IFoo, public IBar {
public:
    using Interfaces = std::tuple<IFoo, IBar>;
    using Inject = Dependencies<Journal>;
    explicit Foo(std::shared_ptr<Journal> journal) { journal->calls.push_back("Foo"); }
    int Value() const override { return 42; }
};

// A second implementation of IBar. Bound beside Foo it gives ResolveAll two results and makes a
// single Resolve ambiguous.
class Lazy : public IBar {
public:
    using Interfaces = std::tuple<IBar>;
    using Inject = Dependencies<Journal>;
    explicit Lazy(std::shared_ptr<Journal> journal) { journal->calls.push_back("Lazy"); }
};

class Eager {
public:
    using Inject = Dependencies<Journal>;
    // The name is not in the `Inject` list; it comes from WithArguments and follows the injected
    // parameters.
    Eager(std::shared_ptr<Journal> journal, std::string name) { journal->calls.push_back(name); }
};

class Service {
public:
    using Inject = Dependencies<IFoo, Optional<IMissing>>;
    // Injected parameters come first, in the order of the `Inject` list, then the extra arguments
    // in the order given: WithArguments(7, "seven") fills the level and the name.
    Service(std::shared_ptr<IFoo> fooService, std::shared_ptr<IMissing> missingService, int levelNumber,
            std::string label)
        : foo(std::move(fooService)), missing(std::move(missingService)), level(levelNumber), name(std::move(label)) {}

    std::shared_ptr<IFoo> foo;
    // Null when the contract is unbound; Optional lets construction go ahead without it.
    std::shared_ptr<IMissing> missing;
    int level;
    std::string name;
};

class Plain {};

TEST(ContainerTest, OneStatementIsOneInstanceUnderEveryContract) {
    auto journal = std::make_shared<Journal>();
    auto container = Container::Create();
    container->Bind<Journal>().FromInstance(journal);
    container->BindInterfacesAndSelfTo<Foo>().AsSingle();
    container->Bind<Plain>().AsTransient();

    const std::shared_ptr<Foo> foo = container->Resolve<Foo>();
    ASSERT_NE(foo, nullptr);
    // Compared after a cast to the base, since IFoo and IBar sit at different addresses inside one
    // Foo.
    EXPECT_EQ(container->Resolve<IFoo>().get(), static_cast<IFoo*>(foo.get()));
    EXPECT_EQ(container->Resolve<IBar>().get(), static_cast<IBar*>(foo.get()));
    EXPECT_EQ(container->Resolve<IFoo>()->Value(), 42);
    // Four resolves under three contracts, one construction.
    EXPECT_EQ(journal->calls, (std::vector<std::string>{"Foo"}));
    // Both results stay alive until the comparison is done, so the second object can't reuse the
    // first one's address and look equal.
    EXPECT_NE(container->Resolve<Plain>(), container->Resolve<Plain>());
    // A container answers for its own type without a binding.
    EXPECT_EQ(container->Resolve<Container>(), container);

    // Without "AndSelf" the class itself is not a contract.
    auto other = Container::Create();
    other->Bind<Journal>().FromInstance(journal);
    other->BindInterfacesTo<Foo>().AsSingle();
    EXPECT_TRUE(other->HasBinding<IFoo>());
    EXPECT_FALSE(other->HasBinding<Foo>());
}

TEST(ContainerTest, EagerSingletonsAreMadeAtBuildInBindingOrderAndLazyOnesOnRequest) {
    auto journal = std::make_shared<Journal>();
    auto container = Container::Create();
    container->Bind<Journal>().FromInstance(journal);
    // The argument doubles as the journal entry, which tells this object apart from the others.
    container->Bind<Eager>().WithArguments(std::string("EagerB")).AsSingle().NonLazy();
    container->BindInterfacesTo<Lazy>().AsSingle();
    container->BindInterfacesAndSelfTo<Foo>().AsSingle().NonLazy();
    // Binding alone constructs nothing, not even a NonLazy singleton.
    EXPECT_TRUE(journal->calls.empty());

    container->CreateEagerSingletons();
    // Lazy was bound between these two and is passed over; the others keep their binding order.
    EXPECT_EQ(journal->calls, (std::vector<std::string>{"EagerB", "Foo"}));

    container->Resolve<Eager>();
    container->ResolveAll<IBar>();  // Lazy, then the existing Foo
    container->ResolveAll<IBar>();
    // Eager and Foo already existed and add nothing. Lazy is made by the first ResolveAll, and the
    // second reuses it.
    EXPECT_EQ(journal->calls, (std::vector<std::string>{"EagerB", "Foo", "Lazy"}));
}

TEST(ContainerTest, ChildResolvesThroughItsParentWithOptionalDependenciesAndExtraArguments) {
    engine::testing::LogCapture log;
    auto journal = std::make_shared<Journal>();
    auto parent = Container::Create();
    parent->Bind<Journal>().FromInstance(journal);
    parent->Bind<IFoo>().To<Foo>().AsSingle();
    parent->BindInterfacesTo<Lazy>().AsSingle();
    // Lookups go from the child to the parent. The child's own Foo, for example, needs a Journal
    // that only the parent binds.
    auto child = Container::Create(parent);
    child->Bind<Service>().WithArguments(7, std::string("seven")).AsSingle();
    child->BindInterfacesTo<Foo>().AsSingle();

    const std::shared_ptr<Service> service = child->Resolve<Service>();
    ASSERT_NE(service, nullptr);
    // The child's own IFoo shadows the parent's.
    EXPECT_EQ(service->foo, child->Resolve<IFoo>());
    EXPECT_NE(service->foo, parent->Resolve<IFoo>());
    EXPECT_EQ(service->missing, nullptr);
    EXPECT_EQ(service->level, 7);
    EXPECT_EQ(service->name, "seven");
    // The child's binding first, then the parent's.
    const auto bars = child->ResolveAll<IBar>();
    // The child contributes its Foo and the parent its Lazy. The parent's Foo doesn't count,
    // because it is bound there as IFoo only.
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_EQ(bars[0].Lock(), child->Resolve<IBar>());
    EXPECT_EQ(child->ResolveAllLocal<IBar>().size(), 1u);
    // A parent never sees its children's bindings.
    EXPECT_EQ(parent->TryResolve<Service>(), nullptr);
    EXPECT_TRUE(log.Lines(engine::LogLevel::Error).empty());
}

class NeedsMissing {
public:
    using Inject = Dependencies<IFoo, IMissing>;
    // Counts constructions. It must stay at zero, since a class with an unmet dependency may not
    // be built with a null in its place.
    NeedsMissing(std::shared_ptr<IFoo>, std::shared_ptr<IMissing>) { ++made; }
    static inline int made = 0;
};

// Declared ahead so that CycleA can name it. A shared pointer parameter needs no complete type.
class CycleB;
class CycleA {
public:
    using Inject = Dependencies<CycleB>;
    explicit CycleA(std::shared_ptr<CycleB>) {}
};
class CycleB {
public:
    using Inject = Dependencies<CycleA>;
    explicit CycleB(std::shared_ptr<CycleA>) {}
};

TEST(ContainerTest, FailedResolutionsReportWhatIsMissingAndGiveNull) {
    struct Case {
        const char* name;
        // A shared pointer to any type converts to this one, so a single table can hold requests
        // for unrelated classes.
        std::function<std::shared_ptr<void>(Container&)> resolve;
        bool resolvesNull;
        std::vector<std::string> errors;  // substrings, one per expected error line
    };
    // Null and error are checked separately because they don't always go together: a tried lookup
    // gives null without an error, and a contract bound twice logs an error yet still gives an
    // object.
    const std::vector<Case> cases = {
        {"unbound",
         [](Container& c) { return c.Resolve<IMissing>(); },
         true,
         {"'(anonymous namespace)::IMissing' couldn't be resolved because it is not bound"}},
        {"unbound, tried", [](Container& c) { return c.TryResolve<IMissing>(); }, true, {}},
        {"missing dependency",
         [](Container& c) { return c.Resolve<NeedsMissing>(); },
         true,
         {"'(anonymous namespace)::IMissing' couldn't be resolved for '(anonymous namespace)::NeedsMissing' because "
          "it is not bound"}},
        {"cycle",
         [](Container& c) { return c.Resolve<CycleA>(); },
         true,
         {"'(anonymous namespace)::CycleA' couldn't be created because it depends on itself"}},
        {"component not in the hierarchy",
         [](Container& c) { return c.ResolveComponent<engine::Behaviour>().Weak().lock(); },
         true,
         {"'engine::Behaviour' couldn't be resolved because no such component is in the container's hierarchy"}},
        {"bound twice",
         [](Container& c) { return c.Resolve<IBar>(); },
         false,
         {"'(anonymous namespace)::IBar' is bound 2 times"}},
    };
    // A new container and capture for each case, so singletons and log lines from one can't affect
    // the next.
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        engine::testing::LogCapture log;
        auto container = Container::Create();
        container->Bind<Journal>().FromInstance(std::make_shared<Journal>());
        container->BindInterfacesTo<Foo>().AsSingle();
        container->BindInterfacesTo<Lazy>().AsSingle();
        container->Bind<NeedsMissing>().AsSingle();
        // Resolving CycleA needs CycleB, which needs CycleA again while it is still being made.
        // One error is expected for the whole loop, not one per class.
        container->Bind<CycleA>().AsSingle();
        container->Bind<CycleB>().AsSingle();
        // Bound, but the container was given no hierarchy, so the search finds nothing.
        container->Bind<engine::Behaviour>().FromComponentInHierarchy();

        EXPECT_EQ(testCase.resolve(*container) == nullptr, testCase.resolvesNull);
        // Fatal, because the loop below uses the same index for the logged and the expected lines.
        ASSERT_EQ(log.Lines(engine::LogLevel::Error).size(), testCase.errors.size())
            << ::testing::PrintToString(log.Lines(engine::LogLevel::Error));
        for (std::size_t i = 0; i < testCase.errors.size(); ++i) {
            EXPECT_THAT(log.Lines(engine::LogLevel::Error)[i], HasSubstr(testCase.errors[i]));
        }
    }
    EXPECT_EQ(NeedsMissing::made, 0);
}

class Widget {
public:
    using Inject = Dependencies<IFoo>;
    // The service is injected and the size comes from the caller of Create.
    Widget(std::shared_ptr<IFoo> fooService, int widgetSize) : foo(std::move(fooService)), size(widgetSize) {}
    std::shared_ptr<IFoo> foo;
    int size;
};

// The first template argument is what Create returns, the rest are what it takes. The subclass
// adds only a type of its own to bind and resolve.
class WidgetFactory : public engine::di::Factory<std::shared_ptr<Widget>, int> {
public:
    using Factory::Factory;
};

// Makes a plain string, which the container can't build by injection, so its binding supplies a
// method.
class LabelFactory : public engine::di::Factory<std::string, int> {
public:
    using Factory::Factory;
};

TEST(ContainerTest, FactoriesAndMethodsRunWithTheContainerThatHoldsTheirBinding) {
    engine::testing::LogCapture log;
    auto journal = std::make_shared<Journal>();
    auto parent = Container::Create();
    parent->Bind<Journal>().FromInstance(journal);
    // Instantiate builds a Foo with its Journal injected, without Foo itself being bound.
    parent->Bind<IFoo>().FromMethod([](Container& owner) { return owner.Instantiate<Foo>(); }).AsSingle();
    parent->BindFactory<WidgetFactory>();
    Container* seenByMethod = nullptr;
    parent->BindFactory<LabelFactory>().FromMethod([&](Container& owner, int number) {
        seenByMethod = &owner;
        return "label " + std::to_string(number);
    });
    auto child = Container::Create(parent);

    // The child finds the factory in its parent. Create(3) then takes IFoo from the parent and 3
    // as the size.
    const auto widget = child->Resolve<WidgetFactory>()->Create(3);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->foo, parent->Resolve<IFoo>());
    EXPECT_EQ(widget->size, 3);
    // The products are new each time, even though the factory comes from the same binding.
    EXPECT_NE(child->Resolve<WidgetFactory>()->Create(4), widget);
    const auto labels = child->Resolve<LabelFactory>();
    EXPECT_EQ(labels->Create(5), "label 5");
    // The request came through the child, yet the method receives the container that holds the
    // binding.
    EXPECT_EQ(seenByMethod, parent.get());
    EXPECT_TRUE(log.Lines(engine::LogLevel::Error).empty());

    // Both are dropped, since the child was created over the parent. The factory held in `labels`
    // lives on and must not keep its container alive.
    child.reset();
    parent.reset();
    // The empty value of the product type stands for failure, here an empty string, together with
    // one error.
    EXPECT_EQ(labels->Create(6), "");
    ASSERT_EQ(log.Lines(engine::LogLevel::Error).size(), 1u);
    EXPECT_THAT(log.Lines(engine::LogLevel::Error)[0],
                HasSubstr("couldn't be created because its factory's container is gone"));
}

class WidgetLoader : public engine::di::Factory<engine::Task<std::shared_ptr<Widget>>, int> {
public:
    using Factory::Factory;
};

class LabelLoader : public engine::di::Factory<engine::Task<std::string>> {
public:
    using Factory::Factory;
};

class Warmer : public engine::di::Factory<engine::Task<>> {
public:
    using Factory::Factory;
};

// The parameters are references, which a coroutine does not extend: the factories must outlive the
// task. Here the caller owns them and the task is already complete when it returns.
engine::Task<std::string> AwaitWidgetAndLabel(const WidgetLoader& widgets, const LabelLoader& labels,
                                              const Warmer& warmer) {
    const std::shared_ptr<Widget> widget = co_await widgets.Create(1);
    const std::string label = co_await labels.Create();
    co_await warmer.Create();
    // The conversion to std::string gives the plus a string operand; without it both sides would
    // be character pointers, which can't be added.
    co_return (widget ? "widget" : "no widget") + std::string(label.empty() ? ", no label" : ", label");
}

// A factory of tasks whose container is gone gives a completed task of the empty value, which
// its awaiter reads instead of a fault.
TEST(ContainerTest, ATaskFactoryThatCannotCreateGivesACompletedEmptyTask) {
    engine::testing::LogCapture log;
    auto container = Container::Create();
    container->BindFactory<WidgetLoader>();
    container->BindFactory<LabelLoader>();
    container->BindFactory<Warmer>();
    const auto widgets = container->Resolve<WidgetLoader>();
    const auto labels = container->Resolve<LabelLoader>();
    const auto warmer = container->Resolve<Warmer>();
    // Gone before the first Create, so each of the three factories has to take its failure path.
    container.reset();

    engine::Task<std::string> awaited = AwaitWidgetAndLabel(*widgets, *labels, *warmer);
    // Nothing drives the task here, so it completes only if none of its three awaits suspends.
    // Checked first because the result is read next.
    ASSERT_TRUE(awaited.IsCompletedSuccessfully());
    EXPECT_EQ(awaited.Result(), "no widget, no label");
    EXPECT_EQ(log.Lines(engine::LogLevel::Error).size(), 3u);
}

// A plain class with method injection, like a settings asset handed to an installer.
class Tracker : public engine::di::Injectable<Tracker> {
public:
    // Injected into an existing object, so it can only note what it was given. The flags are
    // compared later, after the pointers are gone.
    void Construct(std::shared_ptr<IFoo> foo, Optional<IMissing> missing) {
        constructed = true;
        sawFoo = foo != nullptr;
        sawMissing = missing != nullptr;
    }
    bool constructed = false;
    bool sawFoo = false;
    // Starts true, so the false expected later has to come from Construct; the other flags start
    // false for the opposite reason.
    bool sawMissing = true;
};

TEST(ContainerTest, QueuedObjectsAreInjectedOnceTheContainerIsBuilt) {
    auto container = Container::Create();
    container->Bind<Journal>().FromInstance(std::make_shared<Journal>());
    auto tracker = std::make_shared<Tracker>();
    // Only stores the object. The dependencies are looked up at the flush, which is why a later
    // binding still counts.
    container->QueueForInject(tracker);
    container->Bind<IFoo>().To<Foo>().AsSingle();  // bound after queueing: still seen
    EXPECT_FALSE(tracker->constructed);

    container->FlushInjectQueue();
    EXPECT_TRUE(tracker->constructed);
    EXPECT_TRUE(tracker->sawFoo);
    EXPECT_FALSE(tracker->sawMissing);

    auto late = std::make_shared<Tracker>();
    // After the flush there is no waiting any more: the object is injected within this call.
    container->QueueForInject(late);
    EXPECT_TRUE(late->constructed);
}

}  // namespace
