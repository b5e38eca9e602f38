#include "engine/net/UrlEscape.h"

namespace engine::net {
namespace {

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

}  // namespace

std::string EscapeQueryValue(std::string_view value) {
    static constexpr char HEX_DIGITS[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(value.size());
    for (const char character : value) {
        const auto byte = static_cast<unsigned char>(character);
        if (IsUnreserved(byte)) {
            escaped.push_back(character);
        } else {
            escaped.push_back('%');
            escaped.push_back(HEX_DIGITS[byte >> 4]);
            escaped.push_back(HEX_DIGITS[byte & 0x0F]);
        }
    }
    return escaped;
}

}  // namespace engine::net
