#include "engine/net/CurlWorker.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/net/UrlEscape.h"

namespace engine::net {

struct CurlTransfer {
    CURL* easy = nullptr;
    std::string url;
    std::string formBody;
    std::string body;
    std::size_t maxBytes = 0;
    bool tooLarge = false;
    IHttpTransport::Completion onDone;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    ~CurlTransfer() {
        if (easy != nullptr) {
            curl_easy_cleanup(easy);
        }
    }
};

namespace {

// curl_global_init is not thread-safe: it runs once, before the first worker exists.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            throw std::runtime_error("libcurl could not be initialised");
        }
    });
}

std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<CurlTransfer*>(user);
    const std::size_t bytes = size * count;
    if (transfer.body.size() + bytes > transfer.maxBytes) {
        transfer.tooLarge = true;
        return 0;  // ends the transfer with CURLE_WRITE_ERROR
    }
    transfer.body.append(data, bytes);
    return bytes;
}

std::string FormBody(const HttpRequest& request) {
    std::string body;
    for (const auto& [name, value] : request.formFields) {
        if (!body.empty()) {
            body.push_back('&');
        }
        body += EscapeQueryValue(name);
        body.push_back('=');
        body += EscapeQueryValue(value);
    }
    return body;
}

long TimeoutMilliseconds(double seconds) {
    if (!(seconds > 0.0) || !std::isfinite(seconds)) {
        seconds = HttpRequest::DEFAULT_TIMEOUT_SECONDS;
    }
    return std::max(1L, static_cast<long>(std::min(seconds, 86400.0) * 1000.0));
}

void Configure(CurlTransfer& transfer, const HttpRequest& request) {
    CURL* easy = transfer.easy;
    curl_easy_setopt(easy, CURLOPT_URL, transfer.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Stated, not left to libcurl's defaults: a server whose certificate does not verify for its
    // host name is refused.
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, TimeoutMilliseconds(request.timeoutSeconds));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, TimeoutMilliseconds(request.timeoutSeconds));
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(transfer.maxBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WriteBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorBuffer);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
    if (request.method == HttpMethod::Post) {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(transfer.formBody.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer.formBody.c_str());
    } else {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    }
}

HttpResponse Finish(CurlTransfer& transfer, CURLcode result) {
    HttpResponse response;
    response.url = std::move(transfer.url);
    long status = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    response.statusCode = static_cast<int32_t>(status);
    const std::string detail = transfer.errorBuffer[0] != '\0' ? transfer.errorBuffer : curl_easy_strerror(result);
    if (transfer.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
        response.error = HttpErrorKind::ResponseTooLarge;
        response.errorText = fmt::format("the answer is longer than {} bytes", transfer.maxBytes);
    } else if (result == CURLE_OPERATION_TIMEDOUT) {
        response.error = HttpErrorKind::Timeout;
        response.errorText = detail;
    } else if (result == CURLE_URL_MALFORMAT || result == CURLE_UNSUPPORTED_PROTOCOL) {
        response.error = HttpErrorKind::InvalidRequest;
        response.errorText = detail;
    } else if (result != CURLE_OK) {
        response.error = HttpErrorKind::Network;
        response.errorText = detail;
    } else if (status >= 400) {
        response.error = HttpErrorKind::Http;
        response.errorText = fmt::format("HTTP {}", status);
        response.body = std::move(transfer.body);
    } else {
        response.body = std::move(transfer.body);
    }
    return response;
}

}  // namespace

CurlWorker::CurlWorker() {
    InitCurlOnce();
    m_multi = curl_multi_init();
    if (m_multi == nullptr) {
        throw std::runtime_error("libcurl could not make a multi handle");
    }
    m_thread = std::thread([this] { Run(); });
}

CurlWorker::~CurlWorker() {
    m_stopping = true;
    curl_multi_wakeup(static_cast<CURLM*>(m_multi));
    m_thread.join();
    for (const auto& transfer : m_running) {
        curl_multi_remove_handle(static_cast<CURLM*>(m_multi), transfer->easy);
    }
    m_running.clear();
    m_pending.clear();
    curl_multi_cleanup(static_cast<CURLM*>(m_multi));
}

void CurlWorker::Add(const HttpRequest& request, IHttpTransport::Completion onDone) {
    auto transfer = std::make_unique<CurlTransfer>();
    transfer->url = request.url;
    transfer->formBody = FormBody(request);
    transfer->maxBytes = request.maxResponseBytes;
    transfer->onDone = std::move(onDone);
    transfer->easy = curl_easy_init();
    if (transfer->easy == nullptr) {
        HttpResponse response;
        response.url = request.url;
        response.error = HttpErrorKind::Network;
        response.errorText = "libcurl could not make a request";
        transfer->onDone(std::move(response));
        return;
    }
    Configure(*transfer, request);
    {
        std::lock_guard lock(m_mutex);
        m_pending.push_back(std::move(transfer));
    }
    curl_multi_wakeup(static_cast<CURLM*>(m_multi));
}

void CurlWorker::Run() {
    auto* multi = static_cast<CURLM*>(m_multi);
    while (!m_stopping) {
        StartPending();
        int running = 0;
        curl_multi_perform(multi, &running);
        FinishDone();
        if (m_stopping) {
            break;
        }
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
}

void CurlWorker::StartPending() {
    std::vector<std::unique_ptr<CurlTransfer>> started;
    {
        std::lock_guard lock(m_mutex);
        started.swap(m_pending);
    }
    for (auto& transfer : started) {
        curl_multi_add_handle(static_cast<CURLM*>(m_multi), transfer->easy);
        m_running.push_back(std::move(transfer));
    }
}

void CurlWorker::FinishDone() {
    auto* multi = static_cast<CURLM*>(m_multi);
    int remaining = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &remaining)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        CURL* easy = message->easy_handle;
        const CURLcode result = message->data.result;
        curl_multi_remove_handle(multi, easy);
        const auto found = std::find_if(m_running.begin(), m_running.end(),
                                        [easy](const auto& transfer) { return transfer->easy == easy; });
        if (found == m_running.end()) {
            continue;
        }
        std::unique_ptr<CurlTransfer> transfer = std::move(*found);
        m_running.erase(found);
        HttpResponse response = Finish(*transfer, result);
        if (transfer->onDone) {
            transfer->onDone(std::move(response));
        }
    }
}

}  // namespace engine::net
