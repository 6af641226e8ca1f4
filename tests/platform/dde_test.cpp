/*
 * Checks that a conversation delivers requests and macros only while it is linked to a registered
 * service that accepts the topic. SetLink looks the service up in the registry, RequestData and
 * ExecuteMacro then pass their text to it, and CloseLink ends the delivery. The registry is one
 * instance for the whole process, so tests swap in their own services and the fixture puts the
 * built-in ones back.
 */
#include "platform/dde_client.h"
#include "platform/progman_service.h"

#include <QDir>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// Records every transaction it is given.
class RecordingService : public qs::DdeService {
public:
    struct Call { QString kind, topic, text; int timeout; };
    std::vector<Call> calls;
    QString topic = QStringLiteral("WWW_OpenURL");

    // An empty topic is accepted as well; any other has to match exactly, including its case.
    bool acceptsTopic(const QString &t) const override { return t.isEmpty() || t == topic; }
    std::optional<QString> request(const QString &t, const QString &item, int timeoutMs) override
    {
        calls.push_back({QStringLiteral("request"), t, item, timeoutMs});
        return QStringLiteral("ok");
    }
    bool execute(const QString &t, const QString &command) override
    {
        // A macro carries no timeout, so 0 fills the field.
        calls.push_back({QStringLiteral("execute"), t, command, 0});
        return true;
    }
};

class DdeTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // Put the built-in service back for the next test.
        qs::DdeRegistry::instance().registerService(QStringLiteral("Netscape"),
                                                    std::make_shared<qs::NetscapeService>());
        qs::DdeRegistry::instance().registerService(QStringLiteral("progman"),
                                                    std::make_shared<qs::ProgmanService>());
    }
};

TEST_F(DdeTest, ConversationReachesTheRegisteredServiceOnlyWhenOpen)
{
    auto fake = std::make_shared<RecordingService>();
    qs::DdeRegistry::instance().registerService(QStringLiteral("Netscape"), fake);

    qs::TDdeClientConv conv;
    EXPECT_FALSE(conv.RequestData(QStringLiteral("x"), 1000).has_value());  // never opened
    EXPECT_FALSE(conv.SetLink(QStringLiteral("netscape"), QStringLiteral("OtherTopic")));
    // A refused SetLink leaves the conversation closed, so this request must fail without reaching
    // the service.
    EXPECT_FALSE(conv.RequestData(QStringLiteral("x")).has_value());
    // The service was registered as "Netscape"; its name is found without regard to case.
    ASSERT_TRUE(conv.SetLink(QStringLiteral("NETSCAPE"), QStringLiteral("WWW_OpenURL")));
    EXPECT_EQ(conv.RequestData(QStringLiteral("a,b"), 1000), QStringLiteral("ok"));
    conv.CloseLink();
    EXPECT_FALSE(conv.ExecuteMacro(QStringLiteral("[x]")));

    // Of the four sends only the request made while the link was open may arrive; the two before
    // it and the macro after CloseLink must leave no record.
    ASSERT_EQ(fake->calls.size(), 1u);
    EXPECT_EQ(fake->calls[0].topic, QStringLiteral("WWW_OpenURL"));
    EXPECT_EQ(fake->calls[0].text, QStringLiteral("a,b"));
    EXPECT_EQ(fake->calls[0].timeout, 1000);
}

TEST_F(DdeTest, NoServiceMeansNothingIsSent)
{
    // Registering a null pointer takes the service away, so SetLink finds nothing to open.
    qs::DdeRegistry::instance().registerService(QStringLiteral("progman"), nullptr);
    qs::TDdeClientConv conv;
    EXPECT_FALSE(conv.SetLink(QStringLiteral("progman"), QString()));
    EXPECT_FALSE(conv.ExecuteMacro(QStringLiteral("[CreateGroup(x)]")));
    qs::DdeRegistry::instance().registerService(QStringLiteral("Netscape"), nullptr);
    EXPECT_FALSE(conv.SetLink(QStringLiteral("Netscape"), QStringLiteral("WWW_OpenURL")));
}

TEST_F(DdeTest, NetscapeServiceOpensTheDocumentAsAFileUrl)
{
    QStringList opened;
    // The callback refers to the local list, so it must not run once the test body has ended;
    // TearDown replaces the service in the registry.
    auto service = std::make_shared<qs::NetscapeService>([&](const QString &url) {
        opened << url;
        return true;
    });
    qs::DdeRegistry::instance().registerService(QStringLiteral("Netscape"), service);

    struct Case { QString document; QString url; };
    // Commas stay as they are, but a space becomes %20 and "#" becomes %23, since a plain "#"
    // would start a fragment and cut the file name. A relative name is completed from the current
    // directory.
    const Case cases[] = {
        {QStringLiteral("/home/ann/web/a,b,,c.htm"), QStringLiteral("file:///home/ann/web/a,b,,c.htm")},
        {QStringLiteral("/tmp/my page #1.htm"), QStringLiteral("file:///tmp/my%20page%20%231.htm")},
        {QStringLiteral("rel.htm"), QUrl::fromLocalFile(QDir::current().absoluteFilePath("rel.htm")).toString()},
    };
    qs::TDdeClientConv conv;
    for (const Case &c : cases) {
        ASSERT_TRUE(conv.SetLink(QStringLiteral("Netscape"), QStringLiteral("WWW_OpenURL")));
        // The item is the document followed by a fixed suffix that starts with a comma. As
        // "a,b,,c.htm" has commas of its own, the service can't simply cut at the first one. The
        // answer "1" means the document was opened.
        EXPECT_EQ(conv.RequestData(c.document + qs::NetscapeService::kItemSuffix, 1000), QStringLiteral("1"));
        ASSERT_FALSE(opened.isEmpty());
        // takeLast also empties the list, so the final check can tell that the item without a
        // document added nothing.
        EXPECT_EQ(opened.takeLast(), c.url) << c.document.toStdString();
    }
    // A page without a file sends an item that begins with the comma: nothing is opened.
    EXPECT_EQ(conv.RequestData(qs::NetscapeService::kItemSuffix, 1000), QStringLiteral("0"));
    EXPECT_TRUE(opened.isEmpty());
}

}  // namespace
