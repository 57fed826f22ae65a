/*
 * Turns dates into day.month.year text without leading zeros and reads such text back, allowing
 * white space around it.
 */
#include "DateText.h"

#include <QRegularExpression>

QString formatDateText(QDate date)
{
    return date.toString(QStringLiteral("d.M.yyyy"));
}

std::optional<QDate> parseDateText(QStringView text)
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(^\s*(\d{1,2})\.(\d{1,2})\.(\d{4})\s*$)"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QDate date(match.capturedView(3).toInt(), match.capturedView(2).toInt(),
                     match.capturedView(1).toInt());
    // 31.2.2024 passes the pattern, so only this check refuses it.
    if (!date.isValid())
        return std::nullopt;
    return date;
}
