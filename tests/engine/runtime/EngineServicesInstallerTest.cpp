/*
 * Checks that the installer puts the engine's services into a dependency container as the very
 * objects the bundle holds. Both tests create a service bundle over a temporary directory, install
 * its bindings and then use the container: one resolves the services by type, the other injects a
 * game object. The bundle lives in an inner scope, so it is gone before its directory is deleted.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/animation/AnimatorControllerLibrary.h"
#include "engine/animation/AnimatorSystem.h"
#include "engine/assets/Addressables.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SimulatedClock.h"
#include "engine/di/Container.h"
#include "engine/input/TouchInput.h"
#include "engine/math/Ray.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Screen.h"
#include "engine/render/ParticleSimulator.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/EngineServices.h"
#include "engine/runtime/EngineServicesInstaller.h"
#include "engine/storage/SettingsStore.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiEventRouter.h"

namespace {

using engine::runtime::EngineServices;

// Resolving gives pointers, so equality means the same object and not merely an equal one. A
// binding that built a second instance would split state between the container's users and the
// bundle's.
TEST(EngineServicesInstallerTest, BindsEveryServiceOfTheBundleAsItsOwnInstance) {
    engine::testing::LogCapture log;
    // The process id in the name keeps test processes running at the same time out of each other's
    // files.
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("grvn-engine-services-" + std::to_string(getpid()));
    // A crashed run with the same process id may have left files behind, and old settings must not
    // leak into this one.
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    {
        engine::Application app(std::make_unique<engine::SimulatedClock>());
        // Both directory options point to the same place, so one cleanup covers them.
        auto services = std::make_shared<EngineServices>(app, engine::runtime::EngineServicesOptions{data, data});
        auto container = engine::di::Container::Create();
        engine::runtime::EngineServicesInstaller(services).InstallBindings(*container);

        EXPECT_EQ(container->Resolve<engine::platform::Screen>(), services->Screen());
        EXPECT_EQ(container->Resolve<engine::input::TouchInput>(), services->Touches());
        EXPECT_EQ(container->Resolve<engine::ui::UiEventRouter>(), services->Router());
        EXPECT_EQ(container->Resolve<engine::tween::TweenManager>(), services->Tweens());
        EXPECT_EQ(container->Resolve<engine::animation::AnimatorSystem>(), services->Animators());
        EXPECT_EQ(container->Resolve<engine::assets::Resources>(), services->Resources());
        EXPECT_EQ(container->Resolve<engine::animation::AnimatorControllerLibrary>(), services->AnimatorControllers());
        EXPECT_EQ(container->Resolve<engine::assets::AssetCatalog>(), services->Catalog());
        EXPECT_EQ(container->Resolve<engine::assets::Addressables>(), services->Addressables());
        // The store is bound under its interface, so code that asks the container for settings
        // need not know the concrete type.
        EXPECT_EQ(container->Resolve<engine::storage::ISettingsStore>(), services->Settings());
        EXPECT_EQ(container->Resolve<engine::platform::Haptics>(), services->Haptics());
        EXPECT_EQ(container->Resolve<engine::render::RenderSystem>(), services->Rendering());
        EXPECT_EQ(container->Resolve<engine::render::ParticleSimulator>(), services->Particles());
        EXPECT_EQ(container->Resolve<engine::physics::PhysicsWorld>(), services->Physics());
        // Creating the bundle and resolving from it must not log errors; on failure all captured
        // lines are printed.
        EXPECT_TRUE(log.Lines(engine::LogLevel::Error).empty()) << ::testing::PrintToString(log.Lines());

        // Stored settings go to the data directory.
        services->Settings()->SetInt("answer", 42);
        // Save is what is expected to put the file on disk, so the check for it comes afterwards.
        services->Settings()->Save();
        EXPECT_TRUE(std::filesystem::exists(data / EngineServices::SETTINGS_FILE_NAME));
    }
    // Runs after the scope above has closed, when the services no longer use the directory.
    std::filesystem::remove_all(data);
}

// The installer's binding is what hands colliders built through a container their world.
TEST(EngineServicesInstallerTest, CollidersInjectedThroughTheContainerJoinTheServicesPhysicsWorld) {
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("grvn-engine-services-physics-" + std::to_string(getpid()));
    // Starts from an empty directory, as in the test above.
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    {
        engine::testing::World world;
        auto services =
            std::make_shared<EngineServices>(world.App(), engine::runtime::EngineServicesOptions{data, data});
        auto container = engine::di::Container::Create();
        engine::runtime::EngineServicesInstaller(services).InstallBindings(*container);

        engine::Ref<engine::GameObject> wall = world.CreateGameObject("Wall");
        // The wall is kept inactive until its collider has been injected, so that it becomes
        // active with its physics world already known.
        wall->SetActive(false);
        wall->GetTransform().SetPosition({0.0f, 0.0f, 5.0f});
        wall->AddComponent<engine::physics::BoxCollider>();
        // Injection reaches the components present at this moment, so the collider has to be added
        // first.
        container->InjectGameObject(*wall);
        wall->SetActive(true);

        engine::physics::RaycastHit hit;
        // The ray starts at the origin and runs along +z for 10 metres. The wall stands at z = 5,
        // so it is hit only if its collider joined the world that the services own.
        EXPECT_TRUE(
            services->Physics()->Raycast(engine::math::Ray({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}), 10.0f, hit));
        // A collider without a world could fail quietly in the query, so the log is checked as
        // well.
        EXPECT_TRUE(world.Logs().Lines(engine::LogLevel::Error).empty());
    }
    std::filesystem::remove_all(data);
}

}  // namespace
