/*
 * Turns the rows of a table file into ledger records, either to show how each row stands or to
 * store them. The header is found first, and its line then tells later readings where the records
 * begin. Each row passes through the column mapping, the ledger's kind names and the search for
 * equal records, which together give its Standing. Checking and importing share this path, so they
 * judge rows by the same rules; records already chosen skip it and go straight to the ledger.
 */
#include "io/TableImport.h"

#include "core/AppError.h"
#include "io/SheetReader.h"
#include "ledger/SameRecords.h"

#include <QHash>

namespace TableImport {

namespace {

// The kinds of the ledger by the names a table gives them, looked up once each.
class KindNames {
public:
    explicit KindNames(Ledger& ledger)
        : m_ledger(ledger)
    {
    }
    std::optional<QString> operator()(const QString& name)
    {
        auto found = m_known.find(name);
        // A name the ledger does not know is remembered as well, as an empty optional, so it is
        // not asked for again on each row.
        if (found == m_known.end())
            found = m_known.insert(name, m_ledger.kindNamed(name));
        return *found;
    }

private:
    Ledger& m_ledger;
    QHash<QString, std::optional<QString>> m_known;
};

// Reads the rows below the header as records, with their kinds as the ledger names them.
void readRecords(const QString& path, const Header& header, const TableColumns::Mapping& mapping,
                 Ledger& ledger, const std::function<bool(TableRecord&)>& sink)
{
    KindNames kinds(ledger);
    SheetReader::read(path, [&](int line, const SheetRow& row) {
        // The header and whatever stands above it are skipped; true keeps the reading going.
        if (line <= header.line)
            return true;
        TableRecord record = TableRecords::recordOf(line, row, mapping);
        if (record.canBeStored()) {
            // The ledger's own name for the kind replaces the table's before the record reaches
            // the sink, so equal records are looked for under that name. An unknown name is kept
            // in problemText.
            if (const std::optional<QString> kind = kinds(record.imported.kind)) {
                record.imported.kind = *kind;
            } else {
                record.problem = TableRecord::Problem::UnknownKind;
                record.problemText = record.imported.kind;
            }
        }
        return sink(record);
    });
}

// Who held a record equal to the row's, which is the table's from now on; none for a row that
// cannot be a record.
SameRecords::Holder claim(SameRecords& same, const TableRecord& record)
{
    return record.canBeStored() ? same.claim(record.imported) : SameRecords::Holder::None;
}

// The order of the tests decides when several apply: a record already in the ledger is InLedger
// even if its total differs. Of two equal rows new to the ledger, the first finds no holder and
// the second is Repeated.
Standing standingOf(const TableRecord& record, SameRecords::Holder holder)
{
    if (!record.canBeStored())
        return Standing::Refused;
    if (holder == SameRecords::Holder::Ledger)
        return Standing::InLedger;
    if (holder == SameRecords::Holder::Table)
        return Standing::Repeated;
    return record.totalDiffers() ? Standing::TotalDiffers : Standing::Comes;
}

Summary summaryOf(const QMap<QString, qint64>& counts, qint64 leftOut)
{
    Summary summary;
    // The counts are kept by kind: 3 records of one and 2 of another give 5 records and 2 kinds.
    for (const qint64 count : counts)
        summary.records += count;
    summary.kinds = int(counts.size());
    summary.leftOut = leftOut;
    return summary;
}

} // namespace

Header headerOf(const QString& path)
{
    Header header;
    SheetReader::read(path, [&](int line, const SheetRow& row) {
        // The sink gets only rows that hold a cell, so the first one is the header even below
        // blank lines, and false stops the reading after it.
        header.line = line;
        // A cell that is not text gives an empty title instead of being skipped, which keeps
        // titles and column numbers in step.
        for (const SheetCell& cell : row)
            header.titles.append(cell.type == SheetCell::Type::Text ? cell.text.trimmed()
                                                                    : QString());
        return false;
    });
    // The line is still 0 when the sink was never called, as sheet lines count from 1.
    if (header.line == 0)
        throw Failure(Failure::Kind::ImportTableEmpty, {path});
    return header;
}

void check(const QString& path, const Header& header, const TableColumns::Mapping& mapping,
           Ledger& ledger, const CheckedRowSink& sink)
{
    SameRecords same(ledger.database());
    readRecords(path, header, mapping, ledger, [&](TableRecord& record) {
        // Claiming changes what later rows find, so it happens once for each record, in the
        // table's order, and before the record is moved away.
        const Standing standing = standingOf(record, claim(same, record));
        return sink({std::move(record), standing});
    });
}

Summary importRows(const QString& path, const Header& header, const TableColumns::Mapping& mapping,
                   Ledger& ledger, const QString& takenBack)
{
    qint64 leftOut = 0;
    SameRecords same(ledger.database());
    const QMap<QString, qint64> counts = ledger.importRecords(
        [&](const Ledger::RecordWriter& write) {
            readRecords(path, header, mapping, ledger, [&](TableRecord& record) {
                // Only rows that stand as Comes are written; a differing total leaves a row out
                // too. Returning true carries on with the next row.
                if (standingOf(record, claim(same, record)) != Standing::Comes) {
                    ++leftOut;
                    return true;
                }
                write(record.imported);
                return true;
            });
        },
        takenBack);
    return summaryOf(counts, leftOut);
}

Summary importRecords(const QList<ImportedRecord>& records, qint64 leftOut, Ledger& ledger,
                      const QString& takenBack, const std::function<void()>& step)
{
    // Every record given is written without a search for equal ones, so the choice is the
    // caller's. The number left out is only passed on to the summary.
    const QMap<QString, qint64> counts = ledger.importRecords(
        [&](const Ledger::RecordWriter& write) {
            for (const ImportedRecord& record : records) {
                write(record);
                if (step)
                    step();
            }
        },
        takenBack);
    return summaryOf(counts, leftOut);
}

} // namespace TableImport
