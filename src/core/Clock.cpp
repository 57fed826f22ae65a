/*
 * Both texts come from today(), so a replaced clock governs them too.
 */
#include "core/Clock.h"

#include "core/DateText.h"

QString Clock::todayText() const
{
    return formatDateText(today());
}

QString Clock::todayYear() const
{
    return QString::number(today().year());
}
