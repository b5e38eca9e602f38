/*
 * Mixes two camera poses part by part; t is not clamped, and 60 to 40 degrees at t = 0.25 gives
 * 55.
 */
#include "engine/cameras/CameraPose.h"

namespace engine::cameras {

CameraPose CameraPose::Lerp(const CameraPose& from, const CameraPose& to, float t) {
    CameraPose pose;
    pose.position = glm::mix(from.position, to.position, t);
    pose.rotation = glm::slerp(from.rotation, to.rotation, t);
    pose.fieldOfView = from.fieldOfView + (to.fieldOfView - from.fieldOfView) * t;
    return pose;
}

}  // namespace engine::cameras
