#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Value.h"

namespace engine::json {

// Where a record read currently is ("items[2].count") and what went wrong so far. The path is
// only turned into text when a message is recorded, so a clean read costs no string building.
class ReadContext {
public:
    // Enters a field or array item for its lifetime.
    class Scope {
    public:
        Scope(ReadContext& context, std::string_view field) : m_context(context) {
            m_context.m_path.push_back(Segment{field, NO_INDEX});
        }
        Scope(ReadContext& context, size_t index) : m_context(context) {
            m_context.m_path.push_back(Segment{{}, index});
        }
        ~Scope() { m_context.m_path.pop_back(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        ReadContext& m_context;
    };

    // Records "<path>: expected <expected>, got <type of actual>".
    void Mismatch(std::string_view expected, const Value& actual);
    // Records "<path>: <message>".
    void Fail(std::string_view message);

    bool HasErrors() const { return !m_errors.empty(); }
    // Every message in the order recorded, joined by "; ".
    std::string ErrorText() const;

private:
    static constexpr size_t NO_INDEX = static_cast<size_t>(-1);

    struct Segment {
        std::string_view field;
        size_t index;
    };

    std::string PathText() const;

    std::vector<Segment> m_path;
    std::vector<std::string> m_errors;
};

}  // namespace engine::json
