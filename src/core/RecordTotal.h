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
// A price of whole crowns as a user types it, or as the program prints it: "1500", "1 500" (with
// a space or a no-break space between thousands), "150 Kč". What is stored: a plain number as it
// was typed, a printed one as its number ("1500"); throws ConversionError when the text is no
// such price, saying so of crowns and hellers.
QString wholeCrowns(const QString& text);

} // namespace RecordTotal
