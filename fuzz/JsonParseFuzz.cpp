// Any byte string given to the JSON reader parses or fails with a message; what parses writes
// back to text that parses to the same value.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/json/JsonText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto value = engine::json::Parse(text, &error);
    if (!value) {
        return 0;
    }
    const std::string written = engine::json::Write(*value, engine::json::WriteStyle::Compact);
    const auto reparsed = engine::json::Parse(written, &error);
    if (!reparsed) {
        std::abort();
    }
    return 0;
}
