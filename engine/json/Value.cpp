/*
 * Implements the JSON value as one variant, with the accessors and mutators layered over it. The
 * order of the variant's alternatives must match the numbers of ValueType, because Type() casts
 * the variant's index straight to the enum. Reads never throw on a wrong type: they test the
 * alternative and hand back nothing, null or a shared empty container, so lookups can run over any
 * value. Writes go through MutableItems and MutableMembers, which first make the value the
 * container they need.
 */
#include "engine/json/Value.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace engine::json {

Value::Value() = default;
Value::~Value() = default;
// Copies the whole tree beneath the value, since arrays and objects are held by value.
Value::Value(const Value& other) = default;
// Being noexcept lets a growing Array move its items to new storage instead of copying every
// subtree.
Value::Value(Value&& other) noexcept = default;
Value& Value::operator=(const Value& other) = default;
Value& Value::operator=(Value&& other) noexcept = default;

namespace {

// Items() returns a reference, so its empty case needs an array that outlives the call; this one
// is shared and const.
const Value::Array& EmptyArray() {
    static const Value::Array empty;
    return empty;
}

const Value::Object& EmptyObject() {
    static const Value::Object empty;
    return empty;
}

// The double whose shortest decimal form is the float's, so that writing it prints what a
// person typed for the float rather than its binary expansion.
double WidenFloat(float value) {
    if (!std::isfinite(value)) {
        return static_cast<double>(value);
    }
    char buffer[32];
    // For 0.1f a plain cast would give 0.10000000149011612; here the text is "0.1", which parses
    // back to the double 0.1.
    const auto written = std::to_chars(buffer, buffer + sizeof(buffer), value);
    double widened = 0.0;
    const auto parsed = std::from_chars(buffer, written.ptr, widened);
    // If either step fails, the plain cast still keeps the float's exact value.
    if (written.ec != std::errc{} || parsed.ec != std::errc{}) {
        return static_cast<double>(value);
    }
    return widened;
}

}  // namespace

bool NamesEqualIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    // Independent of the locale: only A to Z are folded, so bytes of UTF-8 sequences must match
    // exactly.
    const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    for (size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

const char* ValueTypeName(ValueType type) {
    switch (type) {
        case ValueType::Null:
            return "null";
        case ValueType::Bool:
            return "a bool";
        case ValueType::Integer:
        case ValueType::Unsigned:
            return "an integer";
        case ValueType::Double:
            return "a number";
        case ValueType::String:
            return "a string";
        case ValueType::Array:
            return "an array";
        case ValueType::Object:
            return "an object";
    }
    // Reached only by a number cast to ValueType that matches no enumerator.
    return "an unknown value";
}

Value::Value(bool value) : m_data(value) {}
Value::Value(double value) : m_data(value) {}
Value::Value(float value) : m_data(WidenFloat(value)) {}
Value::Value(std::string value) : m_data(std::move(value)) {}
Value::Value(std::string_view value) : m_data(std::string(value)) {}
// The pointer must not be null, and the text ends at its first zero byte. Without this overload a
// string literal would convert to bool, which the language prefers over a conversion to a string
// class.
Value::Value(const char* value) : m_data(std::string(value)) {}
Value::Value(Array items) : m_data(std::move(items)) {}
Value::Value(Object members) : m_data(std::move(members)) {}

Value Value::MakeArray() {
    return Value(Array{});
}
Value Value::MakeObject() {
    return Value(Object{});
}

void Value::SetInteger(int64_t value) {
    m_data.emplace<int64_t>(value);
}

void Value::SetUnsigned(uint64_t value) {
    // Keeps one form per integer: 5u is stored as the int64_t 5, while 9223372036854775808 stays a
    // uint64_t. Otherwise Value(5) and Value(5u) would hold different alternatives and compare
    // unequal.
    if (value <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
        m_data.emplace<int64_t>(static_cast<int64_t>(value));
    } else {
        m_data.emplace<uint64_t>(value);
    }
}

std::optional<bool> Value::AsBool() const {
    if (const bool* value = std::get_if<bool>(&m_data)) {
        return *value;
    }
    return std::nullopt;
}

std::optional<int64_t> Value::AsInt64() const {
    // Doubles are not converted, even whole ones such as 3.0, and an Unsigned value is above the
    // range by definition.
    if (const int64_t* value = std::get_if<int64_t>(&m_data)) {
        return *value;
    }
    return std::nullopt;
}

std::optional<uint64_t> Value::AsUInt64() const {
    // A negative integer fails here, finds no uint64_t below either, and so ends as nullopt.
    if (const int64_t* value = std::get_if<int64_t>(&m_data); value != nullptr && *value >= 0) {
        return static_cast<uint64_t>(*value);
    }
    if (const uint64_t* value = std::get_if<uint64_t>(&m_data)) {
        return *value;
    }
    return std::nullopt;
}

std::optional<double> Value::AsDouble() const {
    if (const double* value = std::get_if<double>(&m_data)) {
        return *value;
    }
    if (const int64_t* value = std::get_if<int64_t>(&m_data)) {
        return static_cast<double>(*value);
    }
    if (const uint64_t* value = std::get_if<uint64_t>(&m_data)) {
        return static_cast<double>(*value);
    }
    return std::nullopt;
}

const std::string* Value::AsString() const {
    return std::get_if<std::string>(&m_data);
}

const Value::Array& Value::Items() const {
    const Array* items = std::get_if<Array>(&m_data);
    return items != nullptr ? *items : EmptyArray();
}

const Value::Object& Value::Members() const {
    const Object* members = std::get_if<Object>(&m_data);
    return members != nullptr ? *members : EmptyObject();
}

// A string gives 0, not its length.
size_t Value::Size() const {
    if (const Array* items = std::get_if<Array>(&m_data)) {
        return items->size();
    }
    if (const Object* members = std::get_if<Object>(&m_data)) {
        return members->size();
    }
    return 0;
}

// A linear scan in member order, so the first of several equal names wins. The pointer leads into
// the object's storage, and adding a member may invalidate it.
const Value* Value::Find(std::string_view name) const {
    for (const Member& member : Members()) {
        if (member.name == name) {
            return &member.value;
        }
    }
    return nullptr;
}

const Value* Value::FindIgnoreCase(std::string_view name) const {
    // The exact pass covers all members before case is ignored: with "ID" then "id" present, "id"
    // finds the second, while "Id" finds the first.
    if (const Value* exact = Find(name)) {
        return exact;
    }
    for (const Member& member : Members()) {
        if (NamesEqualIgnoreCase(member.name, name)) {
            return &member.value;
        }
    }
    return nullptr;
}

Value::Array& Value::MutableItems() {
    // An existing array is kept as it is; any other content is destroyed here, which ends
    // references into it.
    if (!IsArray()) {
        m_data.emplace<Array>();
    }
    return std::get<Array>(m_data);
}

Value::Object& Value::MutableMembers() {
    if (!IsObject()) {
        m_data.emplace<Object>();
    }
    return std::get<Object>(m_data);
}

void Value::PushBack(Value item) {
    MutableItems().push_back(std::move(item));
}

void Value::Set(std::string_view name, Value value) {
    Object& members = MutableMembers();
    // Only the first match is replaced, and it keeps its place in the order; later duplicates made
    // by Add stay.
    for (Member& member : members) {
        if (member.name == name) {
            member.value = std::move(value);
            return;
        }
    }
    members.push_back(Member{std::string(name), std::move(value)});
}

void Value::Add(std::string name, Value value) {
    // Skips the search that Set makes, so a caller that may repeat a name must check for itself.
    MutableMembers().push_back(Member{std::move(name), std::move(value)});
}

bool Value::operator==(const Value& other) const {
    // The alternatives must match before their contents are compared, so Value(1) and Value(1.0)
    // differ. Objects are equal only with the same members in the same order.
    return m_data == other.m_data;
}

}  // namespace engine::json
