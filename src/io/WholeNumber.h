#pragma once

#include <QByteArrayView>
#include <optional>

// A whole number as the entries take it (blanks around, a sign, leading zeros), or none.
inline std::optional<qint64> wholeNumber(QByteArrayView text)
{
    bool ok = false;
    const qint64 number = text.trimmed().toLongLong(&ok, 10);
    return ok ? std::optional<qint64>(number) : std::nullopt;
}
