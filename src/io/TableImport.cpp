#include "io/TableImport.h"

#include "core/AppError.h"
#include "io/SheetReader.h"

#include <QHash>
#include <QSet>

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
        if (line <= header.line)
            return true;
        TableRecord record = TableRecords::recordOf(line, row, mapping);
        if (record.canBeStored()) {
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

Standing standingOf(const TableRecord& record, bool inLedger, bool repeated)
{
    if (!record.canBeStored())
        return Standing::Refused;
    if (inLedger)
        return Standing::InLedger;
    if (repeated)
        return Standing::Repeated;
    return record.totalDiffers() ? Standing::TotalDiffers : Standing::Comes;
}

Summary summaryOf(const QMap<QString, qint64>& counts, qint64 leftOut)
{
    Summary summary;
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
        header.line = line;
        for (const SheetCell& cell : row)
            header.titles.append(cell.type == SheetCell::Type::Text ? cell.text.trimmed()
                                                                    : QString());
        return false;
    });
    if (header.line == 0)
        throw Failure(Failure::Kind::ImportTableEmpty, {path});
    return header;
}

void check(const QString& path, const Header& header, const TableColumns::Mapping& mapping,
           Ledger& ledger, const CheckedRowSink& sink)
{
    QSet<QString> seen;
    readRecords(path, header, mapping, ledger, [&](TableRecord& record) {
        bool inLedger = false;
        bool repeated = false;
        if (record.canBeStored()) {
            inLedger = ledger.sameRecord(record.imported).has_value();
            const QString key = record.sameRecordKey();
            repeated = seen.contains(key);
            seen.insert(key);
        }
        const Standing standing = standingOf(record, inLedger, repeated);
        return sink({std::move(record), standing});
    });
}

Summary importRows(const QString& path, const Header& header, const TableColumns::Mapping& mapping,
                   Ledger& ledger, const QString& takenBack)
{
    qint64 leftOut = 0;
    // The first ID each kind's table gave in this import: a record the ledger holds from it on
    // came in from a row above.
    QHash<QString, qint64> firstIds;
    const QMap<QString, qint64> counts = ledger.importRecords(
        [&](const Ledger::RecordWriter& write) {
            readRecords(path, header, mapping, ledger, [&](TableRecord& record) {
                std::optional<qint64> same;
                if (record.canBeStored())
                    same = ledger.sameRecord(record.imported);
                const bool repeated = same && firstIds.contains(record.imported.kind) &&
                                      *same >= firstIds.value(record.imported.kind);
                if (standingOf(record, same && !repeated, repeated) != Standing::Comes) {
                    ++leftOut;
                    return true;
                }
                const qint64 id = write(record.imported);
                if (!firstIds.contains(record.imported.kind))
                    firstIds.insert(record.imported.kind, id);
                return true;
            });
        },
        takenBack);
    return summaryOf(counts, leftOut);
}

Summary importRecords(const QList<ImportedRecord>& records, qint64 leftOut, Ledger& ledger,
                      const QString& takenBack, const std::function<void()>& step)
{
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
