/*
 * Appends JSON values to a file, one per line, and turns analytics properties into such a value.
 * The constructor opens the stream once; Write then shares it between threads under the mutex.
 */
#include "engine/platform/JsonLinesFile.h"

#include <string>
#include <system_error>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/core/Log.h"
#include "engine/json/JsonText.h"
#include "engine/json/Value.h"

namespace engine::platform {

JsonLinesFile::JsonLinesFile(std::filesystem::path file) : m_file(std::move(file)) {
    std::error_code error;
    // A bare file name has no parent to create. The error code keeps a failure from throwing; the
    // open below then fails and is logged.
    if (m_file.has_parent_path()) {
        std::filesystem::create_directories(m_file.parent_path(), error);
    }
    m_stream.open(m_file, std::ios::out | std::ios::app);
    if (!m_stream.is_open()) {
        Log::Error("Cannot open " + m_file.string() + " for writing");
    }
}

void JsonLinesFile::Write(const json::Value& line) {
    const std::string text = json::Write(line);
    // Covers text, line break and flush, so lines from two threads cannot mix; the text is built
    // before locking.
    const std::lock_guard lock(m_mutex);
    if (m_stream.is_open()) {
        m_stream << text << '\n';
        m_stream.flush();
    }
}

json::Value JsonLinesFile::PropertiesToJson(const AnalyticsProperties& properties) {
    json::Value::Object members;
    members.reserve(properties.size());
    for (const AnalyticsProperty& property : properties) {
        json::Value value = std::visit(
            [](const auto& held) -> json::Value {
                using Held = std::decay_t<decltype(held)>;
                // Decided at compile time: an empty property becomes a default json::Value, and
                // the other branch is not instantiated for it.
                if constexpr (std::is_same_v<Held, std::monostate>) {
                    return json::Value();
                } else {
                    return json::Value(held);
                }
            },
            property.value);
        members.push_back(json::Member{property.key, std::move(value)});
    }
    return json::Value(std::move(members));
}

}  // namespace engine::platform
