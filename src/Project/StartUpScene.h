#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace GRVN::Project {

// The build-list scene that start-up opens after "Init", in place of the lobby: a tester's way
// into a level (the executable's --scene). Bound in the project container only when asked for.
class StartUpScene {
public:
    explicit StartUpScene(std::string name) : m_name(std::move(name)) {}

    const std::string& Name() const { return m_name; }

    // Whether `name` is a scene of the build list, exactly as spelled there.
    static bool IsInBuildList(std::string_view name);

private:
    std::string m_name;
};

}  // namespace GRVN::Project
