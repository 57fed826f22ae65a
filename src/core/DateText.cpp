/*
 * Writes dates as text and reads them back. Reading cuts day, full stop, month, full stop and year
 * off the front of one shrinking view; parseDateText then checks the calendar, while hasDateForm
 * stops at the form.
 */
#include "core/DateText.h"

namespace {

// Reads a run of digits of the given lengths from the front of the text.
std::optional<int> takeNumber(QStringView& text, int minDigits, int maxDigits)
{
    int value = 0;
    int digits = 0;
    // Digits beyond maxDigits stay in the text, so 123.1.2006 fails where a full stop should
    // follow 12. isDigit() also accepts digits of other scripts, for which subtracting '0' would
    // give a wrong value, hence the limit to ASCII.
    while (digits < text.size() && digits < maxDigits && text[digits].isDigit() &&
           text[digits].unicode() < 128) {
        value = value * 10 + (text[digits].unicode() - u'0');
        ++digits;
    }
    if (digits < minDigits)
        return std::nullopt;
    text = text.mid(digits);
    return value;
}

bool takeFullStop(QStringView& text)
{
    if (text.isEmpty() || text.front() != u'.')
        return false;
    text = text.mid(1);
    return true;
}

} // namespace

QString formatDateText(QDate date)
{
    return date.toString(QStringLiteral("d.M.yyyy"));
}

namespace {

struct DateParts {
    int day;
    int month;
    int year;
};

std::optional<DateParts> datePartsOf(QStringView text)
{
    text = text.trimmed();
    const auto day = takeNumber(text, 1, 2);
    if (!day || !takeFullStop(text))
        return std::nullopt;
    const auto month = takeNumber(text, 1, 2);
    if (!month || !takeFullStop(text))
        return std::nullopt;
    const auto year = takeNumber(text, 4, 4);
    // Anything left over refuses the text: 5.3.20061 still holds a 1 after its four-digit year.
    if (!year || !text.isEmpty())
        return std::nullopt;
    return DateParts{*day, *month, *year};
}

} // namespace

std::optional<QDate> parseDateText(QStringView text)
{
    const std::optional<DateParts> parts = datePartsOf(text);
    if (!parts || !QDate::isValid(parts->year, parts->month, parts->day))
        return std::nullopt;
    return QDate(parts->year, parts->month, parts->day);
}

bool hasDateForm(QStringView text)
{
    return datePartsOf(text).has_value();
}
