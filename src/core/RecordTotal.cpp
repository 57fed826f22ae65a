/*
 * Reads whole numbers out of entry fields and computes a record's total from them. entryNumber is
 * the one parser, so the total, the check and the price agree on what counts as a number. On other
 * text totalText gives an empty result, while requireNumber and wholeCrowns throw.
 */
#include "core/RecordTotal.h"

#include "core/AppError.h"

#include <QRegularExpression>

namespace RecordTotal {

std::optional<qint32> entryNumber(const QString& text)
{
    if (text.isEmpty())
        return 0;
    bool ok = false;
    // Fails beyond 32 bits as well: "2147483648" gives none.
    const int number = text.trimmed().toInt(&ok, 10);
    return ok ? std::optional<qint32>(number) : std::nullopt;
}

QString totalText(const QString& pieces, const QString& price)
{
    const auto count = entryNumber(pieces);
    const auto each = entryNumber(price);
    if (!count || !each)
        return {};
    // Widened before multiplying: 46341 times 46341 is 2147488281, already past 32 bits.
    return QString::number(qint64(*count) * qint64(*each));
}

void requireNumber(const QString& text)
{
    if (!entryNumber(text))
        throw ConversionError::notAnInteger(text.trimmed());
}

QString wholeCrowns(const QString& text)
{
    // A plain number is kept as it was typed.
    if (entryNumber(text))
        return text;
    QString number = text.trimmed();
    if (number.endsWith(QStringLiteral("Kč"), Qt::CaseInsensitive))
        number.chop(2);
    // Thousands apart, as the program prints them: digits in groups of three.
    static const QRegularExpression grouped(QStringLiteral("^-?\\d{1,3}([ \u00A0\u202F]\\d{3})+$"));
    number = number.trimmed();
    // "1 500 Kč" is "1 500" by now and becomes "1500"; "15 00" keeps its blank and is refused
    // below.
    if (grouped.match(number).hasMatch())
        number.remove(QRegularExpression(QStringLiteral("[ \u00A0\u202F]")));
    if (entryNumber(number))
        return QString::number(*entryNumber(number));
    static const QRegularExpression fraction(QStringLiteral("^-?[\\d \u00A0\u202F]*[.,]\\d+$"));
    if (fraction.match(number).hasMatch())
        throw ConversionError(Failure::Kind::NotWholeCrowns, {text.trimmed()});
    throw ConversionError::notAnInteger(text.trimmed());
}

} // namespace RecordTotal
