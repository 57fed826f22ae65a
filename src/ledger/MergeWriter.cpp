/*
 * Carries out a merge plan inside one transaction while the settings are locked. Kinds are made
 * first so that their tables exist when rows come, then the planned steps run, then the conflicts
 * settled for the copy. Each planned row is written before it takes over the copy's stamp, so the
 * stamp the write itself leaves does not stay. Writer collects the kinds, years and undo data
 * along the way, and finish() hands them over at the end.
 */
#include "ledger/MergeWriter.h"

#include "core/Settings.h"
#include "ledger/ChangeStamps.h"
#include "ledger/KindTables.h"
#include "ledger/MergePlan.h"
#include "ledger/RemovalHistory.h"
#include "ledger/Schema.h"
#include "ledger/StoredRowWrite.h"
#include "sqlite/SqlIdentifier.h"
#include "sqlite/Transaction.h"

namespace {

// Being an UPDATE, it changes nothing where the table and ID have no stamp yet, so it has to
// follow the write of the row.
const QString kAdoptStamp = QStringLiteral(
    "UPDATE \"=zmeny=\" SET Vznik = ?3, Zalozil = ?4, Zmena = ?5, Zmenil = ?6, Odstraneno = ?7"
    " WHERE Tabulka = ?1 AND ID = ?2");

// Serves a single merge: what it collects is passed on only by finish(), which must be called
// last.
class Writer {
public:
    Writer(Database& database, Settings& settings)
        : m_database(database)
        , m_settings(settings)
    {
    }

    void makeKind(const QString& kind)
    {
        if (!KindTables::exists(m_database, kind)) {
            m_database.execute(Schema::createKindTable(kind));
            m_database.execute(Schema::createKindIndex(kind));
        }
        // A kind whose table already exists is noted too, so finish() can still list it in the
        // settings.
        m_kinds.append(kind);
    }

    // Writes a row of the copy under the ID given, or under a new one; answers its ID.
    qint64 add(const QString& table, const StoredRow& row, std::optional<qint64> id)
    {
        // The ID is taken from the insert, since under a new ID it is not known before; undo needs
        // the one really used.
        const qint64 added = insertStoredRow(m_database, table, row, id);
        m_undo.added[table].append(added);
        noteYear(row);
        return added;
    }

    // Puts the copy's values in place of a row's, keeping the row as it was for undo.
    void change(const QString& table, qint64 id, const StoredRow& row)
    {
        // Must come before the UPDATE, as it reads the old values from the table itself.
        keepBefore(table, id);
        QStringList assignments;
        SqlParams values;
        for (qsizetype i = 0; i < row.columns.size(); ++i) {
            // The copy may keep the same row under another ID, so its ID must not overwrite the
            // ledger's.
            if (row.columns[i].compare(QLatin1String("ID"), Qt::CaseInsensitive) == 0)
                continue;
            // Numbers follow the values gathered so far, not the column index, so skipping ID
            // leaves no gap: Druh, ID, Kc become ?1 and ?2, and the row's ID is then bound as ?3.
            assignments.append(QStringLiteral("%1 = ?%2")
                                   .arg(quoteIdentifier(row.columns[i]))
                                   .arg(values.size() + 1));
            values.push_back(row.values[size_t(i)]);
        }
        values.push_back(id);
        m_database.execute(QStringLiteral("UPDATE %1 SET %2 WHERE ID = ?%3")
                               .arg(quoteIdentifier(table), assignments.join(QStringLiteral(", ")))
                               .arg(values.size()),
                           values);
        noteYear(row);
    }

    void remove(const QString& table, qint64 id)
    {
        keepBefore(table, id);
        m_database.execute(
            QStringLiteral("DELETE FROM %1 WHERE ID = ?1").arg(quoteIdentifier(table)), {id});
    }

    // The row carries the copy's stamp from now on: the next merge finds it in common.
    void adoptStamp(const QString& table, qint64 id, const ChangeStamp& stamp)
    {
        m_database.execute(kAdoptStamp, {table, id, stamp.made, stamp.madeOn, stamp.changed,
                                         stamp.changedOn, qint64(stamp.removed ? 1 : 0)});
    }

    // The kinds and years join the settings, and the merge is kept for undo.
    void finish(RemovalHistory& removals, const QString& takenBack)
    {
        // Kinds are compared without regard to case, so one listed in another spelling is not
        // added again.
        const QStringList listed = m_settings.kinds();
        for (const QString& kind : std::as_const(m_kinds)) {
            if (!listed.contains(kind, Qt::CaseInsensitive))
                m_settings.addKind(kind);
        }
        for (const QString& year : std::as_const(m_years))
            m_settings.addYear(year);
        m_undo.kindsAdded = m_kinds;
        removals.keepMerge(m_database, m_undo, takenBack);
    }

private:
    // When no row has this ID, nothing is kept for undo.
    void keepBefore(const QString& table, qint64 id)
    {
        if (const std::optional<StoredRow> before = m_database.storedRow(
                QStringLiteral("SELECT * FROM %1 WHERE ID = ?1").arg(quoteIdentifier(table)), {id}))
            m_undo.before[table].push_back(*before);
    }

    void noteYear(const StoredRow& row)
    {
        // Tables without a column spelled exactly Rok bring no year. A value that is not text,
        // such as NULL, or an empty text is passed over as well.
        const qsizetype column = row.columns.indexOf(QStringLiteral("Rok"));
        if (column < 0)
            return;
        const auto* year = std::get_if<QString>(&row.values[size_t(column)]);
        if (year && !year->isEmpty() && !m_years.contains(*year))
            m_years.append(*year);
    }

    Database& m_database;
    Settings& m_settings;
    QStringList m_kinds;
    QStringList m_years;
    // The IDs of added rows, the former content of changed and removed ones, and the kinds: what
    // undo needs to take the merge back.
    RemovalHistory::MergeUndo m_undo;
};

} // namespace

MergeCounts writeMerge(Database& database, Settings& settings, RemovalHistory& removals,
                       const MergePlan& plan, const QString& takenBack,
                       const std::function<void()>& stepDone)
{
    // Taken before the transaction begins and held until the function returns, so the lock
    // outlasts the commit.
    const auto held = settings.lock();
    MergeCounts counts;
    inTransaction(database, [&] {
        Writer writer(database, settings);
        for (const QString& kind : plan.kindsAdded)
            writer.makeKind(kind);
        // Comes after the kinds, so that their new tables are covered, and before the first row,
        // whose write has to leave a stamp for adoptStamp() to update.
        ChangeStamps::install(database);
        for (const MergePlan::Step& step : plan.steps) {
            // Runs before the step's write, so a throw here leaves the transaction before that row
            // is touched.
            if (stepDone)
                stepDone();
            switch (step.kind) {
            case MergePlan::Step::Kind::Add:
            case MergePlan::Step::Kind::AddUnderNewId: {
                // A row under a new ID keeps its stamp there: a later merge finds it by it.
                const bool ownId = step.kind == MergePlan::Step::Kind::Add;
                // If row 57 of the copy is inserted as 203, the stamp must go to 203, so the
                // returned ID is used and not the step's.
                const qint64 id =
                    writer.add(step.table, step.row, ownId ? std::optional(step.id) : std::nullopt);
                writer.adoptStamp(step.table, id, step.stamp);
                ++counts.added;
                break;
            }
            case MergePlan::Step::Kind::Change:
                writer.change(step.table, step.id, step.row);
                writer.adoptStamp(step.table, step.id, step.stamp);
                ++counts.changed;
                break;
            case MergePlan::Step::Kind::Remove:
                writer.remove(step.table, step.id);
                // The stamp outlives the deleted row: planning a later merge learns of the removal
                // from it.
                writer.adoptStamp(step.table, step.id, step.stamp);
                ++counts.removed;
                break;
            }
        }
        // A conflict settled for the copy is a change of this computer's, made now.
        for (const MergeConflict& conflict : plan.conflicts) {
            // A conflict settled for the ledger writes nothing and is not counted.
            if (!conflict.takeCopy)
                continue;
            writer.change(conflict.table, conflict.id, conflict.copy);
            ++counts.changed;
        }
        ChangeStamps::raiseCounter(database, plan.copyCounter);
        // Once the copy's changes count as seen, planning the same copy again passes over the rows
        // both files have, including conflicts settled for the ledger.
        ChangeStamps::addSeen(database, plan.copySeen);
        writer.finish(removals, takenBack);
    });
    return counts;
}
