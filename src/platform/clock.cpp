#include "platform/clock.h"

#include <optional>

namespace {
std::optional<QDateTime> &fixedMoment()
{
    static std::optional<QDateTime> moment;
    return moment;
}
} // namespace

namespace Clock {

QDateTime now()
{
    if (fixedMoment())
        return fixedMoment()->toLocalTime();
    return QDateTime::currentDateTime();
}

void setNow(const QDateTime &moment)
{
    fixedMoment() = moment;
}

void advanceSeconds(qint64 seconds)
{
    fixedMoment() = now().addSecs(seconds);
}

void reset()
{
    fixedMoment().reset();
}

bool isFixed()
{
    return fixedMoment().has_value();
}

} // namespace Clock
