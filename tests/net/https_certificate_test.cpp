/*
 * Checks that HttpRead refuses an HTTPS server whose certificate no authority vouches for. The
 * test signs a certificate with its own key, serves a page with it on a loopback port, and fetches
 * the page first with checking turned off and then through HttpRead.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <memory>
#include <string>
#include <thread>

#include "platform/net/http_read.h"

namespace tv::net {
namespace {

struct KeyDeleter {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertificateDeleter {
  void operator()(X509* certificate) const { X509_free(certificate); }
};

// A certificate for 127.0.0.1 that signs itself: valid in form, trusted by no one.
std::unique_ptr<X509, CertificateDeleter> SelfSigned(EVP_PKEY* key) {
  std::unique_ptr<X509, CertificateDeleter> certificate(X509_new());
  // The field counts from zero, so 2 means X.509 version 3.
  X509_set_version(certificate.get(), 2);
  ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
  // Valid from an hour ago until an hour from now, so the dates give no ground for refusal.
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                             -1, 0);
  X509_set_issuer_name(certificate.get(), name);
  // The signature covers the fields above, so signing comes last.
  X509_sign(certificate.get(), key, EVP_sha256());
  return certificate;
}

TEST(HttpReadTls, UntrustedCertificateGivesNothing) {
  HttpGlobalInit();
  std::unique_ptr<EVP_PKEY, KeyDeleter> key(EVP_EC_gen("P-256"));
  ASSERT_TRUE(key);
  const auto certificate = SelfSigned(key.get());
  httplib::SSLServer server(certificate.get(), key.get());
  ASSERT_TRUE(server.is_valid());
  server.Get("/rq.txt", [](const httplib::Request&, httplib::Response& res) { res.set_content("secret", "text/plain"); });
  // Binding before the thread starts makes the port known to the clients below.
  const int port = server.bind_to_any_port("127.0.0.1");
  ASSERT_GT(port, 0);
  std::thread thread([&] { server.listen_after_bind(); });

  // The server itself answers when nobody checks it, so a refusal below is the check's doing.
  httplib::SSLClient unchecked("127.0.0.1", port);
  unchecked.enable_server_certificate_verification(false);
  const auto reply = unchecked.Get("/rq.txt");
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->body, "secret");

  EXPECT_FALSE(HttpRead("https://127.0.0.1:" + std::to_string(port) + "/rq.txt").has_value());

  while (!server.is_running()) std::this_thread::yield();
  // stop() has an effect only on a running server, and join() would wait forever if listening went
  // on.
  server.stop();
  thread.join();
}

}  // namespace
}  // namespace tv::net
