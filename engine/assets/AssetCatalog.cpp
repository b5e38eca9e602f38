/*
 * Holds the loaders by id and supplies the text reading and error logging that the settings
 * loaders use. Registration passes through Add, which checks an entry before storing it. Find
 * hands out a copy, so an operation keeps its loader independently of the map.
 */
#include "engine/assets/AssetCatalog.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace engine::assets {

std::optional<AssetCatalog::Entry> AssetCatalog::Find(std::string_view id) const {
    const auto found = m_entries.find(id);
    if (found == m_entries.end()) {
        return std::nullopt;
    }
    return found->second;
}

bool AssetCatalog::Add(std::string id, Entry entry) {
    if (id.empty()) {
        Log::Error("AssetCatalog: an asset cannot be registered without an id");
        return false;
    }
    // Register passes a missing loader on unwrapped, so it is still empty here and is refused now
    // instead of failing when called.
    if (!entry.load) {
        Log::Error(fmt::format("AssetCatalog: the asset \"{}\" was registered without a loader", id));
        return false;
    }
    // Without this check emplace would keep the first entry and drop the new one, yet true would
    // be returned.
    if (Contains(id)) {
        Log::Error(fmt::format("AssetCatalog: the asset \"{}\" is already registered", id));
        return false;
    }
    m_entries.emplace(std::move(id), std::move(entry));
    return true;
}

std::optional<std::string> AssetCatalog::LoadSettingsText(const Resources& resources, std::string_view path) {
    std::optional<std::string> text = resources.LoadText(path);
    if (!text) {
        Log::Error(fmt::format("AssetCatalog: the settings asset \"{}\" was not found", path));
    }
    return text;
}

void AssetCatalog::ReportUnreadableSettings(std::string_view path, std::string_view error) {
    Log::Error(fmt::format("AssetCatalog: the settings asset \"{}\" could not be read: {}", path, error));
}

}  // namespace engine::assets
