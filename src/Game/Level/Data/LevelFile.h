#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <string>
#include <tuple>
#include <vector>

#include "engine/json/Field.h"
#include "engine/json/GlmJson.h"

namespace GRVN::Game::Level::Data {

// A solid box of a level: ground, a building, a prop, a wall; or, among a group's dead zones, a
// trigger volume. `size` holds full lengths; `yaw` turns it about the up axis in degrees.
// `mesh` names the model a window draws in its place (empty: the plain box; letters, digits,
// "_" and "-" only); the box stays its collision and its bounds either way.
struct LevelBox {
    std::string name;
    glm::vec3 position{0.0f};
    glm::vec3 size{1.0f};
    float yaw = 0.0f;
    std::string mesh;

    static constexpr auto Fields() {
        return std::tuple{engine::json::Field{"name", &LevelBox::name},
                          engine::json::Field{"position", &LevelBox::position},
                          engine::json::Field{"size", &LevelBox::size}, engine::json::Field{"yaw", &LevelBox::yaw},
                          engine::json::Field{"mesh", &LevelBox::mesh}};
    }
};

// A waypoint's link to a waypoint of another walking path (or of its own), to which a walker
// may switch there: the path by its name in the level and the waypoint by its index on it.
struct LevelWaypointLink {
    std::string path;
    int32_t waypoint = 0;

    static constexpr auto Fields() {
        return std::tuple{engine::json::Field{"path", &LevelWaypointLink::path},
                          engine::json::Field{"waypoint", &LevelWaypointLink::waypoint}};
    }
};

struct LevelWaypoint {
    glm::vec3 position{0.0f};
    std::vector<LevelWaypointLink> links;

    static constexpr auto Fields() {
        return std::tuple{engine::json::Field{"position", &LevelWaypoint::position},
                          engine::json::Field{"links", &LevelWaypoint::links}};
    }
};

// A walking path: its waypoints in walking order. Walkers step from the last back to the first,
// so a path is a loop.
struct LevelWalkableArea {
    std::string name;
    std::vector<LevelWaypoint> waypoints;

    static constexpr auto Fields() {
        return std::tuple{engine::json::Field{"name", &LevelWalkableArea::name},
                          engine::json::Field{"waypoints", &LevelWalkableArea::waypoints}};
    }
};

// A road vehicles follow: key points in driving order, closed when `loop` is set, with room
// for at most `maxVehicles` vehicles (0 or less: none), never more than its key points.
struct LevelVehiclePath {
    std::string name;
    bool loop = false;
    int32_t maxVehicles = 0;
    std::vector<glm::vec3> keyPoints;

    static constexpr auto Fields() {
        return std::tuple{engine::json::Field{"name", &LevelVehiclePath::name},
                          engine::json::Field{"loop", &LevelVehiclePath::loop},
                          engine::json::Field{"maxVehicles", &LevelVehiclePath::maxVehicles},
                          engine::json::Field{"keyPoints", &LevelVehiclePath::keyPoints}};
    }
};

// One named child of the level's root ("Road", "Buildings", "WalkablePaths", ...). Its boxes
// and dead zones lie on its layer; its walking paths and vehicle paths are built under it. The
// level reads the walking paths under "WalkablePaths" and "BriefCaseCarrierPaths" and the
// vehicle paths under "Vehicles".
struct LevelGroup {
    std::string name;
    int32_t layer = 0;
    std::vector<LevelBox> boxes;
    std::vector<LevelWalkableArea> walkableAreas;
    std::vector<LevelVehiclePath> vehiclePaths;
    std::vector<LevelBox> deadZones;

    static constexpr auto Fields() {
        return std::tuple{engine::json::Field{"name", &LevelGroup::name},
                          engine::json::Field{"layer", &LevelGroup::layer},
                          engine::json::Field{"boxes", &LevelGroup::boxes},
                          engine::json::Field{"walkableAreas", &LevelGroup::walkableAreas},
                          engine::json::Field{"vehiclePaths", &LevelGroup::vehiclePaths},
                          engine::json::Field{"deadZones", &LevelGroup::deadZones}};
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
