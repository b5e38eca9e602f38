/*
 * Locates the content folder by reading the running program's path and probing for an installed
 * copy relative to it, with the compiled-in directory as the fallback.
 */
#include "engine/assets/ContentDirectory.h"

#include <system_error>

namespace engine::assets {

std::filesystem::path ContentDirectory::Find() {
    std::error_code error;
    // Linux names the running program's file here; without it the built-in path serves.
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return FindFor(error ? std::filesystem::path() : executable, GRVN_CONTENT_DIR);
}

std::filesystem::path ContentDirectory::FindFor(const std::filesystem::path& executable,
                                                const std::filesystem::path& builtIn) {
    if (!executable.empty()) {
        const std::filesystem::path installed = executable.parent_path() / INSTALLED_RELATIVE_PATH;
        std::error_code error;
        // The error_code overload makes a failed lookup count as no directory instead of throwing.
        // For /opt/x/bin/grvn the probe is /opt/x/bin/../share/grvn/content, returned as
        // /opt/x/share/grvn/content.
        if (std::filesystem::is_directory(installed, error)) {
            return installed.lexically_normal();
        }
    }
    return builtIn;
}

}  // namespace engine::assets
