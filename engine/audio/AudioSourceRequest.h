#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/EnumNames.h"

namespace engine::audio {

enum class AudioSourceRequestKind : int32_t { Play = 0, PlayOneShot = 1, Stop = 2 };

constexpr auto EnumEntries(AudioSourceRequestKind) {
    return std::array{EnumEntry{AudioSourceRequestKind::Play, "Play"},
                      EnumEntry{AudioSourceRequestKind::PlayOneShot, "PlayOneShot"},
                      EnumEntry{AudioSourceRequestKind::Stop, "Stop"}};
}

// One thing an audio source was asked to do, with the clip, volume and pitch it would have
// sounded with (for a one-shot, the volume times its scale) and the frame it was asked in.
struct AudioSourceRequest {
    AudioSourceRequestKind kind = AudioSourceRequestKind::Play;
    std::string clipId;
    float volume = 1.0f;
    float pitch = 1.0f;
    int64_t frame = 0;

    bool operator==(const AudioSourceRequest&) const = default;
};

}  // namespace engine::audio
