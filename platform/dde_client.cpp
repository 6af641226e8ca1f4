#include "platform/dde_client.h"

#include "platform/progman_service.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace qs {

DdeRegistry &DdeRegistry::instance()
{
    static DdeRegistry registry;
    return registry;
}

DdeRegistry::DdeRegistry()
{
    registerService(QStringLiteral("Netscape"), std::make_shared<NetscapeService>());
    registerService(QStringLiteral("progman"), std::make_shared<ProgmanService>());
}

void DdeRegistry::registerService(const QString &name, std::shared_ptr<DdeService> service)
{
    std::erase_if(entries_, [&](const Entry &e) { return e.name.compare(name, Qt::CaseInsensitive) == 0; });
    if (service)
        entries_.push_back({name, std::move(service)});
}

std::shared_ptr<DdeService> DdeRegistry::find(const QString &name) const
{
    for (const Entry &e : entries_)
        if (e.name.compare(name, Qt::CaseInsensitive) == 0)
            return e.service;
    return nullptr;
}

bool TDdeClientConv::SetLink(const QString &service, const QString &topic)
{
    CloseLink();
    serviceName_ = service;
    topic_ = topic;
    if (connectMode == ConnectMode::Automatic)
        return OpenLink();
    return false;
}

bool TDdeClientConv::OpenLink()
{
    CloseLink();
    auto service = DdeRegistry::instance().find(serviceName_);
    if (service && service->acceptsTopic(topic_))
        service_ = std::move(service);
    return isOpen();
}

void TDdeClientConv::CloseLink()
{
    service_.reset();
}

std::optional<QString> TDdeClientConv::RequestData(const QString &item, int timeoutMs)
{
    if (!service_)
        return std::nullopt;
    return service_->request(topic_, item, timeoutMs);
}

bool TDdeClientConv::ExecuteMacro(const QString &command)
{
    return service_ && service_->execute(topic_, command);
}

const QString NetscapeService::kItemSuffix = QStringLiteral(",,0xFFFFFFFF,0x3,,,");

static bool openWithXdgOpen(const QString &url)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    return !program.isEmpty() && QProcess::startDetached(program, {url});
}

NetscapeService::NetscapeService(UrlOpener opener)
    : opener_(opener ? std::move(opener) : UrlOpener(openWithXdgOpen))
{
}

QString NetscapeService::documentFromItem(const QString &item)
{
    if (item.endsWith(kItemSuffix))
        return item.left(item.size() - kItemSuffix.size());
    // A shorter argument list: the URL is its first field.
    return item.section(QLatin1Char(','), 0, 0);
}

QString NetscapeService::fileUrlFor(const QString &document)
{
    if (document.isEmpty())
        return {};
    return QUrl::fromLocalFile(QFileInfo(document).absoluteFilePath()).toString(QUrl::FullyEncoded);
}

bool NetscapeService::acceptsTopic(const QString &topic) const
{
    return topic.compare(QStringLiteral("WWW_OpenURL"), Qt::CaseInsensitive) == 0;
}

std::optional<QString> NetscapeService::request(const QString &topic, const QString &item, int)
{
    if (!acceptsTopic(topic))
        return std::nullopt;
    const QString url = fileUrlFor(documentFromItem(item));
    // The browser's window id is the reply; 0 says no window took the document.
    if (url.isEmpty() || !opener_(url))
        return QStringLiteral("0");
    return QStringLiteral("1");
}

bool NetscapeService::execute(const QString &, const QString &)
{
    return false;
}

}  // namespace qs
