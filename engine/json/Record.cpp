/*
 * Checks JSON numbers against the limits of the target type and returns them in the widest type of
 * their kind, or returns nothing after recording one message. The templates in the header pass in
 * those limits and then cast the result to the field's type, relying on the range check made here.
 */
#include "engine/json/Record.h"

#include <cmath>

namespace engine::json::detail {
namespace {

// 2^63 as a double: the first double above every int64_t.
constexpr double TWO_POW_63 = 9223372036854775808.0;

// Whether a double has an integral value; records why not otherwise.
bool IsWholeNumber(const Value& value, ReadContext& context) {
    // Callers must have checked that the value is a Double, since the result is dereferenced
    // without a test.
    const double number = *value.AsDouble();
    if (std::isfinite(number) && std::trunc(number) == number) {
        return true;
    }
    context.Fail("expected an integer, got a number with a fraction");
    return false;
}

void RecordOutOfRange(const Value& value, ReadContext& context) {
    std::string message = "the number ";
    message += Write(value);
    message += " is out of range";
    context.Fail(message);
}

}  // namespace

std::optional<int64_t> ReadSigned(const Value& value, int64_t min, int64_t max, ReadContext& context) {
    if (!value.IsNumber()) {
        context.Mismatch("an integer", value);
        return std::nullopt;
    }
    std::optional<int64_t> number = value.AsInt64();
    if (value.Type() == ValueType::Double) {
        if (!IsWholeNumber(value, context)) {
            return std::nullopt;
        }
        const double whole = *value.AsDouble();
        // Casting a double outside int64's range is undefined, so the range is tested first. The
        // upper bound is strict because 2^63 itself does not fit, while -2^63 does. For an 8-bit
        // field, 1e3 passes here as 1000 and is then refused against max 127.
        if (whole >= -TWO_POW_63 && whole < TWO_POW_63) {
            number = static_cast<int64_t>(whole);
        }
    }
    if (!number || *number < min || *number > max) {
        RecordOutOfRange(value, context);
        return std::nullopt;
    }
    return number;
}

std::optional<uint64_t> ReadUnsigned(const Value& value, uint64_t max, ReadContext& context) {
    if (!value.IsNumber()) {
        context.Mismatch("an integer", value);
        return std::nullopt;
    }
    std::optional<uint64_t> number = value.AsUInt64();
    if (value.Type() == ValueType::Double) {
        if (!IsWholeNumber(value, context)) {
            return std::nullopt;
        }
        const double whole = *value.AsDouble();
        // The bound is 2^64, the first double above every uint64_t.
        if (whole >= 0.0 && whole < 2.0 * TWO_POW_63) {
            number = static_cast<uint64_t>(whole);
        }
    }
    if (!number || *number > max) {
        RecordOutOfRange(value, context);
        return std::nullopt;
    }
    return number;
}

std::optional<double> ReadFloating(const Value& value, bool singlePrecision, ReadContext& context) {
    const std::optional<double> number = value.AsDouble();
    if (!number) {
        context.Mismatch("a number", value);
        return std::nullopt;
    }
    // Only finite values are tested, since a float can hold an infinity or NaN. Digits beyond
    // float's precision are no error; the caller's cast rounds them.
    if (singlePrecision && std::isfinite(*number) &&
        std::fabs(*number) > static_cast<double>(std::numeric_limits<float>::max())) {
        RecordOutOfRange(value, context);
        return std::nullopt;
    }
    return number;
}

void RecordUnknownEnumName(const std::string& name, ReadContext& context) {
    // Writing the name as a JSON string quotes and escapes it, so an empty name or one with
    // control characters stays readable in the message.
    context.Fail("unknown enum name " + Write(Value(name)));
}

void RecordUndefinedEnumValue(int64_t raw, ReadContext& context) {
    context.Fail(std::to_string(raw) + " is not an enum value");
}

}  // namespace engine::json::detail
