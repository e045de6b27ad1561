// An HTTPS server on 127.0.0.1 with a certificate made for the test: a
// fresh key, self-signed, naming one host in its subject alternative name.
// It answers every request that comes through the handshake with 200 and a
// fixed body, and counts those requests. Bounded like HttpTestServer.
#pragma once

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>

#include <atomic>
#include <csignal>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "LoopbackListener.h"

class TlsTestServer {
public:
    static constexpr std::chrono::seconds kLifetime{30};
    static constexpr int kMaxConnections = 16;
    static constexpr const char* kBody = "secure";

    // subjectAltName as OpenSSL writes it: "IP:127.0.0.1", "DNS:other.example".
    explicit TlsTestServer(const std::string& subjectAltName) {
        // A client that refuses the certificate hangs up while the server
        // writes; that must not end the test program.
        std::signal(SIGPIPE, SIG_IGN);
        key_ = EVP_EC_gen("P-256");
        certificate_ = selfSigned(subjectAltName);
        context_ = SSL_CTX_new(TLS_server_method());
        SSL_CTX_use_certificate(context_, certificate_);
        SSL_CTX_use_PrivateKey(context_, key_);
        thread_ = std::thread(
            [this] { listener_.serve(stop_, kMaxConnections, kLifetime, [this](int client) { answer(client); }); });
    }
    ~TlsTestServer() {
        stop_ = true;
        thread_.join();
        SSL_CTX_free(context_);
        X509_free(certificate_);
        EVP_PKEY_free(key_);
    }
    TlsTestServer(const TlsTestServer&) = delete;
    TlsTestServer& operator=(const TlsTestServer&) = delete;

    std::string url(const std::string& path) const { return "https://127.0.0.1:" + std::to_string(listener_.port()) + path; }
    int requests() const { return requests_; }

    // Writes the certificate as PEM, for a client that is to trust it.
    bool writeCertificate(const std::string& path) const {
        FILE* f = std::fopen(path.c_str(), "w");
        if (!f) return false;
        const bool ok = PEM_write_X509(f, certificate_) == 1;
        return std::fclose(f) == 0 && ok;
    }

private:
    EVP_PKEY* key_ = nullptr;
    X509* certificate_ = nullptr;
    SSL_CTX* context_ = nullptr;
    LoopbackListener listener_;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::thread thread_;

    X509* selfSigned(const std::string& subjectAltName) const {
        X509* c = X509_new();
        ASN1_INTEGER_set(X509_get_serialNumber(c), 1);
        X509_gmtime_adj(X509_getm_notBefore(c), -3600);
        X509_gmtime_adj(X509_getm_notAfter(c), 3600);
        X509_NAME* name = X509_get_subject_name(c);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("test"), -1, -1, 0);
        X509_set_issuer_name(c, name);
        X509_set_pubkey(c, key_);
        X509V3_CTX v3;
        X509V3_set_ctx_nodb(&v3);
        X509V3_set_ctx(&v3, c, c, nullptr, nullptr, 0);
        for (auto [nid, value] : {std::pair{NID_subject_alt_name, subjectAltName},
                                  std::pair{NID_basic_constraints, std::string("critical,CA:TRUE")}}) {
            X509_EXTENSION* e = X509V3_EXT_conf_nid(nullptr, &v3, nid, value.c_str());
            X509_add_ext(c, e, -1);
            X509_EXTENSION_free(e);
        }
        X509_sign(c, key_, EVP_sha256());
        return c;
    }

    void answer(int client) {
        timeval limit{5, 0};
        setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        SSL* ssl = SSL_new(context_);
        SSL_set_fd(ssl, client);
        char buffer[4096];
        if (SSL_accept(ssl) == 1 && SSL_read(ssl, buffer, sizeof buffer) > 0) {
            ++requests_;
            const std::string reply = std::string("HTTP/1.1 200 OK\r\nContent-Length: ") +
                                      std::to_string(std::string(kBody).size()) + "\r\nConnection: close\r\n\r\n" + kBody;
            SSL_write(ssl, reply.data(), static_cast<int>(reply.size()));
            SSL_shutdown(ssl);
        }
        SSL_free(ssl);
    }
};
