/*
 * "Hotovo" gains a full stop; "Hotovo!" stays, as ! sorts before it.
 */
#include "core/ErrorText.h"

QString errorBoxText(const QString& message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}
