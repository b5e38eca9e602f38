#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/audio/AudioSourceRequest.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"

namespace engine::audio {

// A sound played at its object. There is no sound device yet, in a window or headless: the
// source keeps its settings and records what it was asked (the last MAX_RECORDED_REQUESTS
// requests), so tests can read what would have been heard. Every request is recorded, even
// one a disabled source ignores.
// IsPlaying is true from Play until Stop, or until the source stops being enabled and active;
// with no device there is no clip length, so a clip that does not loop does not end by
// itself. One-shots sound beside the clip and never change IsPlaying.
class AudioSource : public Behaviour {
public:
    static constexpr std::size_t MAX_RECORDED_REQUESTS = 64;

    const std::string& ClipId() const { return m_clipId; }
    void SetClipId(std::string clipId) { m_clipId = std::move(clipId); }
    // 0 to 1; values outside are clamped.
    float Volume() const { return m_volume; }
    void SetVolume(float volume);
    // 1 plays at the clip's own speed and pitch; a negative pitch plays backwards.
    float Pitch() const { return m_pitch; }
    void SetPitch(float pitch) { m_pitch = pitch; }
    bool Loop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }

    // Plays the clip from its start, restarting it when it already plays. Ignored (though
    // recorded) while the source is not enabled and active.
    void Play();
    // Plays another clip once over whatever plays, at the volume times `volumeScale`.
    void PlayOneShot(const std::string& clipId, float volumeScale = 1.0f);
    void Stop();
    bool IsPlaying() const { return m_playing; }

    const std::vector<AudioSourceRequest>& Requests() const { return m_requests; }
    void ClearRequests() { m_requests.clear(); }

protected:
    void OnDisable() override;

private:
    void Record(AudioSourceRequestKind kind, const std::string& clipId, float volume);

    std::string m_clipId;
    float m_volume = 1.0f;
    float m_pitch = 1.0f;
    bool m_loop = false;
    bool m_playing = false;
    std::vector<AudioSourceRequest> m_requests;
};

}  // namespace engine::audio
