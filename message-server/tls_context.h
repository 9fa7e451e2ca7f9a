#pragma once
// The server's one TLS context: its certificate and private key, TLS 1.3 only, no client certificates
// (clients prove themselves by their session token) and no session tickets (a Shell never resumes).
// Shared by every connection, so a connection costs neither a context of its own nor the time to make one.
#include <QString>

#include <memory>

struct ssl_ctx_st;

namespace msgserver {

class TlsContext {
public:
    // nullptr with `error` when the files cannot be read or do not hold a matching PEM pair.
    static std::unique_ptr<TlsContext> load(const QString& certificate_path, const QString& private_key_path,
                                            QString& error);
    ~TlsContext();
    TlsContext(const TlsContext&) = delete;
    TlsContext& operator=(const TlsContext&) = delete;

    ssl_ctx_st* handle() const { return context_; }

private:
    explicit TlsContext(ssl_ctx_st* context) : context_(context) {}
    ssl_ctx_st* context_;
};

// The text of the OpenSSL errors queued on this thread (cleared), or `fallback` when there are none.
QString take_tls_errors(const QString& fallback);

}  // namespace msgserver
