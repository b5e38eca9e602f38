#pragma once

#include <memory>

namespace engine::animation {
class Animation;
class AnimationClip;
}  // namespace engine::animation

namespace GRVN::Utils {

// Playing one clip on a clip-playback component from game code.
class AnimationExtensions {
public:
    // Stops the component, makes the clip its default (adding it when the component lacks it),
    // turns automatic play on and plays it; a speed that is not approximately 1 is set on the
    // clip's state. False, with nothing changed, without a clip.
    static bool SetAndAutoPlay(engine::animation::Animation& animation,
                               const std::shared_ptr<engine::animation::AnimationClip>& clip, float speed);

    // Plays the clip from time 0 at speed 1, adding it when the component lacks it. Every clip
    // of ours plays on this component, so there is no kind of clip to refuse.
    static void ForcePlayFromStart(engine::animation::Animation& animation,
                                   const std::shared_ptr<engine::animation::AnimationClip>& clip);
};

}  // namespace GRVN::Utils
