#pragma once

#include <string>
#include <tuple>

#include "engine/json/Field.h"

namespace QModules::EditorSupport {

// A project folder named by its id and its path, as settings assets store it.
struct FolderReference {
    std::string GUID;
    std::string Path;

    bool operator==(const FolderReference&) const = default;

    static constexpr auto Fields() {
        return std::tuple{engine::json::Field{"GUID", &FolderReference::GUID},
                          engine::json::Field{"Path", &FolderReference::Path}};
    }
};

}  // namespace QModules::EditorSupport
