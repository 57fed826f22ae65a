#include "core/RecordTotal.h"

#include "core/AppError.h"

namespace RecordTotal {

std::optional<qint32> entryNumber(const QString& text)
{
    if (text.isEmpty())
        return 0;
    bool ok = false;
    const int number = text.trimmed().toInt(&ok, 10);
    return ok ? std::optional<qint32>(number) : std::nullopt;
}

QString totalText(const QString& pieces, const QString& price)
{
    const auto count = entryNumber(pieces);
    const auto each = entryNumber(price);
    if (!count || !each)
        return {};
    return QString::number(qint64(*count) * qint64(*each));
}

void requireNumber(const QString& text)
{
    if (!entryNumber(text))
        throw ConversionError::notAnInteger(text.trimmed());
}

} // namespace RecordTotal
