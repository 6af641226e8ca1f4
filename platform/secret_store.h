#pragma once
// Protection of stored passwords (the settings file's FTP password, the site list's third lines).
//
// A protected value is "qsenc1:" followed by base64 of nonce and ciphertext, sealed with a random
// per-user key kept in a file of mode 0600. A stored value without that prefix is a password from
// an older file and is taken as it stands; a protected value that does not open (the key file
// lost or replaced, the value damaged) reads as empty, never as the password, and open() tells
// the caller so, to keep the stored value and ask for the password again.

#include <QByteArray>
#include <QString>

#include <optional>

namespace qs {

class SecretStore {
public:
    explicit SecretStore(QString keyFile);
    // The store of the current user, keyed by the file "quillstead.key" in the settings directory.
    static SecretStore forUser();

    // Seals `plain`; an empty string when the key cannot be had (the caller must not store it then).
    QString protect(const QString &plain) const;
    QString unprotect(const QString &stored) const;
    // The password a stored value holds; none when it is protected and does not open.
    std::optional<QString> open(const QString &stored) const;

    static bool isProtected(const QString &stored);
    static const QString kPrefix;

    QString keyFile() const { return keyFile_; }

    // The key, created on first use; empty when it cannot be read or created.
    QByteArray key() const;

private:
    QString keyFile_;
};

}  // namespace qs
