#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/HttpMethod.h"

namespace engine::net {

// One HTTP request. Query values in `url` are escaped by the caller (EscapeQueryValue); form
// fields are escaped when the body is built. Certificates of https addresses are always verified.
struct HttpRequest {
    static constexpr double DEFAULT_TIMEOUT_SECONDS = 10.0;
    static constexpr std::size_t DEFAULT_MAX_RESPONSE_BYTES = 4u * 1024u * 1024u;

    HttpMethod method = HttpMethod::Get;
    std::string url;
    // Sent as an application/x-www-form-urlencoded body by Post (an empty body when none).
    std::vector<std::pair<std::string, std::string>> formFields;
    // The whole request, connection included, ends by then. Values of zero or less take the
    // default: no request waits without end.
    double timeoutSeconds = DEFAULT_TIMEOUT_SECONDS;
    // A longer answer ends as ResponseTooLarge.
    std::size_t maxResponseBytes = DEFAULT_MAX_RESPONSE_BYTES;
};

}  // namespace engine::net
