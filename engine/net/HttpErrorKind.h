#pragma once

#include <array>
#include <cstdint>

#include "engine/core/EnumNames.h"

namespace engine::net {

// How a request ended. Only None carries a usable answer; Http still carries the server's status
// and (capped) body.
enum class HttpErrorKind : int32_t {
    None = 0,
    // No answer: the address did not resolve, the connection failed or broke off (a body shorter
    // than announced), or TLS refused the server (its certificate does not verify).
    Network = 1,
    // The request's time-out passed before the whole answer arrived.
    Timeout = 2,
    // The server answered with a status of 400 or more.
    Http = 3,
    // The answer was longer than the request's size cap; what arrived is dropped.
    ResponseTooLarge = 4,
    // The address is malformed or its scheme is neither http nor https.
    InvalidRequest = 5,
};

constexpr auto EnumEntries(HttpErrorKind) {
    return std::array{engine::EnumEntry{HttpErrorKind::None, "None"},
                      engine::EnumEntry{HttpErrorKind::Network, "Network"},
                      engine::EnumEntry{HttpErrorKind::Timeout, "Timeout"},
                      engine::EnumEntry{HttpErrorKind::Http, "Http"},
                      engine::EnumEntry{HttpErrorKind::ResponseTooLarge, "ResponseTooLarge"},
                      engine::EnumEntry{HttpErrorKind::InvalidRequest, "InvalidRequest"}};
}

}  // namespace engine::net
