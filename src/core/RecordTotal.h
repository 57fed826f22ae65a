#pragma once

#include <QString>
#include <optional>

// The total price of a record: pieces times price per piece. Both are whole numbers of 32 bits
// as the entry reads them (an empty field is 0, blanks around a number are ignored); their product
// is computed in 64 bits, so it never overflows.
namespace RecordTotal {

// The whole number that an entry field holds; none while it holds no whole number.
std::optional<qint32> entryNumber(const QString& text);
// The total as text; empty while pieces or price is no whole number.
QString totalText(const QString& pieces, const QString& price);
// Throws ConversionError, naming the text, when a field holds no whole number.
void requireNumber(const QString& text);

} // namespace RecordTotal
