/*
 * Converts between JSON text and Value trees, leaving the grammar to nlohmann. Parsing pushes
 * events into a builder that keeps a stack of open containers: a start event pushes a frame,
 * values go into the top one, and an end event pops it and hands the finished container to its
 * parent, or makes it the root. A callback that returns false stops the parse, and the reason
 * waits in the builder until Parse copies it out. Writing goes the other way, through a temporary
 * nlohmann tree that is then dumped.
 */
#include "engine/json/JsonText.h"

#include <nlohmann/json.hpp>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine::json {
namespace {

using Json = nlohmann::ordered_json;

// nlohmann's messages start with "[json.exception.<kind>.<id>] "; the rest is the useful part.
std::string StripExceptionPrefix(const char* what) {
    std::string_view text(what);
    if (!text.empty() && text.front() == '[') {
        // The first "] " ends the prefix; the two characters are dropped with it. Text without
        // that shape passes through whole.
        const size_t end = text.find("] ");
        if (end != std::string_view::npos) {
            text.remove_prefix(end + 2);
        }
    }
    return std::string(text);
}

// Keeps the last value of every repeated name, at the place of its first occurrence.
void RemoveDuplicateNames(Value::Object& members) {
    if (members.size() < 2) {
        return;
    }
    // The keys are views into the members' own names, so no member may be moved away until the
    // last lookup is done. That is why the loop below only marks duplicates and a second pass
    // collects the rest.
    std::unordered_map<std::string_view, size_t> firstIndex;
    firstIndex.reserve(members.size());
    std::vector<bool> keep(members.size(), true);
    bool anyDuplicate = false;
    for (size_t i = 0; i < members.size(); ++i) {
        const auto [it, inserted] = firstIndex.emplace(members[i].name, i);
        if (!inserted) {
            // The map still points at the first occurrence, so a third or fourth repeat overwrites
            // the same slot. {"a": 1, "b": 2, "a": 3} becomes {"a": 3, "b": 2}.
            members[it->second].value = std::move(members[i].value);
            keep[i] = false;
            anyDuplicate = true;
        }
    }
    if (!anyDuplicate) {
        return;
    }
    Value::Object unique;
    unique.reserve(firstIndex.size());
    for (size_t i = 0; i < members.size(); ++i) {
        if (keep[i]) {
            unique.push_back(std::move(members[i]));
        }
    }
    members = std::move(unique);
}

// Builds a Value straight from nlohmann's SAX events, so integers arrive as exact int64/uint64
// and no intermediate DOM is made.
class ValueBuilder {
public:
    bool null() { return Attach(Value()); }
    bool boolean(bool value) { return Attach(Value(value)); }
    bool number_integer(Json::number_integer_t value) { return Attach(Value(static_cast<int64_t>(value))); }
    bool number_unsigned(Json::number_unsigned_t value) { return Attach(Value(static_cast<uint64_t>(value))); }
    bool number_float(Json::number_float_t value, const Json::string_t&) { return Attach(Value(value)); }
    bool string(Json::string_t& value) { return Attach(Value(std::move(value))); }
    bool binary(Json::binary_t&) {
        m_error = "binary values are not JSON";
        return false;
    }
    bool start_object(std::size_t) { return Open(Value::MakeObject()); }
    bool key(Json::string_t& name) {
        // The name waits in the object's frame until its value is complete, which may be many
        // events later when that value is itself a container.
        m_frames.back().key = std::move(name);
        return true;
    }
    bool end_object() {
        // The container leaves its frame before Attach runs, because Attach writes to the top
        // frame, which must by then be the parent. Duplicates are removed once here, when all the
        // members are known, instead of by a search on each insertion.
        Value object = std::move(m_frames.back().container);
        m_frames.pop_back();
        RemoveDuplicateNames(object.MutableMembers());
        return Attach(std::move(object));
    }
    bool start_array(std::size_t) { return Open(Value::MakeArray()); }
    bool end_array() {
        Value array = std::move(m_frames.back().container);
        m_frames.pop_back();
        return Attach(std::move(array));
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& exception) {
        m_error = StripExceptionPrefix(exception.what());
        return false;
    }

    Value TakeRoot() { return std::move(m_root); }
    const std::string& Error() const { return m_error; }

private:
    struct Frame {
        Value container;
        std::string key;
    };

    bool Open(Value container) {
        // Checked before the push, so 256 containers may be open at once and the 257th ends the
        // parse. Scalars open no frame and do not count.
        if (m_frames.size() >= MAX_DEPTH) {
            m_error = "the document nests deeper than " + std::to_string(MAX_DEPTH) + " levels";
            return false;
        }
        m_frames.push_back(Frame{std::move(container), {}});
        return true;
    }

    bool Attach(Value value) {
        // With no open frame the value is the document itself, either a lone scalar or the
        // outermost container just closed.
        if (m_frames.empty()) {
            m_root = std::move(value);
        } else if (Frame& top = m_frames.back(); top.container.IsArray()) {
            top.container.PushBack(std::move(value));
        } else {
            top.container.Add(std::move(top.key), std::move(value));
            top.key.clear();
        }
        return true;
    }

    std::vector<Frame> m_frames;
    Value m_root;
    std::string m_error;
};

// Recurses once per nesting level. Parsed values are bounded by MAX_DEPTH, but nothing here limits
// a Value built in code.
Json ToJson(const Value& value) {
    switch (value.Type()) {
        case ValueType::Null:
            return Json(nullptr);
        case ValueType::Bool:
            return Json(*value.AsBool());
        case ValueType::Integer:
            return Json(static_cast<Json::number_integer_t>(*value.AsInt64()));
        case ValueType::Unsigned:
            return Json(static_cast<Json::number_unsigned_t>(*value.AsUInt64()));
        case ValueType::Double:
            return Json(*value.AsDouble());
        case ValueType::String:
            return Json(*value.AsString());
        case ValueType::Array: {
            Json array = Json::array();
            for (const Value& item : value.Items()) {
                array.push_back(ToJson(item));
            }
            return array;
        }
        case ValueType::Object: {
            Json object = Json::object();
            for (const Member& member : value.Members()) {
                // Assigning by name keeps one entry per name, so a Value built in code with a
                // repeated name is written with its last value at the first one's place, as
                // parsing would have left it.
                object[member.name] = ToJson(member.value);
            }
            return object;
        }
    }
    return Json(nullptr);
}

}  // namespace

std::optional<Value> Parse(std::string_view text, std::string* error) {
    ValueBuilder builder;
    bool parsed = false;
    try {
        parsed = Json::sax_parse(text, &builder);
    } catch (const Json::exception& exception) {
        if (error != nullptr) {
            *error = StripExceptionPrefix(exception.what());
        }
        return std::nullopt;
    }
    if (!parsed) {
        // A refusal by one of the builder's callbacks and a syntax error reported by the parser
        // both arrive here as a false result, with the message already stored.
        if (error != nullptr) {
            *error = builder.Error().empty() ? std::string("the text is not valid JSON") : builder.Error();
        }
        return std::nullopt;
    }
    return builder.TakeRoot();
}

std::string Write(const Value& value, WriteStyle style) {
    const int indent = style == WriteStyle::Pretty ? 2 : -1;
    // An indent of -1 makes nlohmann put everything on one line. The replace handler matters
    // because the default one throws on invalid UTF-8.
    return ToJson(value).dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace engine::json
