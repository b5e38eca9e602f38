#pragma once

#include <filesystem>

namespace engine::assets {

// Where the game's content is. An installed game keeps it beside its executable, as
// <prefix>/share/grvn/content for <prefix>/bin/grvn (what `cmake --install` lays out); a game
// run from its build tree, or any program without that layout (tests, benchmarks), uses the
// content directory of the source tree it was built from.
class ContentDirectory {
public:
    // The path below an executable's folder where an installed copy lies.
    static constexpr const char* INSTALLED_RELATIVE_PATH = "../share/grvn/content";

    // For the running program.
    static std::filesystem::path Find();
    // For a program at `executable`, falling back to `builtIn`: the installed copy counts only
    // when it is a directory.
    static std::filesystem::path FindFor(const std::filesystem::path& executable, const std::filesystem::path& builtIn);
};

}  // namespace engine::assets
