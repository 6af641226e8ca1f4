#include "platform/clock.h"

namespace qs {

namespace {

Clock *&current() {
    static Clock *clock = nullptr;
    return clock;
}

}  // namespace

QDateTime Clock::now() const { return QDateTime::currentDateTime(); }

Clock &Clock::instance() {
    static Clock system;
    return current() ? *current() : system;
}

void Clock::setInstance(Clock *clock) { current() = clock; }

QString Clock::shortDateText(const QDateTime &moment) {
    const QLocale locale;
    return locale.toString(moment.date(), locale.dateFormat(QLocale::ShortFormat));
}

QString Clock::longTimeFormat(const QLocale &locale) {
    // Drops each unquoted run of "t" (the zone) with the blanks before it; quoted text stays.
    const QString format = locale.timeFormat(QLocale::LongFormat);
    QString out;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
        } else if (!quoted && c == QLatin1Char('t')) {
            while (!out.isEmpty() && out.back().isSpace())
                out.chop(1);
            while (i + 1 < format.size() && format[i + 1] == QLatin1Char('t'))
                ++i;
            continue;
        }
        out += c;
    }
    return out.trimmed();
}

QString Clock::longTimeText(const QDateTime &moment) {
    const QLocale locale;
    return locale.toString(moment.time(), longTimeFormat(locale));
}

QString Clock::shortDateNow() { return shortDateText(instance().now()); }

QString Clock::longTimeNow() { return longTimeText(instance().now()); }

}  // namespace qs
