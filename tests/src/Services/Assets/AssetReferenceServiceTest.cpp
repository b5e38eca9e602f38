/*
 * Tests a service that keeps one load per asset reference on top of the addressables layer. The
 * fixture registers two assets whose factories run in the test: one counts its loads, and the
 * other fails until a flag is set. Tests start loads, step the simulated world by a frame to let
 * them finish, and compare the service's kept entries with the reference counts beneath. A kept
 * result, even a failed one, is reused until its reference is unloaded or the service is disposed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Services/Assets/AssetReferenceService.h"
#include "Utils/Logger/GRVNLogger.h"
#include "engine/assets/Addressables.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/async/Task.h"
#include "engine/testing/World.h"

namespace {

using engine::LogLevel;
using engine::Task;
using engine::assets::Addressables;
using engine::assets::AssetCatalog;
using engine::assets::AssetReference;
using GRVN::Services::Assets::AssetReferenceService;

// Carries a name so that a test can tell the factory's own object came back.
struct PoliceTemplate {
    std::string name;
};
// A second, unrelated type, which also serves to request the police asset as the wrong kind.
struct CrateTemplate {};

const AssetReference POLICE{"Police"};
const AssetReference FLAKY{"Flaky"};

class AssetReferenceServiceTest : public ::testing::Test {
protected:
    AssetReferenceServiceTest() {
        auto catalog = std::make_shared<AssetCatalog>();
        // The factory captures the fixture, so the counter shows how often the asset was really
        // built, as opposed to requested.
        catalog->Register<PoliceTemplate>(POLICE.id, [this] {
            ++m_policeLoads;
            return std::make_shared<PoliceTemplate>(PoliceTemplate{"police"});
        });
        // Fails until told otherwise.
        catalog->Register<CrateTemplate>(FLAKY.id, [this] {
            // A null pointer from the factory is how a failed load is simulated.
            return m_flakyWorks ? std::make_shared<CrateTemplate>() : std::shared_ptr<CrateTemplate>();
        });
        m_addressables = std::make_shared<Addressables>(catalog, m_world.App().GetScheduler().MainThread());
        m_service = std::make_unique<AssetReferenceService>(m_addressables);
        m_service->Initialize();
    }

    Task<std::shared_ptr<PoliceTemplate>> LoadPolice() {
        return m_service->LoadAssetReferenceTask<PoliceTemplate>(POLICE);
    }

    // Declared before the addressables and the service so that it outlives them, since they run on
    // its scheduler.
    engine::testing::World m_world;
    std::shared_ptr<Addressables> m_addressables;
    std::unique_ptr<AssetReferenceService> m_service;
    int m_policeLoads = 0;
    bool m_flakyWorks = false;
};

TEST_F(AssetReferenceServiceTest, LoadsOfOneReferenceInOneFrameShareOneHandle) {
    Task<std::shared_ptr<PoliceTemplate>> first = LoadPolice();
    Task<std::shared_ptr<PoliceTemplate>> second = LoadPolice();
    EXPECT_FALSE(first.IsCompleted());
    // Two requests are outstanding, yet the count is 1, because the second joined the first one's
    // handle.
    EXPECT_EQ(m_addressables->ReferenceCount(POLICE), 1);

    m_world.StepFrames(1);
    ASSERT_TRUE(first.IsCompletedSuccessfully());
    ASSERT_TRUE(second.IsCompletedSuccessfully());
    ASSERT_NE(first.Result(), nullptr);
    EXPECT_EQ(first.Result()->name, "police");
    EXPECT_EQ(first.Result(), second.Result());
    EXPECT_EQ(m_policeLoads, 1);

    // Kept: a later load resolves at once from the same handle.
    Task<std::shared_ptr<PoliceTemplate>> later = LoadPolice();
    // No frame is stepped after this request, so it must be complete as soon as it is returned.
    ASSERT_TRUE(later.IsCompletedSuccessfully());
    EXPECT_EQ(later.Result(), first.Result());
    EXPECT_EQ(m_service->KeptReferenceCount(), 1u);
}

TEST_F(AssetReferenceServiceTest, UnloadingReleasesTheHandleAndTheNextLoadStartsAfresh) {
    // With no load pending, the blocking form finishes the load itself, without a frame step.
    EXPECT_NE(m_service->LoadAssetReferenceTaskSync<PoliceTemplate>(POLICE), nullptr);
    m_service->UnloadAssetReference(POLICE);
    EXPECT_EQ(m_addressables->ReferenceCount(POLICE), 0);
    EXPECT_EQ(m_service->KeptReferenceCount(), 0u);

    // Unloading a second time, or unloading a reference that was not loaded, must do nothing and
    // log no error.
    m_service->UnloadAssetReference(POLICE);
    m_service->UnloadAssetReference(AssetReference{"NeverLoaded"});
    EXPECT_EQ(m_world.Logs().Count(LogLevel::Error), 0);

    EXPECT_NE(m_service->LoadAssetReferenceTaskSync<PoliceTemplate>(POLICE), nullptr);
    // The second build proves that unloading dropped the kept asset.
    EXPECT_EQ(m_policeLoads, 2);
}

TEST_F(AssetReferenceServiceTest, UnloadingANullReferenceIsAnError) {
    m_service->UnloadAssetReference(AssetReference{});
    // The error is looked for only in builds that have logging compiled in.
    if constexpr (GRVNLogger::LogsEnabled()) {
        EXPECT_TRUE(m_world.Logs().Contains(
            LogLevel::Error, "[AssetReferenceService] UnloadAssetReference: trying to unload a null asset reference"));
    }
}

TEST_F(AssetReferenceServiceTest, AFailedLoadGivesNullUntilItsReferenceIsUnloaded) {
    EXPECT_EQ(m_service->LoadAssetReferenceTaskSync<CrateTemplate>(FLAKY), nullptr);
    // The factory would succeed from here on, but the kept failure is still returned until the
    // reference is unloaded.
    m_flakyWorks = true;
    Task<std::shared_ptr<CrateTemplate>> cached = m_service->LoadAssetReferenceTask<CrateTemplate>(FLAKY);
    ASSERT_TRUE(cached.IsCompletedSuccessfully());
    EXPECT_EQ(cached.Result(), nullptr);

    m_service->UnloadAssetReference(FLAKY);
    EXPECT_NE(m_service->LoadAssetReferenceTaskSync<CrateTemplate>(FLAKY), nullptr);
}

TEST_F(AssetReferenceServiceTest, AnAssetOfAnotherKindGivesNullWithAnError) {
    Task<std::shared_ptr<CrateTemplate>> wrong = m_service->LoadAssetReferenceTask<CrateTemplate>(POLICE);
    m_world.StepFrames(1);
    // A type mismatch is not a failed task: it completes successfully with a null result, so
    // callers have to test the pointer.
    ASSERT_TRUE(wrong.IsCompletedSuccessfully());
    EXPECT_EQ(wrong.Result(), nullptr);
    if constexpr (GRVNLogger::LogsEnabled()) {
        EXPECT_TRUE(m_world.Logs().Contains(LogLevel::Error, "the asset \"Police\" is not of the requested kind"));
    }
    // The load itself is fine for callers asking the right kind.
    EXPECT_NE(m_service->LoadAssetReferenceTaskSync<PoliceTemplate>(POLICE), nullptr);
}

TEST_F(AssetReferenceServiceTest, TheBlockingFormGivesNullForALoadStillUnderWay) {
    Task<std::shared_ptr<PoliceTemplate>> pending = LoadPolice();
    // The blocking form neither waits for a load already started nor begins a second one; it
    // returns null until a frame has completed the first.
    EXPECT_EQ(m_service->LoadAssetReferenceTaskSync<PoliceTemplate>(POLICE), nullptr);
    m_world.StepFrames(1);
    EXPECT_NE(m_service->LoadAssetReferenceTaskSync<PoliceTemplate>(POLICE), nullptr);
    // Looking the asset up by its id text reaches the same load, so the build count below stays at
    // 1.
    EXPECT_NE(m_service->GetAssetSync<PoliceTemplate>("Police"), nullptr);
    EXPECT_EQ(m_policeLoads, 1);
}

TEST_F(AssetReferenceServiceTest, UnloadingDuringALoadCancelsItsCallersQuietly) {
    Task<std::shared_ptr<PoliceTemplate>> pending = LoadPolice();
    m_service->UnloadAssetReference(POLICE);
    // The cancellation is visible at once, before the frame in which the factory would have run.
    EXPECT_TRUE(pending.IsCanceled());
    m_world.StepFrames(1);
    EXPECT_EQ(m_policeLoads, 0);
    EXPECT_EQ(m_world.Logs().Count(LogLevel::Error) + m_world.Logs().Count(LogLevel::Exception), 0);
}

TEST_F(AssetReferenceServiceTest, DisposalReleasesEveryKeptLoad) {
    EXPECT_NE(m_service->LoadAssetReferenceTaskSync<PoliceTemplate>(POLICE), nullptr);
    EXPECT_EQ(m_service->LoadAssetReferenceTaskSync<CrateTemplate>(FLAKY), nullptr);
    // The failed load still holds a handle, so it counts as loaded and disposal has to release it
    // too.
    EXPECT_EQ(m_addressables->LoadedCount(), 2u);
    m_service->Dispose();
    EXPECT_EQ(m_addressables->LoadedCount(), 0u);
    EXPECT_EQ(m_service->KeptReferenceCount(), 0u);
}

}  // namespace
