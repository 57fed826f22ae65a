#pragma once

#include <QString>

// The records that a listing, a search or an entry works on: one kind's table, one side and one
// year.
struct RecordScope {
    // The side of a record, as the records keep it.
    static inline const QString Purchases = QStringLiteral("N");
    static inline const QString Sales = QStringLiteral("P");

    // The kind's name, as its table is named; empty before a kind is shown.
    QString table;
    QString side;
    QString year;

    bool operator==(const RecordScope&) const = default;
};
