#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

class Database;

// What a kind, or the whole breeding, brought in during one year. Every sum is an exact 64-bit
// whole number; a stored total, count or material price that is no whole number stops the
// computation with "'x' není platné celé číslo." followed by where the text is stored
// (ConversionError), and a sum beyond 64 bits with a Czech message (AppError). Nothing is
// returned half-computed.

// The figures of one kind: purchases ("N") and sales ("P") of the year.
struct KindFigures {
    qint64 boughtPieces = 0;
    qint64 purchaseTotal = 0;
    qint64 soldPieces = 0;
    qint64 saleTotal = 0;
    qint64 profit = 0;
};

// The figures of every kind of a list, the material and the totals of the year.
struct YearFigures {
    QList<KindFigures> kinds;
    qint64 material = 0;
    qint64 totalExpenses = 0;
    qint64 totalIncome = 0;
    qint64 totalProfit = 0;
};

// The figures of the kind whose table is named, in a year.
KindFigures computeKindFigures(Database& database, const QString& kindTable, const QString& year);
// The figures of every listed kind, in list order, then the material of the year and the totals.
YearFigures computeYearFigures(Database& database, const QStringList& kindTables,
                               const QString& year);
