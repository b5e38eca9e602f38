/*
 * Drives an audio source in a test world and reads back the requests it recorded, each with the
 * clip, volume, pitch and frame in force at the call. The playing state is checked beside the
 * record, because a request can be recorded without anything playing.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/testing/World.h"

namespace {

using engine::audio::AudioSource;
using engine::audio::AudioSourceRequest;
using engine::audio::AudioSourceRequestKind;

TEST(AudioSourceTest, RecordsEachRequestWithTheSettingsItWouldSoundWith) {
    engine::testing::World world;
    auto object = world.CreateGameObject("gun");
    auto source = object->AddComponent<AudioSource>();
    source->SetClipId("shot");
    source->SetPitch(1.2f);
    source->SetVolume(1.5f);
    // Volume is capped at 1, so 1.5 reads back as 1.
    EXPECT_EQ(source->Volume(), 1.0f);
    source->SetVolume(0.5f);

    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    world.StepFrames(2);
    EXPECT_TRUE(source->IsPlaying());
    source->PlayOneShot("shell", 0.5f);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());

    // Frames are compared relative to the first request, which frees the test from the world's
    // starting frame.
    const int64_t first = source->Requests().front().frame;
    const std::vector<AudioSourceRequest> expected{
        {AudioSourceRequestKind::Play, "shot", 0.5f, 1.2f, first},
        {AudioSourceRequestKind::PlayOneShot, "shell", 0.25f, 1.2f, first + 2},
        {AudioSourceRequestKind::Stop, "shot", 0.5f, 1.2f, first + 2},
    };
    // The one-shot multiplies its scale into the source volume, 0.5 * 0.5 = 0.25, and names its
    // own clip; Stop reports the source's clip.
    EXPECT_EQ(source->Requests(), expected);
}

TEST(AudioSourceTest, OneShotsLeaveIsPlayingAloneAndADisabledSourceStaysSilent) {
    engine::testing::World world;
    auto object = world.CreateGameObject("door");
    auto source = object->AddComponent<AudioSource>();
    source->PlayOneShot("creak");
    EXPECT_FALSE(source->IsPlaying());

    source->Play();
    source->SetEnabled(false);
    EXPECT_FALSE(source->IsPlaying());
    // Asked while disabled: recorded, not played.
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Requests().size(), 3u);
    source->SetEnabled(true);
    // Enabling does not revive the earlier Play.
    EXPECT_FALSE(source->IsPlaying());

    for (std::size_t i = 0; i < AudioSource::MAX_RECORDED_REQUESTS + 1; ++i) {
        source->PlayOneShot("step");
    }
    // The cap holds although the loop alone exceeds it by one.
    EXPECT_EQ(source->Requests().size(), AudioSource::MAX_RECORDED_REQUESTS);
}

}  // namespace
