/*
 * Gives the configuration tests two fixtures: an in-memory configuration root and a temporary
 * resource folder on disk. TestRoot is filled from JSON through Fields() and answers lookups by
 * joining the three parts of a request into one dotted path. The lookup is handed back in a
 * std::any that keeps the stored type, so the caller has to ask for the matching kind.
 * ResourceFolder ties the life of its directory to the object, so a test must keep it alive while
 * it uses the files.
 */
#pragma once

#include <fmt/format.h>
#include <unistd.h>

#include <any>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "QModules/GameConfiguration/ConfigLoader/AConfigData.h"
#include "QModules/GameConfiguration/ConfigLoader/Duration.h"
#include "engine/json/Field.h"
#include "engine/json/MapJson.h"

namespace QModules::GameConfiguration::Testing {

// A configuration root whose values are listed by their path "tab.id.field", one map per kind,
// and that counts the lookups it answers.
class TestRoot final : public ConfigLoader::AConfigData {
public:
    std::map<std::string, int32_t> ints;
    std::map<std::string, std::string> texts;
    std::map<std::string, ConfigLoader::Duration> durations;
    // Mutable because the lookup that increments it is const.
    mutable int32_t lookups = 0;

    bool InternalTryGetValue(std::string_view tab, std::string_view itemId, std::string_view field, std::any& value,
                             std::string* /*error*/) const override {
        ++lookups;
        // For example "settings", "main" and "playersHealth" become "settings.main.playersHealth",
        // which must equal the map key exactly.
        const std::string path = fmt::format("{}.{}.{}", tab, itemId, field);
        // Cleared first, since the return value is taken from has_value(): a value left by the
        // caller would otherwise turn a miss into a hit.
        value.reset();
        // The maps are tried in a fixed order, so a path listed under several kinds yields the int
        // first, then the text, then the duration.
        if (const auto found = ints.find(path); found != ints.end()) {
            value = found->second;
        } else if (const auto text = texts.find(path); text != texts.end()) {
            value = text->second;
        } else if (const auto duration = durations.find(path); duration != durations.end()) {
            value = duration->second;
        }
        return value.has_value();
    }

    static constexpr auto Fields() {
        using engine::json::Field;
        return std::tuple{Field{"variant", &TestRoot::variant}, Field{"ints", &TestRoot::ints},
                          Field{"texts", &TestRoot::texts}, Field{"durations", &TestRoot::durations}};
    }
};

// A packaged-resources folder of its own for one test, removed afterwards.
class ResourceFolder {
public:
    ResourceFolder() : m_root(UniqueRoot()) { std::filesystem::create_directories(m_root / "Configs"); }
    ~ResourceFolder() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(m_root, ignored);
    }
    // A copy would share the directory, and the first one destroyed would delete it under the
    // other.
    ResourceFolder(const ResourceFolder&) = delete;
    ResourceFolder& operator=(const ResourceFolder&) = delete;

    // Writes the resource at `path` ("Configs/VariantConfig") as a JSON file.
    void Write(const std::string& path, std::string_view text) const {
        // The stream is a temporary, so the file is flushed and closed by the end of this
        // statement and can be read at once.
        std::ofstream(m_root / (path + ".json")) << text;
    }
    const std::filesystem::path& Root() const { return m_root; }

private:
    static std::filesystem::path UniqueRoot() {
        static std::atomic<int32_t> next{0};
        // The process id separates test processes running in parallel, and the counter separates
        // folders within one process.
        return std::filesystem::temp_directory_path() /
               fmt::format("grvn-configvalues-{}-{}", getpid(), next.fetch_add(1));
    }

    std::filesystem::path m_root;
};

}  // namespace QModules::GameConfiguration::Testing
