#pragma once

#include "io/TableColumns.h"
#include "io/TableRecord.h"

#include <functional>

class Ledger;

// A table of records on its way into the ledger: its header, each row checked as the record it
// would be, and the records brought in as one step that one undo takes back.
namespace TableImport {

// The table's header: the first row that holds a cell, and its line. Throws Failure when the
// table cannot be read, ImportTableEmpty when it holds no row.
struct Header {
    int line = 0;
    QStringList titles;
};
Header headerOf(const QString& path);

// How a row stands: it comes in, or it is left out because it cannot be a record (its problem
// says why), the ledger holds it already, a row above it in the table is the same record, or its
// total is not pieces times price. The user may take in a row left out for the last three.
enum class Standing { Comes, Refused, InLedger, Repeated, TotalDiffers };
struct CheckedRow {
    TableRecord record;
    Standing standing = Standing::Comes;
};
using CheckedRowSink = std::function<bool(const CheckedRow&)>;

// Checks every row below the header against the ledger as it stands; hands each to the sink, in
// the table's order, until it answers false. Throws Failure when the table cannot be read.
void check(const QString& path, const Header& header, const TableColumns::Mapping& mapping,
           Ledger& ledger, const CheckedRowSink& sink);

// What an import brought in: its records, the kinds they went to, and the rows left out.
struct Summary {
    qint64 records = 0;
    int kinds = 0;
    qint64 leftOut = 0;
};

// Brings in the rows that come in, checked as they are read, as one step: a row that the ledger
// holds already, or that the table holds above it, is left out. Nothing is brought in when the
// table cannot be read to its end (Failure) or the ledger refuses a record (AppError).
Summary importRows(const QString& path, const Header& header, const TableColumns::Mapping& mapping,
                   Ledger& ledger, const QString& takenBack);

// Brings in the records chosen, as one step; the step is called after each record (and may stop
// the import by throwing).
Summary importRecords(const QList<ImportedRecord>& records, qint64 leftOut, Ledger& ledger,
                      const QString& takenBack, const std::function<void()>& step = {});

} // namespace TableImport
