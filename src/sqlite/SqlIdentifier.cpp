/*
 * Doubles inner quotes, so a"b becomes "a""b", and compares names after folding A to Z alone.
 */
#include "sqlite/SqlIdentifier.h"

#include <algorithm>

QString quoteIdentifier(const QString& name)
{
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

bool sameIdentifier(QStringView a, QStringView b)
{
    // Č and č stay different, as they do for SQLite.
    const auto folded = [](QChar c) {
        return c >= u'A' && c <= u'Z' ? QChar(c.unicode() - u'A' + u'a') : c;
    };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [&](QChar x, QChar y) { return folded(x) == folded(y); });
}
