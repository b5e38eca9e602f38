/*
 * Turns sound calls into entries of a bounded request log and, apart from it, tracks a playing
 * flag that Play and Stop set and that losing the enabled state clears.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine::audio {

void AudioSource::SetVolume(float volume) {
    m_volume = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::Play() {
    Record(AudioSourceRequestKind::Play, m_clipId, m_volume);
    m_playing = IsActiveAndEnabled();
}

void AudioSource::PlayOneShot(const std::string& clipId, float volumeScale) {
    Record(AudioSourceRequestKind::PlayOneShot, clipId, m_volume * volumeScale);
}

void AudioSource::Stop() {
    Record(AudioSourceRequestKind::Stop, m_clipId, m_volume);
    m_playing = false;
}

void AudioSource::OnDisable() {
    m_playing = false;
}

void AudioSource::Record(AudioSourceRequestKind kind, const std::string& clipId, float volume) {
    // At 64 entries the oldest goes first, so the 65th request leaves the 2nd to the 65th in
    // order.
    if (m_requests.size() >= MAX_RECORDED_REQUESTS) {
        m_requests.erase(m_requests.begin());
    }
    m_requests.push_back({kind, clipId, volume, m_pitch, GetTime().FrameCount()});
}

}  // namespace engine::audio
