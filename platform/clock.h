#pragma once
// The moment, through one injectable clock, and the texts that dates and times written into
// documents and files take: the locale's short date and long time, the latter without a
// time-zone name (every locale's long time format ends in one, which a stamp in a page or a
// settings file must not carry).

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace qs {

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const;  // local time

    // The clock in use; setInstance does not take ownership, nullptr restores the system clock.
    static Clock &instance();
    static void setInstance(Clock *clock);

    // The default locale's short date format ("M/d/yy" for en_US, "d MMM yyyy" for C).
    static QString shortDateText(const QDateTime &moment);
    // The default locale's long time format with its time-zone part removed
    // ("h:mm:ss AP" for en_US, "HH:mm:ss" for C).
    static QString longTimeText(const QDateTime &moment);
    static QString longTimeFormat(const QLocale &locale);

    // The texts of instance().now().
    static QString shortDateNow();
    static QString longTimeNow();
};

// A clock that stands still until told otherwise, for tests.
class FixedClock : public Clock {
public:
    explicit FixedClock(QDateTime moment) : m_moment(std::move(moment)) {}
    QDateTime now() const override { return m_moment; }
    void set(const QDateTime &moment) { m_moment = moment; }

private:
    QDateTime m_moment;
};

// Installs a clock for the life of a scope (tests), then restores the system clock.
class ScopedClock {
public:
    explicit ScopedClock(Clock &clock) { Clock::setInstance(&clock); }
    ~ScopedClock() { Clock::setInstance(nullptr); }
    ScopedClock(const ScopedClock &) = delete;
    ScopedClock &operator=(const ScopedClock &) = delete;
};

}  // namespace qs
