#include "platform/secret_store.h"

#include "platform/app_paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sodium.h>
#include <unistd.h>

namespace qs {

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

static QByteArray readKey(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray key = file.read(crypto_secretbox_KEYBYTES + 1);
    return key.size() == crypto_secretbox_KEYBYTES ? key : QByteArray();
}

QByteArray SecretStore::key() const
{
    if (sodium_init() < 0)
        return {};
    QByteArray key = readKey(keyFile_);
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
