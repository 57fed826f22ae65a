#pragma once

#include "io/SheetRows.h"
#include "io/TableColumns.h"
#include "ledger/Ledger.h"

// A row of a table as the record it would be: its kind, side and fields as the ledger keeps them
// (a date written 5.3.2026, whole numbers without spaces, the total worked out), or why it
// cannot be one.
struct TableRecord {
    enum class Problem {
        None,
        NoDate,
        NotADate,
        NoSuchDay,
        NoPieces,
        PiecesNotWhole,
        NoPrice,
        PriceNotWhole,
        IdentificationTooLong,
        NoteTooLong,
        NoKind,
        // A kind the ledger does not list.
        UnknownKind,
        NoSide,
    };
    int line = 0;
    ImportedRecord imported;
    Problem problem = Problem::None;
    // What the problem names: the text that is no date, number or side.
    QString problemText;
    // The total the table gives, where it is not pieces times price.
    QString givenTotal;

    bool canBeStored() const { return problem == Problem::None; }
    bool totalDiffers() const { return !givenTotal.isEmpty(); }
};

namespace TableRecords {

// The record of a row; the line is the row's in its table.
TableRecord recordOf(int line, const SheetRow& row, const TableColumns::Mapping& mapping);

// The side ("N", "P") that a cell names: "Nákup", "nákup", "N", "Prodej", "P"…; empty when none.
QString sideOf(const QString& text);

} // namespace TableRecords
