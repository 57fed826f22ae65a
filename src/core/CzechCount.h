#pragma once

#include <QLocale>
#include <QString>

// A count with its noun in the Czech form the number takes: 1 položka, 2–4 položky, 5 and more
// (and 0) položek. The number is written with a thousands space.
inline QString czechCount(qint64 count, const QString& one, const QString& twoToFour,
                          const QString& fiveAndMore)
{
    const QString& noun = count == 1 ? one : count >= 2 && count <= 4 ? twoToFour : fiveAndMore;
    return QLocale(QLocale::Czech).toString(count) + QLatin1Char(' ') + noun;
}
