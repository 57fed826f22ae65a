/*
 * Carries out the changes to the ledger, keeping the database and the settings in step. A method
 * that changes something first passes refuseWhenReadOnly(), which throws once refuseChanges() has
 * named a holder. Single saves then go through write(), imports insert inside one transaction, and
 * removals, imports and merges are handed to m_removals so that undo() can reverse them. A year is
 * listed in the settings before its rows are stored for good.
 */
#include "ledger/Ledger.h"

#include "core/AppError.h"
#include "core/ExtractField.h"
#include "core/Settings.h"
#include "ledger/ChangeStamps.h"
#include "ledger/ContactQueries.h"
#include "ledger/KindStore.h"
#include "ledger/KindTables.h"
#include "ledger/MaterialQueries.h"
#include "ledger/RecordQueries.h"
#include "ledger/Schema.h"
#include "sqlite/Database.h"
#include "sqlite/Transaction.h"

QString RecordFields::year() const
{
    // Fields count from 0: "3.5.2024" gives "2024".
    return ExtractField(date.trimmed(), QLatin1Char('.'), 2);
}

Ledger::Ledger(Database& database, Settings& settings)
    : m_database(database)
    , m_settings(settings)
{
}

qint64 Ledger::write(const QString& table, const QString& insert, const QString& update,
                     SqlParams values, const std::optional<LoadedRow>& edited)
{
    if (!edited) {
        m_database.execute(insert, values);
        return m_database.lastInsertedId();
    }
    // The loaded row's parameters continue the numbering of the new values: a contact's six values
    // fill ?1 to ?6, then its ID is ?7 and its loaded texts are ?8 to ?13. The values must
    // therefore keep the order of the update's placeholders.
    const SqlParams found = edited->params();
    values.insert(values.end(), found.begin(), found.end());
    // No row changed means the contact or record is gone or no longer holds the loaded texts.
    // Without this check a lost edit would be answered as a saved one.
    if (m_database.execute(update, values) == 0)
        RowAsLoaded::failUnchanged(m_database, table, edited->id, Failure::Kind::EditedRowGone);
    return edited->id;
}

qint64 Ledger::saveRecord(const RecordScope& scope, const RecordFields& fields,
                          const std::optional<LoadedRow>& edited)
{
    refuseWhenReadOnly();
    const QString year = fields.year();
    // The year is listed first: a record is never stored under a year that no list reaches.
    m_settings.addYear(year);
    return write(scope.table, RecordQueries::insert(scope.table),
                 RecordQueries::update(scope.table),
                 {fields.date, fields.pieces, fields.price, fields.total, fields.identification,
                  fields.note, scope.side, year},
                 edited);
}

std::optional<QString> Ledger::kindNamed(const QString& name)
{
    for (const QString& kind : KindTables::withTables(m_database, m_settings.kinds())) {
        // Answers the spelling of the list, not the one asked for: importRecords() counts and
        // keeps ranges by the kind's exact text, so two spellings would be counted apart.
        if (kind.compare(name, Qt::CaseInsensitive) == 0)
            return kind;
    }
    return std::nullopt;
}

QMap<QString, qint64> Ledger::importRecords(const std::function<void(const RecordWriter&)>& work,
                                            const QString& takenBack)
{
    refuseWhenReadOnly();
    QMap<QString, qint64> counts;
    QMap<QString, RemovalHistory::IdRange> added;
    QStringList years;
    inTransaction(m_database, [&] {
        work([&](const ImportedRecord& record) {
            const RecordFields& fields = record.fields;
            m_database.execute(RecordQueries::insert(record.kind),
                               {fields.date, fields.pieces, fields.price, fields.total,
                                fields.identification, fields.note, record.side, fields.year()});
            const qint64 id = m_database.lastInsertedId();
            RemovalHistory::IdRange& range = added[record.kind];
            // A first of 0 stands for a range not yet begun; taking the minimum with it would keep
            // 0. IDs 41, 42 and 43 give the range 41 to 43.
            range.first = range.first ? std::min(range.first, id) : id;
            range.last = std::max(range.last, id);
            ++counts[record.kind];
            if (!years.contains(fields.year()))
                years.append(fields.year());
            return id;
        });
        // The years are listed before the records are stored for good: a settings file that
        // cannot be written takes the records back with it.
        for (const QString& year : std::as_const(years))
            m_settings.addYear(year);
        // An import that stored nothing keeps no step for undo. Otherwise the step is kept in the
        // same transaction as the records, so neither is stored without the other.
        if (!added.isEmpty())
            m_removals.keepImport(m_database, added, takenBack);
    });
    return counts;
}

qint64 Ledger::addExpense(const QString& year, const ExpenseFields& fields)
{
    refuseWhenReadOnly();
    m_settings.addYear(year);
    // The update can stay empty because, with no edited row, write() returns before reaching it.
    return write(MaterialQueries::table, MaterialQueries::insert, {},
                 {fields.item, fields.crowns, fields.note, year}, std::nullopt);
}

qint64 Ledger::saveContact(const ContactFields& fields, const std::optional<LoadedRow>& edited)
{
    refuseWhenReadOnly();
    // Phone, mobile and email follow the insertion's ?4 to ?6, which is not the order of the grid.
    return write(ContactQueries::table, ContactQueries::insert, ContactQueries::update,
                 {fields.surname, fields.firstName, fields.address, fields.phone, fields.mobile,
                  fields.email},
                 edited);
}

void Ledger::removeRow(Area area, const QString& kind, const LoadedRow& row,
                       const QString& broughtBack)
{
    refuseWhenReadOnly();
    // The table and its removal statement are chosen together, since the removal is kept under
    // that table's name. The kind matters only for records; contacts leave the switch and take the
    // last return.
    const auto [table, removal] = [&]() -> std::pair<QString, QString> {
        switch (area) {
        case Area::Records:
            return {kind, RecordQueries::remove(kind)};
        case Area::Material:
            return {MaterialQueries::table, MaterialQueries::remove};
        case Area::Contacts:
            break;
        }
        return {ContactQueries::table, ContactQueries::remove};
    }();
    if (m_removals.removeRow(m_database, table, removal, row.params(), row.id, broughtBack) == 0)
        RowAsLoaded::failUnchanged(m_database, table, row.id, Failure::Kind::RemovedRowGone);
}

std::optional<Undone> Ledger::undo()
{
    refuseWhenReadOnly();
    std::optional<Undone> undone = m_removals.undo(m_database, m_settings);
    // A kind that came back is stamped under the name it came back as.
    if (undone && undone->isKind())
        ChangeStamps::install(m_database);
    return undone;
}

qint64 Ledger::removalsKept()
{
    return m_removals.count(m_database);
}

void Ledger::emptyRemovals()
{
    refuseWhenReadOnly();
    m_removals.empty(m_database);
}

MergePlan Ledger::planMerge(const QString& copyPath, const std::function<void()>& step)
{
    refuseWhenReadOnly();
    return MergePlan::of(m_database, copyPath, step);
}

MergeCounts Ledger::merge(const MergePlan& plan, const QString& takenBack,
                          const std::function<void()>& step)
{
    refuseWhenReadOnly();
    return writeMerge(m_database, m_settings, m_removals, plan, takenBack, step);
}

Ledger::SettingsMerged Ledger::mergeSettings(const QString& copyPath)
{
    refuseWhenReadOnly();
    const Settings copy(copyPath);
    // Held from before the lists are read until the last addition, so that another instance
    // respecting the lock cannot change them in between.
    const auto held = m_settings.lock();
    SettingsMerged merged;
    const QStringList kinds = m_settings.kinds();
    for (const QString& kind : KindTables::withTables(m_database, copy.kinds())) {
        // Case is ignored, so a kind listed here in other capitals is not added a second time.
        if (!kinds.contains(kind, Qt::CaseInsensitive)) {
            m_settings.addKind(kind);
            ++merged.kinds;
        }
    }
    // With 2022 and 2023 listed here and 2023 and 2024 in the copy, only 2024 is added and the
    // count of years is 1.
    const QStringList years = m_settings.years();
    for (const QString& year : copy.years()) {
        if (!years.contains(year)) {
            m_settings.addYear(year);
            ++merged.years;
        }
    }
    return merged;
}

void Ledger::addKind(const QString& kindName)
{
    refuseWhenReadOnly();
    // The KindStore holds nothing but the two references, so one made for this call is enough.
    KindStore(m_database, m_settings).add(kindName);
}

void Ledger::refuseChanges(const QString& heldBy)
{
    m_heldBy = heldBy;
}

void Ledger::refuseWhenReadOnly() const
{
    // The presence of a holder decides, not its text: an empty name refuses changes too.
    if (m_heldBy)
        throw Failure(Failure::Kind::LedgerReadOnly, {*m_heldBy});
}

void Ledger::removeKind(const QString& kindName)
{
    refuseWhenReadOnly();
    m_removals.removeKind(m_database, m_settings, kindName);
}

qint64 Ledger::recordCount(const QString& kindName)
{
    // Counting the rows of a table that does not exist would fail in SQLite, so a kind without one
    // is answered before the query.
    if (!KindTables::exists(m_database, kindName))
        return 0;
    return m_database.integers(Schema::countRows(kindName)).at(0);
}
