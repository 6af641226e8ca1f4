#pragma once
// A DDE client conversation over an in-process registry of services.
//
// Programs talk to other programs through named services and topics, as they did over DDEML.
// Here a service is an object registered under its name; two are built in: "Netscape" (topic
// "WWW_OpenURL": opens the requested document in the user's web browser) and
// "progman" (Program Manager groups and items become desktop menu entries: progman_service.h).
// Tests register fakes in their place.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace qs {

class DdeService {
public:
    virtual ~DdeService() = default;
    // Whether a conversation on `topic` can be opened; an empty topic asks for the service's own.
    virtual bool acceptsTopic(const QString &topic) const = 0;
    // A request transaction for text; no value when the service gives no answer in time.
    virtual std::optional<QString> request(const QString &topic, const QString &item, int timeoutMs) = 0;
    // An execute transaction; true when the command was accepted for delivery.
    virtual bool execute(const QString &topic, const QString &command) = 0;
};

// Services by name, matched without regard to case.
class DdeRegistry {
public:
    static DdeRegistry &instance();
    // Registers `service` under `name`, replacing any earlier one; a null service unregisters.
    void registerService(const QString &name, std::shared_ptr<DdeService> service);
    std::shared_ptr<DdeService> find(const QString &name) const;

private:
    DdeRegistry();
    struct Entry { QString name; std::shared_ptr<DdeService> service; };
    std::vector<Entry> entries_;
};

// The client side of one conversation, in the manner of the class library's component.
class TDdeClientConv {
public:
    enum class ConnectMode { Automatic, Manual };

    ConnectMode connectMode = ConnectMode::Automatic;

    ~TDdeClientConv() { CloseLink(); }

    // Sets service and topic anew; any open conversation is closed first, and in automatic mode
    // the new one is opened at once. True when the conversation is open afterwards.
    bool SetLink(const QString &service, const QString &topic);
    bool OpenLink();
    void CloseLink();
    bool isOpen() const { return service_ != nullptr; }

    std::optional<QString> RequestData(const QString &item, int timeoutMs = 1000);
    bool ExecuteMacro(const QString &command);

private:
    QString serviceName_;
    QString topic_;
    std::shared_ptr<DdeService> service_;
};

// The built-in "Netscape" service: topic "WWW_OpenURL", item "<document>,,0xFFFFFFFF,0x3,,,".
class NetscapeService : public DdeService {
public:
    // Opens a URL in the user's default browser; the default starts xdg-open by argument list.
    using UrlOpener = std::function<bool(const QString &url)>;
    explicit NetscapeService(UrlOpener opener = {});

    static const QString kItemSuffix;
    // The document named by a request item: the item without its fixed suffix (names may hold commas).
    static QString documentFromItem(const QString &item);
    // file:// URL of the document's absolute path; empty for an empty name.
    static QString fileUrlFor(const QString &document);

    bool acceptsTopic(const QString &topic) const override;
    std::optional<QString> request(const QString &topic, const QString &item, int timeoutMs) override;
    bool execute(const QString &topic, const QString &command) override;

private:
    UrlOpener opener_;
};

}  // namespace qs
