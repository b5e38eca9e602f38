/*
 * Answers controller requests from a map keyed by the path text, loading on the first request for
 * a path.
 */
#include "engine/animation/AnimatorControllerLibrary.h"

#include <utility>

#include "engine/animation/AnimatorController.h"
#include "engine/assets/Resources.h"

namespace engine::animation {

AnimatorControllerLibrary::AnimatorControllerLibrary(std::shared_ptr<const assets::Resources> resources)
    : m_resources(std::move(resources)) {}

std::shared_ptr<const AnimatorController> AnimatorControllerLibrary::Get(std::string_view path) {
    if (const auto found = m_controllers.find(path); found != m_controllers.end()) {
        return found->second;
    }
    std::shared_ptr<const AnimatorController> controller = AnimatorController::Load(*m_resources, path);
    // Null is stored as well, so a failed path is found above and not loaded again.
    m_controllers.emplace(std::string(path), controller);
    return controller;
}

}  // namespace engine::animation
