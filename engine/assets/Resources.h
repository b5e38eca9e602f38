#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::assets {

// Packaged resources, addressed by path below a content root. A path is relative, separated by
// '/', and names the file without its extension: "Configs/GameConfig_A" is the first regular
// file of Configs/GameConfig_A.json, Configs/GameConfig_A.txt and Configs/GameConfig_A.
//
// A path that is absolute or has an empty, "." or ".." segment, a backslash or a NUL is refused
// with an error in the log. A resource that is simply missing logs nothing: the caller reports
// it in its own words. Holds no state beyond the root, so it may be used from any thread.
class Resources {
public:
    explicit Resources(std::filesystem::path root = DefaultRoot());

    // The game's content directory (ContentDirectory::Find) followed by "/Resources".
    static std::filesystem::path DefaultRoot();

    const std::filesystem::path& Root() const { return m_root; }

    // The whole file as bytes; empty when the path is refused, missing or unreadable (the last
    // logged as an error).
    std::optional<std::string> LoadText(std::string_view path) const;
    bool Exists(std::string_view path) const;

    // Why the path is refused, or empty when it is acceptable.
    static std::optional<std::string> CheckPath(std::string_view path);

private:
    // The file the path names; empty when refused (logged) or missing.
    std::optional<std::filesystem::path> Resolve(std::string_view path) const;

    std::filesystem::path m_root;
};

}  // namespace engine::assets
