/*
 * Moves float components between plain arrays and JSON objects, so one pair of ordinary functions
 * serves the glm adapter at each vector length through a pointer and a count.
 */
#include "engine/json/GlmJson.h"

#include <array>
#include <string_view>

namespace engine::json::detail {
namespace {

constexpr std::array<std::string_view, 4> COMPONENT_NAMES = {"x", "y", "z", "w"};

}  // namespace

// The array must hold values on entry, because a missing member leaves its component alone and
// still counts as read. Reading {"x": 1, "y": "a"} into (5, 6) gives (1, 6) and returns false.
bool ReadVectorComponents(const Value& value, float* components, std::size_t count, ReadContext& context) {
    if (!value.IsObject()) {
        context.Mismatch("an object", value);
        return false;
    }
    bool allRead = true;
    for (std::size_t i = 0; i < count; ++i) {
        if (const Value* member = value.FindIgnoreCase(COMPONENT_NAMES[i])) {
            const ReadContext::Scope scope(context, COMPONENT_NAMES[i]);
            if (!ReadInto(*member, components[i], context)) {
                allRead = false;
            }
        }
    }
    return allRead;
}

Value WriteVectorComponents(const float* components, std::size_t count) {
    Value::Object members;
    members.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        members.push_back(Member{std::string(COMPONENT_NAMES[i]), Value(components[i])});
    }
    return Value(std::move(members));
}

}  // namespace engine::json::detail
