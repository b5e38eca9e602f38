#pragma once

#include <cstdint>
#include <string>

#include "engine/net/HttpErrorKind.h"

namespace engine::net {

// How one request ended.
struct HttpResponse {
    // The request's address.
    std::string url;
    // The server's status; 0 when no status line arrived.
    int32_t statusCode = 0;
    // The answer's body; empty unless the error is None or Http.
    std::string body;
    HttpErrorKind error = HttpErrorKind::None;
    // What went wrong, for logs; empty on success.
    std::string errorText;

    bool Succeeded() const { return error == HttpErrorKind::None; }
};

}  // namespace engine::net
