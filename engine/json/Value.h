#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace engine::json {

enum class ValueType : int32_t {
    Null = 0,
    Bool = 1,
    Integer = 2,   // a signed 64-bit integer
    Unsigned = 3,  // an unsigned 64-bit integer above INT64_MAX
    Double = 4,
    String = 5,
    Array = 6,
    Object = 7,
};

// "null", "a bool", "an integer", "a number", "a string", "an array" or "an object".
const char* ValueTypeName(ValueType type);

// How member names are matched when letter case does not matter: ASCII letters only.
bool NamesEqualIgnoreCase(std::string_view a, std::string_view b);

struct Member;

// A JSON value. Integers are kept exactly: every integer that fits int64_t is an Integer, and
// only those above INT64_MAX are Unsigned, so equal numbers always compare equal. Objects keep
// their members in order; names are unique when the value comes from Parse, while Set replaces
// and Add appends without checking.
class Value {
public:
    using Array = std::vector<Value>;
    using Object = std::vector<Member>;

    // Special members are defined where Member is complete (some standard libraries need it).
    Value();
    ~Value();
    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;

    // Conversions are implicit so that values read like JSON literals in code.
    Value(std::nullptr_t) : Value() {}  // NOLINT(google-explicit-constructor)
    Value(bool value);                  // NOLINT(google-explicit-constructor)
    template <std::integral T>
    requires(!std::same_as<T, bool>) Value(T value) : Value() {  // NOLINT(google-explicit-constructor)
        if constexpr (std::is_signed_v<T>) {
            SetInteger(static_cast<int64_t>(value));
        } else {
            SetUnsigned(static_cast<uint64_t>(value));
        }
    }
    Value(double value);  // NOLINT(google-explicit-constructor)
    // Stored as the double with the float's shortest decimal form, so 0.1f writes as 0.1.
    Value(float value);             // NOLINT(google-explicit-constructor)
    Value(std::string value);       // NOLINT(google-explicit-constructor)
    Value(std::string_view value);  // NOLINT(google-explicit-constructor)
    Value(const char* value);       // NOLINT(google-explicit-constructor)
    Value(Array items);             // NOLINT(google-explicit-constructor)
    Value(Object members);          // NOLINT(google-explicit-constructor)

    static Value MakeArray();
    static Value MakeObject();

    ValueType Type() const { return static_cast<ValueType>(m_data.index()); }
    bool IsNull() const { return Type() == ValueType::Null; }
    bool IsBool() const { return Type() == ValueType::Bool; }
    bool IsInteger() const { return Type() == ValueType::Integer || Type() == ValueType::Unsigned; }
    bool IsNumber() const { return IsInteger() || Type() == ValueType::Double; }
    bool IsString() const { return Type() == ValueType::String; }
    bool IsArray() const { return Type() == ValueType::Array; }
    bool IsObject() const { return Type() == ValueType::Object; }

    // Each accessor is empty (or null) when the value is of another type or out of range.
    std::optional<bool> AsBool() const;
    std::optional<int64_t> AsInt64() const;
    std::optional<uint64_t> AsUInt64() const;
    // Any number; integers beyond 2^53 lose precision here.
    std::optional<double> AsDouble() const;
    const std::string* AsString() const;

    // The items of an array and the members of an object, in order; empty for other types.
    const Array& Items() const;
    const Object& Members() const;
    // The number of items or members; 0 for other types.
    size_t Size() const;

    // The value of the member with exactly this name; nullptr when absent or not an object.
    const Value* Find(std::string_view name) const;
    // The member with exactly this name, else the first whose name equals it ignoring ASCII case.
    const Value* FindIgnoreCase(std::string_view name) const;

    // Mutators turn a null value into an empty array or object first; on a value of another
    // type they replace it.
    void PushBack(Value item);
    void Set(std::string_view name, Value value);
    void Add(std::string name, Value value);
    Array& MutableItems();
    Object& MutableMembers();

    bool operator==(const Value& other) const;

private:
    void SetInteger(int64_t value);
    void SetUnsigned(uint64_t value);

    std::variant<std::monostate, bool, int64_t, uint64_t, double, std::string, Array, Object> m_data;
};

struct Member {
    std::string name;
    Value value;

    bool operator==(const Member&) const = default;
};

}  // namespace engine::json
