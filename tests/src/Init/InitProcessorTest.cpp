/*
 * Checks the start-up sequence: wait for the debug set-up, set the frame rate, ask for consent,
 * then start analytics and open the lobby. Initialize begins the sequence, which may go on over
 * later frames while it waits. The tests hold it at one step at a time, with a debug processor
 * that is not ready or terms not yet accepted, and read the active scene, the target frame rate
 * and the count of analytics starts. Ending the processor during a wait must end the sequence too.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Init/InitProcessor.h"
#include "Project/DebugProcessor.h"
#include "Services/Analytics/IAnalyticsService.h"
#include "Services/UserConsent/UserConsentService.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/testing/World.h"
#include "src/Support/ConsentModuleFixture.h"

namespace {

using GRVN::Init::InitProcessor;

// Ready only once told so.
class LateDebugProcessor final : public GRVN::Project::IDebugProcessor {
public:
    bool Initialized() const override { return ready; }
    bool ready = false;
};

// Notes the target frame rate at the moment the consent step logs its first line.
class FrameRateAtConsent final : public engine::ILogSink {
public:
    // Keeps a reference to the clock, so the sink must not be used after the world that owns it.
    explicit FrameRateAtConsent(const engine::Time& time) : m_time(time) {}
    void Write(const engine::LogEntry& entry) override {
        if (entry.text.find("[UserConsentInitialization] Initializing...") != std::string::npos) {
            frameRate = m_time.TargetFrameRate();
        }
    }
    // Neither -1, the rate before the sequence sets one, nor 60, so a value of -2 means that the
    // consent line was never seen.
    int32_t frameRate = -2;

private:
    const engine::Time& m_time;
};

// Counts the starts it is asked for.
class CountingAnalyticsService final : public GRVN::Services::Analytics::IAnalyticsService {
public:
    engine::Task<> Initialize() override {
        ++starts;
        co_return;
    }
    bool IsModuleInitialized() const { return starts > 0; }
    // A count and not a flag, since the service is asked whether it is initialised through the
    // same number.
    int32_t starts = 0;
};

// Wraps an object that the world owns for a constructor that takes shared_ptr. The deleter does
// nothing, as deleting here would free the object twice; the pointer therefore must not be used
// once the world is gone.
template <typename T>
std::shared_ptr<T> Unowned(T& object) {
    return std::shared_ptr<T>(&object, [](T*) {});
}

class InitProcessorTest : public ::testing::Test {
protected:
    InitProcessorTest() {
        // The lobby is an empty scene here, enough for the load to succeed and for its name to
        // become the active one.
        world.App().Scenes().RegisterScene("Lobby", [](engine::Scene&) {});
    }

    // Each call makes a new consent service, but the consent fixture, the analytics service and
    // the world are shared, so a test can look at them after the processor has run.
    std::shared_ptr<InitProcessor> Processor(std::shared_ptr<GRVN::Project::IDebugProcessor> debugProcessor) {
        return std::make_shared<InitProcessor>(
            std::move(debugProcessor),
            std::make_shared<GRVN::Services::UserConsent::UserConsentService>(consent.MakeModule()), analytics,
            Unowned(world.App().GetTime()), Unowned(world.App().Scenes()));
    }

    std::shared_ptr<InitProcessor> ReadyProcessor() {
        auto debugProcessor = std::make_shared<GRVN::Project::DebugProcessor>();
        // Without this call the processor would not count as ready, and the sequence would wait
        // for it.
        debugProcessor->Initialize();
        return Processor(debugProcessor);
    }

    // A start whose terms were accepted before: no popup to wait for.
    void AcceptTermsBefore() { consent.store->SetInt("TOS_AND_PP_1_ACCEPTED", 1); }

    std::string ActiveScene() { return world.App().Scenes().ActiveScene()->Name(); }

    engine::testing::World world;
    ConsentTesting::ConsentModuleFixture consent{world};
    std::shared_ptr<CountingAnalyticsService> analytics = std::make_shared<CountingAnalyticsService>();
};

TEST_F(InitProcessorTest, AnInitializedDebugSetUpMeansNoFrameIsWaited) {
    AcceptTermsBefore();
    auto debugProcessor = std::make_shared<GRVN::Project::DebugProcessor>();
    debugProcessor->Initialize();
    ASSERT_TRUE(debugProcessor->Initialized());
    auto sink = std::make_shared<FrameRateAtConsent>(world.App().GetTime());
    engine::Log::AddSink(sink);

    // The processor is a temporary and is freed at the end of this statement. That works only
    // because nothing is left to wait for; a sequence that still waits needs its processor kept in
    // a variable.
    Processor(debugProcessor)->Initialize();
    // The sink is taken out before the checks, so it does not stay registered with the log after
    // this test.
    engine::Log::RemoveSink(sink);
    // Outside a frame the load runs at once: the whole sequence ran inside Initialize.
    EXPECT_EQ(ActiveScene(), "Lobby");
    EXPECT_EQ(world.App().GetTime().TargetFrameRate(), 60);
#ifdef GRVN_DEVELOPMENT_BUILD
    EXPECT_EQ(sink->frameRate, 60) << "the frame rate is set before the consent step";
#endif
}

TEST_F(InitProcessorTest, WaitsFrameByFrameForTheDebugSetUp) {
    AcceptTermsBefore();
    auto debugProcessor = std::make_shared<LateDebugProcessor>();
    auto processor = Processor(debugProcessor);
    processor->Initialize();
    world.StepFrames(3);
    EXPECT_EQ(ActiveScene(), "TestScene");
    // Still -1: the frame rate is set after the wait, not before it.
    EXPECT_EQ(world.App().GetTime().TargetFrameRate(), -1);

    debugProcessor->ready = true;
    // One frame is enough, since the readiness is looked at again in every frame and the later
    // steps have nothing to wait for.
    world.StepFrames(1);
    EXPECT_EQ(ActiveScene(), "Lobby");
    EXPECT_EQ(world.App().GetTime().TargetFrameRate(), 60);
}

TEST_F(InitProcessorTest, ASequenceWhoseProcessorGoesWhileItWaitsEndsQuietly) {
    // Both rounds use the same world, which works because neither is allowed to change the scene
    // or the frame rate.
    for (const bool destroyed : {false, true}) {
        SCOPED_TRACE(destroyed ? "destroyed" : "disposed");
        auto debugProcessor = std::make_shared<LateDebugProcessor>();
        auto processor = Processor(debugProcessor);
        processor->Initialize();
        world.StepFrames(2);

        // Disposed as the "Init" scene's container does when the scene goes, or simply freed.
        if (destroyed) {
            processor.reset();
        } else {
            processor->Dispose();
        }
        // Becoming ready now would let a sequence that is still alive carry on.
        debugProcessor->ready = true;
        world.StepFrames(3);

        EXPECT_EQ(ActiveScene(), "TestScene");
        // This is the telling check. The terms are not accepted here, so even a living sequence
        // would stop at the popup and remain in TestScene, but it would have set the rate to 60
        // first.
        EXPECT_EQ(world.App().GetTime().TargetFrameRate(), -1);
        EXPECT_EQ(world.Logs().Count(engine::LogLevel::Error), 0);
    }
}

TEST_F(InitProcessorTest, AFirstStartWaitsOnInitForTheLegalTermsThenGoesToTheLobbyAndStartsAnalytics) {
    auto processor = ReadyProcessor();
    processor->Initialize();
    // Two seconds without an answer show that the wait has no short timeout after which the lobby
    // opens anyway.
    world.StepSeconds(2.0);
    EXPECT_EQ(ActiveScene(), "TestScene") << "the lobby waits for the answer";
    EXPECT_FALSE(analytics->IsModuleInitialized());
    ASSERT_TRUE(consent.LegalTermsPopup());

    consent.AcceptLegalTerms();
    world.StepFrames(1);
    EXPECT_EQ(ActiveScene(), "Lobby");
    EXPECT_TRUE(analytics->IsModuleInitialized());
    // The answer is stored under the same key that AcceptTermsBefore sets, so the next start finds
    // it and shows no popup.
    EXPECT_EQ(consent.store->GetInt("TOS_AND_PP_1_ACCEPTED"), 1);
}

TEST_F(InitProcessorTest, ALaterStartGoesStraightToTheLobby) {
    AcceptTermsBefore();
    auto processor = ReadyProcessor();
    processor->Initialize();
    world.StepFrames(1);
    EXPECT_EQ(ActiveScene(), "Lobby");
    EXPECT_FALSE(consent.LegalTermsPopup());
    EXPECT_TRUE(analytics->IsModuleInitialized());
}

TEST(InitProcessorConsentFailureTest, AFailedConsentStepIsLoggedAndStartUpGoesToTheLobbyWithoutAnalytics) {
    engine::testing::World world;
    world.App().Scenes().RegisterScene("Lobby", [](engine::Scene&) {});
    // Built without the fixture class, because that one creates its consent module with the
    // settings asset present.
    ConsentTesting::ConsentModuleFixture consent(world, /*withSettings=*/false);
    auto debugProcessor = std::make_shared<GRVN::Project::DebugProcessor>();
    debugProcessor->Initialize();
    auto analytics = std::make_shared<CountingAnalyticsService>();
    auto processor = std::make_shared<InitProcessor>(
        debugProcessor, std::make_shared<GRVN::Services::UserConsent::UserConsentService>(consent.MakeModule()),
        analytics, Unowned(world.App().GetTime()), Unowned(world.App().Scenes()));
    processor->Initialize();
    world.StepFrames(1);
    EXPECT_EQ(world.App().Scenes().ActiveScene()->Name(), "Lobby");
    // No consent was obtained, so analytics must stay off although start-up goes on.
    EXPECT_FALSE(analytics->IsModuleInitialized());
    const std::vector<std::string> errors = world.Logs().Lines(engine::LogLevel::Error);
    // The lines are read by index below, so the count has to be right first. The module reports
    // the missing asset, then the processor reports the failed step with the module's message
    // inside.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "User Consent: the settings asset \"User Consent/Settings\" is missing");
    EXPECT_NE(errors[1].find("[InitProcessor] InitializeServicesAsync: the consent step failed: User Consent: the "
                             "module has no settings asset"),
              std::string::npos)
        << errors[1];
}

}  // namespace
