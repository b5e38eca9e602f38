#pragma once

#include <functional>

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

namespace engine::net {

// Carries requests to servers. Send returns at once; `onDone` is called exactly once, on a
// thread of the transport's choosing (possibly inside Send), unless the transport is destroyed
// first: its destructor ends what is in flight and calls nothing after it returns.
class IHttpTransport {
public:
    using Completion = std::function<void(HttpResponse)>;

    virtual ~IHttpTransport() = default;

    virtual void Send(const HttpRequest& request, Completion onDone) = 0;
};

}  // namespace engine::net
