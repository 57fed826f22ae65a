#include "ledger/SameRecords.h"

#include "core/DateText.h"
#include "ledger/Ledger.h"
#include "ledger/Schema.h"
#include "sqlite/Database.h"
#include "sqlite/SqlIdentifier.h"

namespace {

const QString kCreate =
    QStringLiteral("CREATE TEMP TABLE \"=stejne=\" (Druh TEXT, Klic TEXT, ZTabulky INTEGER,"
                   " PRIMARY KEY (Druh, Klic)) WITHOUT ROWID");
const QString kDrop = QStringLiteral("DROP TABLE IF EXISTS temp.\"=stejne=\"");
const QString kClaim = QStringLiteral(
    "INSERT OR IGNORE INTO temp.\"=stejne=\" (Druh, Klic, ZTabulky) VALUES (?1, ?2, 1)");
const QString kHolder =
    QStringLiteral("SELECT ZTabulky FROM temp.\"=stejne=\" WHERE Druh = ?1 AND Klic = ?2");

// The parts of a key apart by a character that no text of a record holds.
constexpr char16_t kApart = u'\x1F';

// The keys of a kind's records, as SQLite works them out from the columns.
QString storedKeys(const QString& kind)
{
    return QStringLiteral("INSERT OR IGNORE INTO temp.\"=stejne=\" (Druh, Klic, ZTabulky)"
                          " SELECT ?1, Sekce || char(31) || %1 || char(31) || ifnull(trim(Ks), '')"
                          " || char(31) || ifnull(trim(Cena_Ks), '') || char(31) ||"
                          " ifnull(trim(Identifikace), ''), 0 FROM %2")
        .arg(Schema::dateKey(QStringLiteral("Datum")), quoteIdentifier(kind));
}

// The same key of a record that a table brings: its date is a day as the program writes one, its
// texts have no blanks around them.
QString keyOf(const ImportedRecord& record)
{
    const RecordFields& fields = record.fields;
    const QString day =
        QString::number(Schema::dateKeyOf(parseDateText(fields.date).value_or(QDate())));
    return record.side + kApart + day + kApart + fields.pieces + kApart + fields.price + kApart +
           fields.identification;
}

} // namespace

SameRecords::SameRecords(Database& database)
    : m_database(database)
{
    m_database.execute(kDrop);
    m_database.execute(kCreate);
}

SameRecords::~SameRecords()
{
    try {
        m_database.execute(kDrop);
    } catch (const DbError&) {
        // The connection's end takes its temporary tables along.
    }
}

void SameRecords::readKind(const QString& kind)
{
    if (m_kindsRead.contains(kind))
        return;
    m_database.execute(storedKeys(kind), {kind});
    m_kindsRead.insert(kind);
}

SameRecords::Holder SameRecords::claim(const ImportedRecord& record)
{
    readKind(record.kind);
    const QString key = keyOf(record);
    if (m_database.execute(kClaim, {record.kind, key}) > 0)
        return Holder::None;
    const std::vector<qint64> holder = m_database.integers(kHolder, {record.kind, key});
    return !holder.empty() && holder.front() ? Holder::Table : Holder::Ledger;
}
