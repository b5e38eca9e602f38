#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <string_view>

namespace engine::input {

// Finds where on the screen a named element is, for scripted touches.
class IScreenPointLocator {
public:
    virtual ~IScreenPointLocator() = default;
    // The screen point at the centre of the active element with that object name, or nothing.
    virtual std::optional<glm::vec2> ScreenPointOf(std::string_view objectName) = 0;
};

}  // namespace engine::input
