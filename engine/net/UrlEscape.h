#pragma once

#include <string>
#include <string_view>

namespace engine::net {

// Escapes a text for use as one query value or form field: every byte but the unreserved
// letters, digits and "-._~" becomes %XX, so '&', '=', '#', '+', blanks and '/' cannot change
// the address.
std::string EscapeQueryValue(std::string_view value);

}  // namespace engine::net
