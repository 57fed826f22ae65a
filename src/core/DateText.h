#pragma once

#include <QDate>
#include <QString>
#include <optional>

// Dates are kept as text written day.month.year with full stops, such as 5.3.2006.
QString formatDateText(QDate date);

// The date that a text names, when it is a real date written day.month.year with a four-digit
// year; blanks around the text are allowed.
std::optional<QDate> parseDateText(QStringView text);

// Whether a text is written day.month.year with a four-digit year, whether or not that day
// exists (31.2.2026 is of the form, but no date).
bool hasDateForm(QStringView text);
