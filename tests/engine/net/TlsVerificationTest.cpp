// Certificates are verified: an https server whose certificate no trusted authority signed is
// refused before anything is sent, even on the loopback host.
#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "engine/net/HttpRequestManager.h"
#include "engine/testing/World.h"

namespace engine::net {
namespace {

using namespace std::chrono_literals;

// Lets a unique_ptr release the OpenSSL key on every way out of the test, including a failed
// ASSERT.
struct KeyDeleter {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertificateDeleter {
    void operator()(X509* certificate) const { X509_free(certificate); }
};

// A certificate for 127.0.0.1 that signs itself.
std::unique_ptr<X509, CertificateDeleter> SelfSigned(EVP_PKEY* key) {
    std::unique_ptr<X509, CertificateDeleter> certificate(X509_new());
    // The version field counts from zero, so 2 means X.509 v3, the version that allows extensions.
    X509_set_version(certificate.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
    // Valid from a minute ago until an hour from now, so the dates give no reason for a refusal.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer and subject are the same name, and the key that signs below is the certificate's own.
    X509_set_issuer_name(certificate.get(), name);
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, certificate.get(), certificate.get(), nullptr, nullptr, 0);
    // Names the address the client connects to, so a host mismatch is not what gets the
    // certificate refused.
    X509_EXTENSION* altName = X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, "IP:127.0.0.1");
    X509_add_ext(certificate.get(), altName, -1);
    // X509_add_ext stores a copy, so the original is still owned here and has to be freed.
    X509_EXTENSION_free(altName);
    // Signing comes last because the signature covers the fields and the extension set above.
    X509_sign(certificate.get(), key, EVP_sha256());
    return certificate;
}

TEST(TlsVerificationTest, ASelfSignedLoopbackServerIsRefused) {
    std::unique_ptr<EVP_PKEY, KeyDeleter> key(EVP_EC_gen("P-256"));
    ASSERT_NE(key, nullptr);
    const auto certificate = SelfSigned(key.get());
    httplib::SSLServer server(certificate.get(), key.get());
    ASSERT_TRUE(server.is_valid());
    // Written on a server thread and read only after the join below, which is why a plain bool is
    // enough.
    bool served = false;
    server.Get(".*", [&served](const httplib::Request&, httplib::Response& response) {
        served = true;
        response.set_content("secret", "text/plain");
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) {
        std::this_thread::sleep_for(1ms);
    }

    engine::testing::World world;
    HttpRequestManager manager(world.App());
    std::optional<HttpResponse> result;
    HttpRequest request;
    request.url = "https://127.0.0.1:" + std::to_string(port) + "/";
    request.timeoutSeconds = 1.0;
    manager.Send(request, [&result](const HttpResponse& response) { result = response; });
    // Longer than the request's own 1 s timeout, so even a timed-out request has time to report
    // its result.
    const auto deadline = std::chrono::steady_clock::now() + 3s;
    while (!result && std::chrono::steady_clock::now() < deadline) {
        world.StepFrames(1);
        std::this_thread::sleep_for(1ms);
    }
    // Stopped and joined before any assertion: a failed ASSERT returns at once, and destroying a
    // thread that is still joinable ends the whole program.
    server.stop();
    thread.join();

    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->error, HttpErrorKind::Network);
    // Tells a refused certificate from other network failures, such as a timeout.
    EXPECT_NE(result->errorText.find("certificate"), std::string::npos) << result->errorText;
    EXPECT_TRUE(result->body.empty());
    EXPECT_FALSE(served);
}

}  // namespace
}  // namespace engine::net
