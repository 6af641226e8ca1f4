/*
 * Seals passwords with libsodium's secretbox and opens them again. protect and open both get the
 * key from key(), which reads the key file anew on each call and creates it on first use. A sealed
 * value is the prefix and the base64 of nonce, authentication tag and ciphertext, and open takes
 * it apart in that order. An empty key means failure, which protect reports as an empty string and
 * open as no value.
 */
#include "platform/secret_store.h"

#include "platform/app_paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <sodium.h>
#include <unistd.h>

namespace qs {

// Part of the stored format: with another prefix, values sealed before would be taken for plain
// passwords.
const QString SecretStore::kPrefix = QStringLiteral("qsenc1:");

SecretStore::SecretStore(QString keyFile) : keyFile_(std::move(keyFile)) {}

SecretStore SecretStore::forUser()
{
    return SecretStore(AppPaths::windowsDir() + QStringLiteral("/quillstead.key"));
}

bool SecretStore::isProtected(const QString &stored)
{
    return stored.startsWith(kPrefix);
}

// A key that others can read is no secret: its mode goes back to 0600 before it is used, and a
// key whose mode cannot be restored (another owner's file) is refused.
static QByteArray readKey(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    QByteArray key;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return {};
    }
    if ((st.st_mode & 077) != 0 && ::fchmod(fd, 0600) != 0) {
        qWarning("The key file %s is open to other users and its mode cannot be set to 0600: %s; "
                 "the passwords it seals are not used.", name.constData(), strerror(errno));
        ::close(fd);
        return {};
    }
    // One byte of room beyond the key's 32 exposes a file that is too long: 33 bytes read differ
    // from 32, and the key is refused.
    key.resize(crypto_secretbox_KEYBYTES + 1);
    const ssize_t got = ::read(fd, key.data(), key.size());
    ::close(fd);
    return got == crypto_secretbox_KEYBYTES ? key.left(got) : QByteArray();
}

QByteArray SecretStore::key() const
{
    if (sodium_init() < 0)
        return {};
    QByteArray key = readKey(keyFile_);
    // An existing file that gave no key is not replaced, since a new key could not open anything
    // sealed with the old one.
    if (!key.isEmpty() || QFileInfo::exists(keyFile_))
        return key;
    // Created exclusively, so two programs starting together agree on one key.
    QDir().mkpath(QFileInfo(keyFile_).absolutePath());
    const QByteArray name = QFile::encodeName(keyFile_);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return readKey(keyFile_);
    key.resize(crypto_secretbox_KEYBYTES);
    randombytes_buf(key.data(), key.size());
    const bool written = ::write(fd, key.constData(), key.size()) == key.size() && ::fsync(fd) == 0;
    ::close(fd);
    // A partial file must go: readKey would refuse its length, and because it exists no later call
    // would create a key.
    if (!written) {
        ::unlink(name.constData());
        return {};
    }
    return key;
}

QString SecretStore::protect(const QString &plain) const
{
    const QByteArray k = key();
    if (k.isEmpty())
        return {};
    const QByteArray message = plain.toUtf8();
    // Room for nonce, tag and text: for abc that is 24 + 16 + 3 = 43 bytes, or 60 base64
    // characters after the prefix. The nonce is drawn afresh for each value, as one nonce must not
    // serve two messages under the same key.
    QByteArray sealed(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + message.size(), '\0');
    auto *nonce = reinterpret_cast<unsigned char *>(sealed.data());
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char *>(message.constData()), message.size(), nonce,
                          reinterpret_cast<const unsigned char *>(k.constData()));
    return kPrefix + QString::fromLatin1(sealed.toBase64());
}

QString SecretStore::unprotect(const QString &stored) const
{
    return open(stored).value_or(QString());
}

std::optional<QString> SecretStore::open(const QString &stored) const
{
    if (!isProtected(stored))
        return stored;
    // Decoding skips characters that are not base64, so damage is noticed by the length check or
    // by the tag in crypto_secretbox_open_easy.
    const QByteArray sealed = QByteArray::fromBase64(stored.mid(kPrefix.size()).toLatin1());
    const qsizetype overhead = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
    const QByteArray k = key();
    if (k.isEmpty() || sealed.size() < overhead)
        return std::nullopt;
    QByteArray message(sealed.size() - overhead, '\0');
    const auto *nonce = reinterpret_cast<const unsigned char *>(sealed.constData());
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char *>(message.data()),
                                   nonce + crypto_secretbox_NONCEBYTES, sealed.size() - crypto_secretbox_NONCEBYTES,
                                   nonce, reinterpret_cast<const unsigned char *>(k.constData())) != 0)
        return std::nullopt;
    return QString::fromUtf8(message);
}

}  // namespace qs
