/*
 * Checks the playback time of particle systems and the record they keep of what was asked of them.
 * A simulator tied to the world's application advances its systems each frame by scaled time, so
 * the tests step frames and compare the time reached. A system joins the simulator through
 * Construct, leaves it when disabled and joins again when enabled. Play, Stop and Clear take
 * effect at once and are recorded with their frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSimulator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing/World.h"

namespace {

using engine::render::ParticleSimulator;
using engine::render::ParticleSystem;
using engine::render::ParticleSystemRequestKind;

// Leaves out the frame numbers, so a whole sequence of requests can be compared in one expression.
std::vector<ParticleSystemRequestKind> Kinds(const ParticleSystem& system) {
    std::vector<ParticleSystemRequestKind> kinds;
    for (const auto& request : system.Requests()) {
        kinds.push_back(request.kind);
    }
    return kinds;
}

// Frames of 0.1 s, so durations read as whole frames; the first frame, whose delta is 0,
// has run.
class ParticleSystemTest : public ::testing::Test {
protected:
    ParticleSystemTest() { world.StepFrames(); }

    engine::Ref<ParticleSystem> AddSystem(float duration, bool loop) {
        auto object = world.CreateGameObject("effect");
        auto system = object->AddComponent<ParticleSystem>();
        system->SetPlayOnAwake(false);
        system->SetDuration(duration);
        system->SetLoop(loop);
        system->Construct(simulator);
        return system;
    }

    // Must stay above simulator: members are initialized in the order they are declared, and the
    // simulator's initializer uses world.App(). In reverse, the simulator's pointer is released
    // before the world goes.
    engine::testing::World world{0.1};
    std::shared_ptr<ParticleSimulator> simulator = std::make_shared<ParticleSimulator>(world.App());
};

TEST_F(ParticleSystemTest, OneCycleEndsAfterItsDurationOnScaledTime) {
    auto system = AddSystem(0.5f, false);
    // PlayOnAwake was turned off right after adding it, before its first advance.
    world.StepFrames();
    EXPECT_FALSE(system->IsPlaying());
    EXPECT_TRUE(system->Requests().empty());
    system->Play();
    // Four frames reach 0.4 s of the 0.5 s cycle; the fifth completes it and playback ends by
    // itself.
    world.StepFrames(4);
    EXPECT_TRUE(system->IsPlaying());
    EXPECT_NEAR(system->Time(), 0.4f, 1e-4f);
    world.StepFrames();
    EXPECT_FALSE(system->IsPlaying());

    // At half speed the same cycle takes twice the frames; paused time holds it.
    system->Play();
    world.App().GetTime().SetTimeScale(0.5f);
    // Each frame now adds 0.05 s, so nine make 0.45 s. The twenty frames at scale 0 add nothing,
    // and the one after them reaches 0.5 s.
    world.StepFrames(9);
    EXPECT_TRUE(system->IsPlaying());
    world.App().GetTime().SetTimeScale(0.0f);
    world.StepFrames(20);
    EXPECT_TRUE(system->IsPlaying());
    world.App().GetTime().SetTimeScale(0.5f);
    world.StepFrames();
    EXPECT_FALSE(system->IsPlaying());
}

TEST_F(ParticleSystemTest, LoopingPlaysOnAndWrapsItsTime) {
    auto system = AddSystem(0.5f, true);
    system->Play();
    world.StepFrames(7);
    EXPECT_TRUE(system->IsPlaying());
    // Seven frames make 0.7 s, and taking off one full cycle of 0.5 s leaves 0.2 s.
    EXPECT_NEAR(system->Time(), 0.2f, 1e-4f);
}

TEST_F(ParticleSystemTest, RecordsWhatItWasAskedAndStopRewinds) {
    auto system = AddSystem(1.0f, true);
    system->Play();
    world.StepFrames(3);
    // Playing already: goes on from where it is.
    system->Play();
    EXPECT_NEAR(system->Time(), 0.3f, 1e-4f);
    system->Clear();
    EXPECT_TRUE(system->IsPlaying());
    system->Stop();
    EXPECT_FALSE(system->IsPlaying());
    EXPECT_EQ(system->Time(), 0.0f);
    system->Play();
    // Stopping with true is recorded as a single StopAndClear, not as a Stop followed by a Clear.
    system->Stop(true);

    using Kind = ParticleSystemRequestKind;
    EXPECT_EQ(Kinds(*system),
              (std::vector<Kind>{Kind::Play, Kind::Play, Kind::Clear, Kind::Stop, Kind::Play, Kind::StopAndClear}));
    // Three frames ran between the first Play and everything after it, so the first and last
    // requests lie exactly three frames apart.
    EXPECT_EQ(system->Requests().front().frame + 3, system->Requests().back().frame);

    // Five requests more than the record can hold: its size must stay at the maximum, so a
    // long-lived effect cannot make it grow without end.
    for (std::size_t i = 0; i < ParticleSystem::MAX_RECORDED_REQUESTS + 5; ++i) {
        system->Clear();
    }
    EXPECT_EQ(system->Requests().size(), ParticleSystem::MAX_RECORDED_REQUESTS);
}

TEST_F(ParticleSystemTest, PlayOnAwakePlaysOnEachEnableAndDisablingStops) {
    auto object = world.CreateGameObject("muzzle flash");
    auto system = object->AddComponent<ParticleSystem>();
    system->Construct(simulator);
    system->SetLoop(false);
    // Construct alone does not start playback. The automatic play waits for the next advance,
    // which leaves time to change settings such as the loop flag in between.
    EXPECT_FALSE(system->IsPlaying());
    world.StepFrames();
    EXPECT_TRUE(system->IsPlaying());
    EXPECT_EQ(Kinds(*system), std::vector{ParticleSystemRequestKind::Play});

    // Disabling stops playback and takes the system off the simulator's list at once, without
    // waiting for a frame.
    object->SetActive(false);
    EXPECT_FALSE(system->IsPlaying());
    EXPECT_EQ(simulator->SystemCount(), 0u);
    object->SetActive(true);
    world.StepFrames();
    EXPECT_TRUE(system->IsPlaying());
    // Two requests in all, one for each start: the stop caused by disabling is not recorded.
    EXPECT_EQ(system->Requests().size(), 2u);
    EXPECT_EQ(simulator->SystemCount(), 1u);
}

TEST_F(ParticleSystemTest, KeepsItsEmissionSettings) {
    auto system = AddSystem(1.0f, true);
    EXPECT_EQ(system->VelocityMode(), engine::render::ParticleVelocityMode::Local);
    system->SetVelocityMode(engine::render::ParticleVelocityMode::World);
    system->SetStartSpeed(12.0f);
    system->SetDuration(-1.0f);
    EXPECT_EQ(system->VelocityMode(), engine::render::ParticleVelocityMode::World);
    EXPECT_EQ(system->StartSpeed(), 12.0f);
    // The negative duration was raised to 0 instead of being stored as given.
    EXPECT_EQ(system->Duration(), 0.0f);
}

}  // namespace
