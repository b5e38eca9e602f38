#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "engine/assets/Resources.h"
#include "engine/json/Record.h"

namespace engine::assets {

// What the addressable assets can load, by id: each id has one loader that makes the asset
// as one C++ type. Code registers its templates and settings assets here at start-up; the
// catalog is then only read. A loader reports its own failures in the log and returns null.
class AssetCatalog {
public:
    struct Entry {
        std::type_index type;
        std::function<std::shared_ptr<void>()> load;
    };

    // Refused with an error in the log when the id is empty or already registered; returns
    // whether the loader was added.
    template <typename T>
    bool Register(std::string id, std::function<std::shared_ptr<T>()> loader) {
        if (!loader) {
            return Add(std::move(id), Entry{typeid(T), {}});
        }
        return Add(std::move(id),
                   Entry{typeid(T), [load = std::move(loader)]() -> std::shared_ptr<void> { return load(); }});
    }

    // A settings asset: the record T read strictly from the packaged JSON resource at `path`
    // (see Resources). A missing resource or data that does not fit T is logged as an error and
    // the load fails.
    template <json::Record T>
    bool RegisterSettingsAsset(std::string id, Resources resources, std::string path) {
        return Register<T>(std::move(id),
                           [resources = std::move(resources), path = std::move(path)]() -> std::shared_ptr<T> {
                               const std::optional<std::string> text = LoadSettingsText(resources, path);
                               if (!text) {
                                   return nullptr;
                               }
                               std::string error;
                               std::optional<T> record = json::FromText<T>(*text, &error);
                               if (!record) {
                                   ReportUnreadableSettings(path, error);
                                   return nullptr;
                               }
                               return std::make_shared<T>(std::move(*record));
                           });
    }

    bool Contains(std::string_view id) const { return m_entries.find(id) != m_entries.end(); }
    // The entry of the id; empty when the id is not registered.
    std::optional<Entry> Find(std::string_view id) const;

private:
    bool Add(std::string id, Entry entry);
    // The resource's text; empty (logged) when it is missing or refused.
    static std::optional<std::string> LoadSettingsText(const Resources& resources, std::string_view path);
    static void ReportUnreadableSettings(std::string_view path, std::string_view error);

    std::map<std::string, Entry, std::less<>> m_entries;
};

}  // namespace engine::assets
