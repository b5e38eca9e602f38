/*
 * Reads a level's text by name, parses it into level data and lets it through only if the whole
 * level holds together. Read fetches the text and passes it to Parse, which first has the JSON
 * turned into structs and then runs CheckLevel over them. Each check returns nothing when content,
 * or a message with the place of the first fault, such as children[2].boxes[0]. Any failure is
 * logged through Refuse and gives an empty result, so a caller never receives part of a level.
 */
#include "Game/Level/LevelFileReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Utils/Logger/GRVNLogger.h"
#include "engine/assets/ContentDirectory.h"
#include "engine/json/Record.h"

namespace GRVN::Game::Level {

namespace {

constexpr float MIN_BOX_LENGTH = 1e-3f;
// Farther than this from the origin, or longer than this, is a mistake in the file: the physics
// and the navigation mesh lose their precision long before.
constexpr float MAX_EXTENT = 100000.0f;

void Refuse(std::string_view levelName, std::string_view reason) {
    GRVNLogger::LogError(fmt::format("[LevelFileReader] Level '{}' was refused: {}", levelName, reason));
}

// The limit counts in both directions and is itself allowed. A NaN fails every comparison, so it
// is refused here as well.
bool WithinExtent(const glm::vec3& v) {
    return std::abs(v.x) <= MAX_EXTENT && std::abs(v.y) <= MAX_EXTENT && std::abs(v.z) <= MAX_EXTENT;
}

// A mesh name becomes part of an asset's address, so it is kept to a plain name.
bool IsPlainName(std::string_view name) {
    // An empty name passes, as there is no character to object to; a box without a mesh relies on
    // that. The ranges are spelled out so that the locale has no say in what a letter is.
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

std::optional<std::string> CheckBoxes(const std::vector<Data::LevelBox>& boxes, const std::string& place) {
    for (std::size_t b = 0; b < boxes.size(); ++b) {
        const Data::LevelBox& box = boxes[b];
        if (!IsPlainName(box.mesh)) {
            return fmt::format("{}[{}].mesh: only letters, digits, '_' and '-' may name a mesh", place, b);
        }
        // Written as a negated "at least" rather than a "less than", so that a NaN length is
        // refused too. A length of zero or below fails, and so does a positive one under the
        // minimum, such as 0.0005.
        if (!(box.size.x >= MIN_BOX_LENGTH && box.size.y >= MIN_BOX_LENGTH && box.size.z >= MIN_BOX_LENGTH)) {
            return fmt::format("{}[{}].size: every length must be positive", place, b);
        }
        // Each length and each coordinate is held to the limit by itself; a box centred near the
        // edge may still reach beyond it.
        if (!WithinExtent(box.size) || !WithinExtent(box.position)) {
            return fmt::format("{}[{}]: position and size must lie within {}", place, b, MAX_EXTENT);
        }
    }
    return std::nullopt;
}

// Walking paths are linked by name, so the names are the level's own: present and unique.
std::optional<std::string> CollectPathNames(const Data::LevelFile& level,
                                            std::unordered_map<std::string, std::size_t>& waypointCounts) {
    for (std::size_t g = 0; g < level.children.size(); ++g) {
        const std::vector<Data::LevelWalkableArea>& areas = level.children[g].walkableAreas;
        for (std::size_t a = 0; a < areas.size(); ++a) {
            const std::string place = fmt::format("children[{}].walkableAreas[{}]", g, a);
            if (areas[a].name.empty()) {
                return place + ".name: a walking path needs a name";
            }
            // emplace leaves an existing entry alone and reports false, which is how a repeated
            // name shows, even when the two paths are in different groups. The stored count is
            // what links are checked against later.
            if (!waypointCounts.emplace(areas[a].name, areas[a].waypoints.size()).second) {
                return fmt::format("{}.name: '{}' names another walking path too", place, areas[a].name);
            }
        }
    }
    return std::nullopt;
}

std::optional<std::string> CheckWalkableAreas(const Data::LevelGroup& group, std::size_t g,
                                              const std::unordered_map<std::string, std::size_t>& waypointCounts) {
    for (std::size_t a = 0; a < group.walkableAreas.size(); ++a) {
        const std::vector<Data::LevelWaypoint>& waypoints = group.walkableAreas[a].waypoints;
        for (std::size_t w = 0; w < waypoints.size(); ++w) {
            const std::string place = fmt::format("children[{}].walkableAreas[{}].waypoints[{}]", g, a, w);
            if (!WithinExtent(waypoints[w].position)) {
                return fmt::format("{}.position: must lie within {}", place, MAX_EXTENT);
            }
            for (std::size_t l = 0; l < waypoints[w].links.size(); ++l) {
                const Data::LevelWaypointLink& link = waypoints[w].links[l];
                const auto target = waypointCounts.find(link.path);
                if (target == waypointCounts.end()) {
                    return fmt::format("{}.links[{}].path: no walking path '{}' in the level", place, l, link.path);
                }
                // Indices start at 0: a path with 5 waypoints accepts 0 to 4, and a path with none
                // accepts no link at all.
                if (link.waypoint < 0 || static_cast<std::size_t>(link.waypoint) >= target->second) {
                    return fmt::format("{}.links[{}].waypoint: '{}' has no waypoint {}", place, l, link.path,
                                       link.waypoint);
                }
            }
        }
    }
    return std::nullopt;
}

std::optional<std::string> CheckVehiclePaths(const Data::LevelGroup& group, std::size_t g) {
    for (std::size_t p = 0; p < group.vehiclePaths.size(); ++p) {
        const Data::LevelVehiclePath& path = group.vehiclePaths[p];
        const std::string place = fmt::format("children[{}].vehiclePaths[{}]", g, p);
        // Two points make the shortest leg there is; this holds for closed paths as well.
        if (path.keyPoints.size() < 2) {
            return place + ".keyPoints: a vehicle path needs at least 2 key points";
        }
        // Only the upper end is checked, since 0 or less is a valid way to allow no vehicles. With
        // 4 key points a limit of 4 passes and 5 is refused. The size was found to be at least 2
        // just above.
        if (path.maxVehicles > static_cast<int32_t>(path.keyPoints.size())) {
            return fmt::format("{}.maxVehicles: {} is more than its {} key points", place, path.maxVehicles,
                               path.keyPoints.size());
        }
        for (std::size_t k = 0; k < path.keyPoints.size(); ++k) {
            if (!WithinExtent(path.keyPoints[k])) {
                return fmt::format("{}.keyPoints[{}]: must lie within {}", place, k, MAX_EXTENT);
            }
        }
    }
    return std::nullopt;
}

// What the JSON reader cannot say: shapes that enclose nothing or lie out of reach, layers out
// of range, links to paths or waypoints that are not there, vehicle paths too short or too full.
std::optional<std::string> CheckLevel(const Data::LevelFile& level) {
    std::unordered_map<std::string, std::size_t> waypointCounts;
    // Goes through the whole level before any group is checked, because a link may name a path of
    // a later group. With names gathered group by group, such a link would be refused.
    if (std::optional<std::string> error = CollectPathNames(level, waypointCounts)) {
        return error;
    }
    for (std::size_t g = 0; g < level.children.size(); ++g) {
        const Data::LevelGroup& group = level.children[g];
        // Has to hold before building, where the number is put on the group's objects as it is.
        if (group.layer < 0 || group.layer > 31) {
            return fmt::format("children[{}].layer: {} is not a layer from 0 to 31", g, group.layer);
        }
        // All four checks run before the loop looks at the first result. Their order in the list
        // decides which message is reported when several fail: boxes, dead zones, walking paths,
        // vehicle paths.
        for (std::optional<std::string> error :
             {CheckBoxes(group.boxes, fmt::format("children[{}].boxes", g)),
              CheckBoxes(group.deadZones, fmt::format("children[{}].deadZones", g)),
              CheckWalkableAreas(group, g, waypointCounts), CheckVehiclePaths(group, g)}) {
            if (error) {
                return error;
            }
        }
    }
    return std::nullopt;
}

}  // namespace

std::filesystem::path LevelFileReader::DefaultRoot() {
    return engine::assets::ContentDirectory::Find() / "levels";
}

LevelFileReader::LevelFileReader(std::filesystem::path root) : m_levels(std::move(root)) {}

std::optional<Data::LevelFile> LevelFileReader::Read(std::string_view levelName) const {
    const std::optional<std::string> text = m_levels.LoadText(levelName);
    // Whatever keeps the text from loading is reported as a file that is not there, together with
    // the folder searched.
    if (!text) {
        Refuse(levelName, fmt::format("no level file in {}", m_levels.Root().string()));
        return std::nullopt;
    }
    return Parse(*text, levelName);
}

// Works on the text alone and touches no folder; the name serves only the log messages.
std::optional<Data::LevelFile> LevelFileReader::Parse(std::string_view text, std::string_view levelName) {
    std::string error;
    std::optional<Data::LevelFile> level = engine::json::FromText<Data::LevelFile>(text, &error);
    if (!level) {
        Refuse(levelName, error);
        return std::nullopt;
    }
    // Runs only on data that parsed, so the checks can take the fields' types for granted and look
    // at values and links alone.
    if (const std::optional<std::string> levelError = CheckLevel(*level)) {
        Refuse(levelName, *levelError);
        return std::nullopt;
    }
    return level;
}

}  // namespace GRVN::Game::Level
