#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/json/Field.h"
#include "engine/json/JsonText.h"
#include "engine/json/ReadContext.h"
#include "engine/json/Value.h"

// Typed reading and writing of records, which list their fields once (see Field.h).
//
// Supported field types: bool, every integer width, float, double, std::string, enums, nested
// records, std::optional and std::vector of any supported type, and engine::json::Value (kept
// as it is).
//
// Reading rules:
// - A record is read from an object. Each field takes the member of exactly its name, else the
//   first member whose name matches ignoring ASCII case. Unknown members are ignored; a field
//   without a member keeps the value it had.
// - bool only from true/false. Integers from integers, or from numbers with an integral value
//   (3.0, 1e3), when they fit the field's width. float and double from any number (a double
//   beyond float's range does not fit a float). std::string only from strings: numbers are not
//   turned into text, nor text into numbers.
// - Enums from a defined value, or from a name: exact first, then ignoring ASCII case.
// - std::optional: null empties it; any other value is read as the contained type.
// - std::vector from an array.
// - A member whose value does not fit is skipped: the field keeps the value it had, a message
//   naming its path ("items[2].count: expected an integer, got a string") is recorded, and the
//   other fields are still read. Inside a nested record this holds field by field; a list or
//   an optional is read whole or not at all, so one bad item leaves the whole list as it was.
//
// Writing puts every field in declaration order; an empty optional is written as null and an
// enum as its name (as its number when it has no name).
//
// Other types read and write through a specialisation of Adapter (GlmJson.h, MapJson.h), which
// takes precedence over the rules above. The specialisation must be visible wherever such a
// type is read or written, so it belongs in the header that declares the type or beside it:
//
//     template <>
//     struct Adapter<Money> {
//         // On failure records a message in the context and returns false.
//         static bool Read(const Value& value, Money& out, ReadContext& context);
//         static Value Write(const Money& money);
//     };
namespace engine::json {

template <typename T>
concept Record = std::is_class_v<T> && requires {
    T::Fields();
};

template <typename T>
struct Adapter {};

template <typename T>
concept Adapted = requires(const Value& value, T& out, ReadContext& context) {
    { Adapter<T>::Read(value, out, context) } -> std::same_as<bool>;
    { Adapter<T>::Write(std::as_const(out)) } -> std::same_as<Value>;
};

namespace detail {

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <typename T>
inline constexpr bool ALWAYS_FALSE = false;

// Each reads a number that fits [min, max] or records why not.
std::optional<int64_t> ReadSigned(const Value& value, int64_t min, int64_t max, ReadContext& context);
std::optional<uint64_t> ReadUnsigned(const Value& value, uint64_t max, ReadContext& context);
std::optional<double> ReadFloating(const Value& value, bool singlePrecision, ReadContext& context);
void RecordUnknownEnumName(const std::string& name, ReadContext& context);
void RecordUndefinedEnumValue(int64_t raw, ReadContext& context);

template <typename E>
bool ReadEnum(const Value& value, E& out, ReadContext& context) {
    using Raw = std::underlying_type_t<E>;
    if (const std::string* name = value.AsString()) {
        if constexpr (NamedEnum<E>) {
            if (const std::optional<E> exact = EnumFromString<E>(*name)) {
                out = *exact;
                return true;
            }
            for (const auto& entry : EnumTable<E>()) {
                if (NamesEqualIgnoreCase(entry.name, *name)) {
                    out = entry.value;
                    return true;
                }
            }
        }
        RecordUnknownEnumName(*name, context);
        return false;
    }
    if (!value.IsNumber()) {
        context.Mismatch("an enum name or value", value);
        return false;
    }
    if constexpr (std::is_signed_v<Raw>) {
        const auto raw = ReadSigned(value, std::numeric_limits<Raw>::min(), std::numeric_limits<Raw>::max(), context);
        if (!raw) {
            return false;
        }
        if constexpr (NamedEnum<E>) {
            if (!EnumIsDefined<E>(static_cast<Raw>(*raw))) {
                RecordUndefinedEnumValue(*raw, context);
                return false;
            }
        }
        out = static_cast<E>(*raw);
    } else {
        const auto raw = ReadUnsigned(value, std::numeric_limits<Raw>::max(), context);
        if (!raw) {
            return false;
        }
        if constexpr (NamedEnum<E>) {
            if (!EnumIsDefined<E>(static_cast<Raw>(*raw))) {
                RecordUndefinedEnumValue(static_cast<int64_t>(*raw), context);
                return false;
            }
        }
        out = static_cast<E>(*raw);
    }
    return true;
}

template <typename T>
bool ReadInto(const Value& value, T& out, ReadContext& context);

template <Record T>
bool ReadFields(const Value& value, T& out, ReadContext& context) {
    if (!value.IsObject()) {
        context.Mismatch("an object", value);
        return false;
    }
    bool allRead = true;
    std::apply(
        [&](const auto&... fields) {
            const auto readField = [&](const auto& field) {
                if (const Value* member = value.FindIgnoreCase(field.name)) {
                    const ReadContext::Scope scope(context, field.name);
                    if (!ReadInto(*member, out.*(field.member), context)) {
                        allRead = false;
                    }
                }
            };
            (readField(fields), ...);
        },
        T::Fields());
    return allRead;
}

// Reads `value` into `out`; on failure records a message and, except inside records (see the
// rules above), leaves `out` as it was.
template <typename T>
bool ReadInto(const Value& value, T& out, ReadContext& context) {
    if constexpr (Adapted<T>) {
        return Adapter<T>::Read(value, out, context);
    } else if constexpr (std::is_same_v<T, bool>) {
        if (const auto flag = value.AsBool()) {
            out = *flag;
            return true;
        }
        context.Mismatch("a bool", value);
        return false;
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        const auto number = ReadSigned(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), context);
        if (number) {
            out = static_cast<T>(*number);
        }
        return number.has_value();
    } else if constexpr (std::is_integral_v<T>) {
        const auto number = ReadUnsigned(value, std::numeric_limits<T>::max(), context);
        if (number) {
            out = static_cast<T>(*number);
        }
        return number.has_value();
    } else if constexpr (std::is_floating_point_v<T>) {
        const auto number = ReadFloating(value, std::is_same_v<T, float>, context);
        if (number) {
            out = static_cast<T>(*number);
        }
        return number.has_value();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (const std::string* text = value.AsString()) {
            out = *text;
            return true;
        }
        context.Mismatch("a string", value);
        return false;
    } else if constexpr (std::is_enum_v<T>) {
        return ReadEnum(value, out, context);
    } else if constexpr (std::is_same_v<T, Value>) {
        out = value;
        return true;
    } else if constexpr (IsOptional<T>::value) {
        if (value.IsNull()) {
            out.reset();
            return true;
        }
        typename T::value_type contained{};
        if (!ReadInto(value, contained, context)) {
            return false;
        }
        out = std::move(contained);
        return true;
    } else if constexpr (IsVector<T>::value) {
        if (!value.IsArray()) {
            context.Mismatch("an array", value);
            return false;
        }
        T items;
        items.reserve(value.Size());
        for (size_t i = 0; i < value.Size(); ++i) {
            const ReadContext::Scope scope(context, i);
            typename T::value_type item{};
            if (!ReadInto(value.Items()[i], item, context)) {
                return false;
            }
            items.push_back(std::move(item));
        }
        out = std::move(items);
        return true;
    } else if constexpr (Record<T>) {
        return ReadFields(value, out, context);
    } else {
        static_assert(ALWAYS_FALSE<T>, "engine::json cannot read this field type");
    }
}

}  // namespace detail

// Reads any supported type (a record, a list of records, a number ...) from a value. Returns
// false when anything did not fit, with the messages in `error`; what did fit is still in `out`
// as the rules above say.
template <typename T>
bool ReadValue(const Value& value, T& out, std::string* error = nullptr) {
    ReadContext context;
    const bool read = detail::ReadInto(value, out, context) && !context.HasErrors();
    if (!read && error != nullptr) {
        *error = context.ErrorText();
    }
    return read;
}

// Reads a record from an object. A value that is not an object leaves `out` untouched.
template <Record T>
bool ReadRecord(const Value& value, T& out, std::string* error = nullptr) {
    return ReadValue(value, out, error);
}

template <typename T>
Value WriteValue(const T& value) {
    if constexpr (Adapted<T>) {
        return Adapter<T>::Write(value);
    } else if constexpr (std::is_same_v<T, bool> || std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        return Value(value);
    } else if constexpr (std::is_enum_v<T>) {
        if constexpr (NamedEnum<T>) {
            const std::string_view name = EnumToString(value);
            if (!name.empty()) {
                return Value(name);
            }
        }
        return Value(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_same_v<T, Value>) {
        return value;
    } else if constexpr (detail::IsOptional<T>::value) {
        return value.has_value() ? WriteValue(*value) : Value();
    } else if constexpr (detail::IsVector<T>::value) {
        Value::Array items;
        items.reserve(value.size());
        for (const auto& item : value) {
            items.push_back(WriteValue(static_cast<const typename T::value_type&>(item)));
        }
        return Value(std::move(items));
    } else if constexpr (Record<T>) {
        Value::Object members;
        std::apply(
            [&](const auto&... fields) {
                (members.push_back(Member{std::string(fields.name), WriteValue(value.*(fields.member))}), ...);
            },
            T::Fields());
        return Value(std::move(members));
    } else {
        static_assert(detail::ALWAYS_FALSE<T>, "engine::json cannot write this field type");
    }
}

template <Record T>
Value WriteRecord(const T& record) {
    return WriteValue(record);
}

// Parses text and reads it strictly: empty when the text is not JSON or anything in it does
// not fit T, with the reason in `error`. Members that T does not know are still ignored.
template <typename T>
std::optional<T> FromText(std::string_view text, std::string* error = nullptr) {
    const std::optional<Value> value = Parse(text, error);
    if (!value) {
        return std::nullopt;
    }
    T result{};
    if (!ReadValue(*value, result, error)) {
        return std::nullopt;
    }
    return result;
}

template <typename T>
std::string ToText(const T& value, WriteStyle style = WriteStyle::Compact) {
    return Write(WriteValue(value), style);
}

}  // namespace engine::json
