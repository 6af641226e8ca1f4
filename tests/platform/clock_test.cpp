/*
 * Checks the date and time texts Clock builds from the default locale, and that the current time
 * can be replaced. The texts take either a given moment or the time of Clock::instance(), which a
 * ScopedClock exchanges until its block ends.
 */
#include "platform/clock.h"

#include "tests/platform/platform_test_env.h"

namespace qs {
namespace {

class ClockTest : public ::testing::Test {
protected:
    // The default locale is shared by the whole process, so it is reset for the tests that follow.
    void TearDown() override { QLocale::setDefault(QLocale::system()); }
    const QDateTime moment{QDate(2026, 3, 7), QTime(14, 5, 9)};
};

TEST_F(ClockTest, TextsFollowTheLocaleWithoutAZone) {
    struct Case {
        const char *locale;
        QString date, time;
    };
    const Case cases[] = {
        {"C", "7 Mar 2026", "14:05:09"},
        {"en_US", "3/7/26", "2:05:09 PM"},
        {"de_DE", "07.03.26", "14:05:09"},
        {"en_GB", "07/03/2026", "14:05:09"},
    };
    for (const Case &c : cases) {
        QLocale::setDefault(QLocale(c.locale));
        EXPECT_EQ(Clock::shortDateText(moment), c.date) << c.locale;
        EXPECT_EQ(Clock::longTimeText(moment), c.time) << c.locale;
    }
}

TEST_F(ClockTest, ZoneIsDroppedFromAnyFormat) {
    // Every locale's long time format names the zone; none of our texts may.
    for (const QLocale &l : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
        const QString f = Clock::longTimeFormat(l);
        // In Qt formats text between single quotes is literal, so only a t outside them stands for
        // the zone. A doubled quote flips the flag twice and so leaves it as it was.
        QString unquoted;
        bool quoted = false;
        for (QChar ch : f) {
            if (ch == QLatin1Char('\'')) quoted = !quoted;
            else if (!quoted) unquoted += ch;
        }
        ASSERT_FALSE(unquoted.contains(QLatin1Char('t'))) << l.name().toStdString() << ": " << f.toStdString();
        ASSERT_FALSE(f.isEmpty()) << l.name().toStdString();
    }
}

TEST_F(ClockTest, InjectedClockDrivesTheTextsOfNow) {
    QLocale::setDefault(QLocale::c());
    FixedClock fixed(moment);
    {
        ScopedClock scope(fixed);
        EXPECT_EQ(Clock::instance().now(), moment);
        EXPECT_EQ(Clock::shortDateNow(), "7 Mar 2026");
        EXPECT_EQ(Clock::longTimeNow(), "14:05:09");
        // The clock is read again at each call: 60 seconds after 14:05:09 the text is 14:06:09.
        fixed.set(moment.addSecs(60));
        EXPECT_EQ(Clock::longTimeNow(), "14:06:09");
    }
    EXPECT_NE(&Clock::instance(), &fixed);
    // A few seconds are allowed because the two times are read one after the other.
    EXPECT_LE(qAbs(Clock::instance().now().secsTo(QDateTime::currentDateTime())), 5);
}

}  // namespace
}  // namespace qs
