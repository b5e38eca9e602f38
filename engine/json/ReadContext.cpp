/*
 * Turns the stack of open scopes into a path at the moment a message is recorded, so each stored
 * message keeps its own location after the scopes have closed.
 */
#include "engine/json/ReadContext.h"

namespace engine::json {

void ReadContext::Mismatch(std::string_view expected, const Value& actual) {
    std::string message = "expected ";
    message += expected;
    message += ", got ";
    message += ValueTypeName(actual.Type());
    Fail(message);
}

void ReadContext::Fail(std::string_view message) {
    // The path is empty when the outermost value itself does not fit; the message then stands
    // without a leading colon.
    std::string text = PathText();
    if (!text.empty()) {
        text += ": ";
    }
    text += message;
    m_errors.push_back(std::move(text));
}

std::string ReadContext::ErrorText() const {
    std::string text;
    for (const std::string& error : m_errors) {
        if (!text.empty()) {
            text += "; ";
        }
        text += error;
    }
    return text;
}

std::string ReadContext::PathText() const {
    std::string text;
    for (const Segment& segment : m_path) {
        // An index attaches directly and only a field after something else gets a dot: index 2
        // followed by field count gives "[2].count".
        if (segment.index != NO_INDEX) {
            text += '[';
            text += std::to_string(segment.index);
            text += ']';
        } else {
            if (!text.empty()) {
                text += '.';
            }
            text += segment.field;
        }
    }
    return text;
}

}  // namespace engine::json
