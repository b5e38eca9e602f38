/*
 * Exercises reference-counted asset loading on top of a catalog of loaders. The first fixture
 * registers one loader that counts its runs and two that fail, then builds an Addressables over
 * the World's main-thread queue, so a load stays pending until a test steps a frame or blocks on
 * the handle. The tests check sharing, release, awaiting and failure through the handles, the run
 * count and the captured log. The later tests leave Addressables out: they check what the catalog
 * refuses to register and call its entries directly to read settings records from JSON files in a
 * temporary folder.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/assets/Addressables.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/async/Task.h"
#include "engine/json/Field.h"
#include "engine/testing/World.h"

namespace {

using engine::LogLevel;
using engine::Task;
using engine::assets::Addressables;
using engine::assets::AssetCatalog;
using engine::assets::AssetHandle;
using engine::assets::AssetLoadStatus;
using engine::assets::AssetReference;

struct Crate {
    std::string model;
};

// Registered under no id; it exists to ask for the Crate asset as the wrong type.
struct Spawner {};

struct SpawnerSettings {
    std::string name;
    int32_t count = 0;

    // Pairs each JSON key with the member it fills. The "Good" file spells its key "Name" and
    // still fills name, so keys match regardless of case.
    static constexpr auto Fields() {
        using engine::json::Field;
        return std::tuple{Field{"name", &SpawnerSettings::name}, Field{"count", &SpawnerSettings::count}};
    }
};

const AssetReference CRATE{"Crate"};

// A catalog with one template that counts how often it is made, over the World's queue.
class AddressablesTest : public ::testing::Test {
protected:
    AddressablesTest() {
        auto catalog = std::make_shared<AssetCatalog>();
        // The count goes up only when the loader really runs, so m_loads tells a shared, skipped
        // or finished load from a repeated one.
        catalog->Register<Crate>(CRATE.id, [this] {
            ++m_loads;
            return std::make_shared<Crate>(Crate{"box"});
        });
        // Two ways for a registered loader to fail: returning null and throwing. The failure suite
        // expects both to end as a Failed status with a null result.
        catalog->Register<Crate>("Broken", [] { return std::shared_ptr<Crate>(); });
        catalog->Register<Crate>("Throwing", []() -> std::shared_ptr<Crate> { throw std::runtime_error("disk"); });
        m_catalog = catalog;
        m_addressables = std::make_unique<Addressables>(m_catalog, m_world.App().GetScheduler().MainThread());
    }

    // Members are destroyed in reverse order, so the World, whose queue the Addressables was
    // given, must be declared before it.
    engine::testing::World m_world;
    std::shared_ptr<const AssetCatalog> m_catalog;
    std::unique_ptr<Addressables> m_addressables;
    int m_loads = 0;
};

TEST_F(AddressablesTest, LoadsOfOneReferenceShareOneHandleUntilTheLastRelease) {
    AssetHandle<Crate> first = m_addressables->LoadAssetAsync<Crate>(CRATE);
    // A separately built reference with the same id: sharing goes by id, not by reference object.
    AssetHandle<Crate> second = m_addressables->LoadAssetAsync<Crate>(AssetReference{"Crate"});
    EXPECT_TRUE(first == second);
    EXPECT_EQ(m_addressables->ReferenceCount(CRATE), 2);
    EXPECT_FALSE(first.IsDone());
    EXPECT_EQ(first.Result(), nullptr);

    m_world.StepFrames(1);
    ASSERT_TRUE(first.IsDone());
    EXPECT_EQ(m_loads, 1);
    EXPECT_EQ(first.Status(), AssetLoadStatus::Succeeded);
    EXPECT_EQ(first.Result(), second.Result());
    EXPECT_EQ(first.Result()->model, "box");

    // Copying a handle takes no reference. Two loads give a count of 2; releasing first leaves 1,
    // and releasing second leaves 0, which invalidates this copy as well.
    const AssetHandle<Crate> copy = second;
    m_addressables->Release(first);
    EXPECT_FALSE(first.IsValid());
    EXPECT_TRUE(copy.IsValid());
    EXPECT_EQ(m_addressables->ReferenceCount(CRATE), 1);

    m_addressables->Release(second);
    EXPECT_FALSE(copy.IsValid());
    EXPECT_EQ(copy.Result(), nullptr);
    EXPECT_EQ(m_addressables->LoadedCount(), 0u);

    // Freed: the next load makes the asset afresh.
    AssetHandle<Crate> again = m_addressables->LoadAssetAsync<Crate>(CRATE);
    // Blocking runs the loader without a frame step, taking m_loads from 1 to 2.
    EXPECT_EQ(again.WaitForCompletion()->model, "box");
    EXPECT_EQ(m_loads, 2);
}

TEST_F(AddressablesTest, ReleasingACopyOfAnAlreadyReleasedHandleDoesNotTakeAnotherCallersReference) {
    AssetHandle<Crate> first = m_addressables->LoadAssetAsync<Crate>(CRATE);
    // This copy belongs to the first load, which is freed when first takes the count from 1 to 0.
    // The fresh load starts again at 1; if the stale release were matched by id alone, it would
    // drop that to 0 and invalidate fresh.
    AssetHandle<Crate> stale = first;
    m_addressables->Release(first);
    AssetHandle<Crate> fresh = m_addressables->LoadAssetAsync<Crate>(CRATE);
    m_addressables->Release(stale);
    EXPECT_EQ(m_addressables->ReferenceCount(CRATE), 1);
    EXPECT_TRUE(fresh.IsValid());
}

TEST_F(AddressablesTest, EveryAwaiterOfOneLoadResumesWithTheSameAsset) {
    // The handle is passed by value so that the coroutine keeps its own copy while suspended.
    const auto await = [](AssetHandle<Crate> handle) -> Task<std::shared_ptr<Crate>> {
        co_return co_await handle.GetTask();
    };
    AssetHandle<Crate> handle = m_addressables->LoadAssetAsync<Crate>(CRATE);
    Task<std::shared_ptr<Crate>> first = await(handle);
    Task<std::shared_ptr<Crate>> second = await(handle);
    EXPECT_FALSE(first.IsCompleted());

    m_world.StepFrames(1);
    ASSERT_TRUE(first.IsCompletedSuccessfully());
    ASSERT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_NE(first.Result(), nullptr);
    EXPECT_EQ(first.Result(), second.Result());
    EXPECT_EQ(m_loads, 1);

    // Done already: no wait.
    EXPECT_TRUE(handle.GetTask().IsCompletedSuccessfully());
}

TEST_F(AddressablesTest, ABlockingWaitLoadsAtOnceAndTheQueuedLoadDoesNotRunAgain) {
    AssetHandle<Crate> handle = m_addressables->LoadAssetAsync<Crate>(CRATE);
    ASSERT_NE(handle.WaitForCompletion(), nullptr);
    EXPECT_TRUE(handle.IsDone());
    // The queued load is still due after the blocking wait; stepping frames gives it the chance to
    // run, and the count must stay at 1.
    m_world.StepFrames(2);
    EXPECT_EQ(m_loads, 1);
}

TEST_F(AddressablesTest, ReleasingALoadBeforeItIsDoneCancelsItsAwaitersAndSkipsTheLoad) {
    AssetHandle<Crate> handle = m_addressables->LoadAssetAsync<Crate>(CRATE);
    // The task has to be taken before the release, which invalidates the handle. It is cancelled
    // during the release itself, before any frame runs.
    Task<std::shared_ptr<Crate>> waiting = handle.GetTask();
    m_addressables->Release(handle);
    EXPECT_TRUE(waiting.IsCanceled());
    m_world.StepFrames(1);
    EXPECT_EQ(m_loads, 0);
}

// One way to fail: name becomes the test's suffix, id is what gets loaded, and logged is text the
// error must contain.
struct FailureCase {
    const char* name;
    const char* id;
    const char* logged;
};

class AddressablesFailureTest : public AddressablesTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(AddressablesFailureTest, AFailedLoadIsLoggedAndKeptFailedForEveryCaller) {
    const FailureCase& failure = GetParam();
    AssetHandle<Crate> first = m_addressables->LoadAssetAsync<Crate>(AssetReference{failure.id});
    Task<std::shared_ptr<Crate>> waiting = first.GetTask();
    m_world.StepFrames(1);

    // Failure does not surface as an exception: the awaiting task completes normally with null, so
    // callers have to test the result.
    ASSERT_TRUE(waiting.IsCompletedSuccessfully());
    EXPECT_EQ(waiting.Result(), nullptr);
    EXPECT_EQ(first.Status(), AssetLoadStatus::Failed);
    EXPECT_TRUE(m_world.Logs().Contains(LogLevel::Error, failure.logged)) << failure.name;
    EXPECT_EQ(m_world.Logs().Count(LogLevel::Error), 1);

    // The first handle is still held, so this call joins the failed load and is done at once, with
    // no frame step.
    AssetHandle<Crate> second = m_addressables->LoadAssetAsync<Crate>(AssetReference{failure.id});
    EXPECT_TRUE(second.IsDone());
    EXPECT_EQ(second.Status(), AssetLoadStatus::Failed);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, AddressablesFailureTest,
    ::testing::Values(FailureCase{"Unknown", "Missing", "Addressables: no asset \"Missing\" in the catalog"},
                      FailureCase{"NoId", "", "Addressables: an asset reference without an id cannot be loaded"},
                      FailureCase{"Null", "Broken", "Addressables: the asset \"Broken\" could not be loaded"},
                      FailureCase{"Throws", "Throwing", "Addressables: loading the asset \"Throwing\" failed: disk"}),
    [](const ::testing::TestParamInfo<FailureCase>& param) { return std::string(param.param.name); });

TEST_F(AddressablesTest, AnAssetReadAsAnotherTypeIsNullAndLogged) {
    // The load itself succeeds because the id exists; the type is checked only when the result is
    // read. The same handle converted to Crate therefore still yields the asset.
    AssetHandle<Spawner> handle = m_addressables->LoadAssetAsync<Spawner>(CRATE);
    EXPECT_EQ(handle.WaitForCompletion(), nullptr);
    EXPECT_EQ(handle.Status(), AssetLoadStatus::Succeeded);
    EXPECT_TRUE(m_world.Logs().Contains(LogLevel::Error, "the asset \"Crate\" is not of the requested kind"));
    EXPECT_NE(handle.Convert<Crate>().Result(), nullptr);
    EXPECT_NE(handle.Convert<void>().Result(), nullptr);
}

TEST(AssetCatalogTest, RefusesEmptyAndRepeatedIds) {
    engine::testing::LogCapture logs;
    AssetCatalog catalog;
    const auto make = [] { return std::make_shared<Crate>(); };
    EXPECT_TRUE(catalog.Register<Crate>("Crate", make));
    EXPECT_FALSE(catalog.Register<Crate>("Crate", make));
    EXPECT_FALSE(catalog.Register<Crate>("", make));
    // A null loader is refused like an empty or repeated id, each with one error, which makes
    // three.
    EXPECT_FALSE(catalog.Register<Crate>("NoLoader", nullptr));
    EXPECT_EQ(logs.Count(LogLevel::Error), 3);
    EXPECT_TRUE(catalog.Contains("Crate"));
    EXPECT_FALSE(catalog.Contains("NoLoader"));
}

class SettingsAssetTest : public ::testing::Test {
protected:
    // The process id keeps test processes running at the same time out of each other's folder.
    SettingsAssetTest()
        : m_root(std::filesystem::temp_directory_path() / ("grvn-settings-asset-" + std::to_string(getpid()))) {
        std::filesystem::create_directories(m_root / "Spawner");
        // The temporary stream closes at the end of the statement, so the file is complete before
        // anything reads it. The unknown key "extra" must not make the read fail.
        std::ofstream(m_root / "Spawner" / "Settings.json") << R"({"Name": "street", "count": 4, "extra": true})";
        std::ofstream(m_root / "Spawner" / "Bad.json") << R"({"name": "street", "count": "four"})";
        m_catalog.RegisterSettingsAsset<SpawnerSettings>("Good", engine::assets::Resources(m_root), "Spawner/Settings");
        m_catalog.RegisterSettingsAsset<SpawnerSettings>("Bad", engine::assets::Resources(m_root), "Spawner/Bad");
        m_catalog.RegisterSettingsAsset<SpawnerSettings>("Missing", engine::assets::Resources(m_root), "Spawner/None");
    }
    ~SettingsAssetTest() override { std::filesystem::remove_all(m_root); }

    // Runs the entry's loader directly, with no queue or handle. The cast is unchecked, so id must
    // be one registered for SpawnerSettings; an id not in the catalog gives null.
    std::shared_ptr<SpawnerSettings> Load(const char* id) {
        const auto entry = m_catalog.Find(id);
        return entry ? std::static_pointer_cast<SpawnerSettings>(entry->load()) : nullptr;
    }

    // Declared first so that it also captures errors logged while the constructor registers the
    // assets.
    engine::testing::LogCapture m_logs;
    std::filesystem::path m_root;
    AssetCatalog m_catalog;
};

TEST_F(SettingsAssetTest, ReadsTheRecordFromItsPackagedJson) {
    const auto settings = Load("Good");
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->name, "street");
    EXPECT_EQ(settings->count, 4);
    // "Bad" and "Missing" are registered by now too, so zero errors shows that their files are not
    // examined until they are loaded.
    EXPECT_EQ(m_logs.Count(LogLevel::Error), 0);
}

TEST_F(SettingsAssetTest, MissingOrUnfittingDataFailsWithAnError) {
    EXPECT_EQ(Load("Bad"), nullptr);
    // The message ends with the field that did not fit: count holds the text "four" where an
    // integer is needed.
    EXPECT_TRUE(m_logs.Contains(LogLevel::Error, "the settings asset \"Spawner/Bad\" could not be read: count"));
    EXPECT_EQ(Load("Missing"), nullptr);
    EXPECT_TRUE(m_logs.Contains(LogLevel::Error, "the settings asset \"Spawner/None\" was not found"));
}

}  // namespace
