#pragma once

#include <filesystem>
#include <fstream>
#include <mutex>

#include "engine/platform/AnalyticsProperty.h"

namespace engine::json {
class Value;
}

namespace engine::platform {

// An append-only file of JSON lines, one value a line, each flushed as it is written so that a
// reader sees every line of a run that was killed. Any thread.
class JsonLinesFile {
public:
    // Creates the file's directory when it is missing; a file that cannot be opened is logged
    // once and every later write does nothing.
    explicit JsonLinesFile(std::filesystem::path file);

    void Write(const json::Value& line);
    const std::filesystem::path& File() const { return m_file; }

    // Properties as one JSON object in their order; none is null.
    static json::Value PropertiesToJson(const AnalyticsProperties& properties);

private:
    std::filesystem::path m_file;
    std::mutex m_mutex;
    std::ofstream m_stream;
};

}  // namespace engine::platform
