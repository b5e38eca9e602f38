#include "engine/net/ScriptedTransport.h"

#include <utility>

namespace engine::net {

void ScriptedTransport::Send(const HttpRequest& request, Completion onDone) {
    m_requests.push_back(request);
    HttpResponse response;
    if (m_handler) {
        response = m_handler(request);
    } else {
        response.error = HttpErrorKind::Network;
        response.errorText = "no network";
    }
    response.url = request.url;
    if (onDone) {
        onDone(std::move(response));
    }
}

}  // namespace engine::net
