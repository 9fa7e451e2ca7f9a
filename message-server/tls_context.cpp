/*
 * Builds the shared server context from two PEM files and turns OpenSSL's error queue into
 * readable text. Loading runs strictly in order: read both files, parse the certificate, parse the
 * key, then configure the context and check that the two match. Each failure frees what was made
 * so far and leaves its reason in `error`. The queue belongs to the thread, so it is emptied
 * before loading and after parse failures, keeping old errors out of later messages.
 */
#include "tls_context.h"

#include <QFile>

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>

namespace msgserver {
namespace {

// A BIO over the file's bytes, read through Qt so that any path Qt can open works.
struct FileBio {
    // The BIO reads straight from these bytes without a copy, so they must stay unchanged while it
    // is read. The destructor body frees the BIO before the members go.
    QByteArray bytes;
    BIO* bio = nullptr;
    ~FileBio() { BIO_free(bio); }
};

bool open_pem(const QString& path, FileBio& file, QString& error) {
    QFile input(path);
    if (!input.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read %1: %2").arg(path, input.errorString());
        return false;
    }
    file.bytes = input.readAll();
    file.bio = BIO_new_mem_buf(file.bytes.constData(), int(file.bytes.size()));
    if (file.bio == nullptr) error = take_tls_errors(QStringLiteral("out of memory"));
    return file.bio != nullptr;
}

}  // namespace

QString take_tls_errors(const QString& fallback) {
    QStringList errors;
    // Each call takes the oldest error off the queue, so the loop both empties it and keeps the
    // errors in the order they arose.
    while (const unsigned long code = ERR_get_error()) {
        char text[256];
        ERR_error_string_n(code, text, sizeof(text));
        errors << QString::fromLatin1(text);
    }
    return errors.isEmpty() ? fallback : errors.join(QStringLiteral("; "));
}

std::unique_ptr<TlsContext> TlsContext::load(const QString& certificate_path, const QString& private_key_path,
                                             QString& error) {
    ERR_clear_error();
    FileBio certificate_file;
    FileBio key_file;
    if (!open_pem(certificate_path, certificate_file, error) || !open_pem(private_key_path, key_file, error))
        return nullptr;
    X509* certificate = PEM_read_bio_X509(certificate_file.bio, nullptr, nullptr, nullptr);
    if (certificate == nullptr) {
        error = QStringLiteral("%1 holds no PEM certificate").arg(certificate_path);
        ERR_clear_error();
        return nullptr;
    }
    EVP_PKEY* key = PEM_read_bio_PrivateKey(key_file.bio, nullptr, nullptr, nullptr);
    // Wiped whether or not parsing succeeded; the BIO still points here, so nothing may read from
    // it afterwards.
    explicit_bzero(key_file.bytes.data(), size_t(key_file.bytes.size()));
    if (key == nullptr) {
        X509_free(certificate);
        error = QStringLiteral("%1 holds no PEM private key").arg(private_key_path);
        ERR_clear_error();
        return nullptr;
    }
    SSL_CTX* context = SSL_CTX_new(TLS_server_method());
    const bool ready = context != nullptr && SSL_CTX_set_min_proto_version(context, TLS1_3_VERSION) == 1 &&
                       SSL_CTX_use_certificate(context, certificate) == 1 &&
                       SSL_CTX_use_PrivateKey(context, key) == 1 && SSL_CTX_check_private_key(context) == 1 &&
                       SSL_CTX_set_num_tickets(context, 0) == 1;
    // The context holds its own references to both, so these are dropped on success and failure
    // alike.
    X509_free(certificate);
    EVP_PKEY_free(key);
    if (!ready) {
        error = QStringLiteral("cannot use %1 with %2: %3")
                    .arg(certificate_path, private_key_path, take_tls_errors(QStringLiteral("unknown error")));
        SSL_CTX_free(context);
        return nullptr;
    }
    SSL_CTX_set_verify(context, SSL_VERIFY_NONE, nullptr);
    // Buffers stay while a connection is busy (a handshake would otherwise take and give them back
    // record by record); TlsConnection gives them back once it is idle.
    SSL_CTX_set_mode(context, SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
    SSL_CTX_set_session_cache_mode(context, SSL_SESS_CACHE_OFF);
    // A client that closes without a TLS goodbye has simply ended its connection.
    SSL_CTX_set_options(context, SSL_OP_IGNORE_UNEXPECTED_EOF);
    // The constructor is private, out of reach of std::make_unique.
    return std::unique_ptr<TlsContext>(new TlsContext(context));
}

TlsContext::~TlsContext() { SSL_CTX_free(context_); }

}  // namespace msgserver
