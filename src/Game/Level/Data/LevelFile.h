#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <string>
#include <tuple>
#include <vector>

#include "engine/json/Field.h"
#include "engine/json/GlmJson.h"

namespace GRVN::Game::Level::Data {

// A solid box of a level: ground, a building, a prop. `size` holds full lengths; `yaw` turns it
// about the up axis in degrees.
struct LevelBox {
    std::string name;
    glm::vec3 position{0.0f};
    glm::vec3 size{1.0f};
    float yaw = 0.0f;

    static constexpr auto Fields() {
        return std::tuple{engine::json::Field{"name", &LevelBox::name},
                          engine::json::Field{"position", &LevelBox::position},
                          engine::json::Field{"size", &LevelBox::size}, engine::json::Field{"yaw", &LevelBox::yaw}};
    }
};

// One named child of the level's root ("Road", "Buildings", ...); its boxes lie on its layer.
struct LevelGroup {
    std::string name;
    int32_t layer = 0;
    std::vector<LevelBox> boxes;

    static constexpr auto Fields() {
        return std::tuple{engine::json::Field{"name", &LevelGroup::name},
                          engine::json::Field{"layer", &LevelGroup::layer},
                          engine::json::Field{"boxes", &LevelGroup::boxes}};
    }
};

// A level file of content/levels: the root's name and its named children.
struct LevelFile {
    std::string name;
    std::vector<LevelGroup> children;

    static constexpr auto Fields() {
        return std::tuple{engine::json::Field{"name", &LevelFile::name},
                          engine::json::Field{"children", &LevelFile::children}};
    }
};

}  // namespace GRVN::Game::Level::Data
