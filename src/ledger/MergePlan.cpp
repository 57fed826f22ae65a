#include "ledger/MergePlan.h"

#include "core/AppError.h"
#include "ledger/ChangeStamps.h"
#include "ledger/KindTables.h"
#include "sqlite/SqlIdentifier.h"

#include <QDir>
#include <QHash>
#include <QSet>
#include <algorithm>

namespace {

const QString kStamps = QStringLiteral(
    "SELECT Tabulka, ID, Vznik, Zalozil, Zmena, Zmenil, Odstraneno FROM \"=zmeny=\"");
const QStringList kOwnTables{QStringLiteral("Material"), QStringLiteral("Adresar")};

using Stamps = QHash<QString, QHash<qint64, ChangeStamp>>;

// One side of the merge: its tables with their rows' IDs, and its stamps.
struct Side {
    Database& database;
    QHash<QString, QSet<qint64>> rows;
    Stamps stamps;
    // The rows made since the stamps, by when and where they were made: a row that came in under
    // a new ID is found again under it.
    QHash<QString, QHash<QPair<qint64, QString>, qint64>> byIdentity;
    // The newest change of each computer this side has seen: it holds every earlier one of that
    // computer's, as the row changed it or as a later change overwrote it.
    QHash<QString, qint64> seen;

    explicit Side(Database& file)
        : database(file)
        , seen(ChangeStamps::seen(file))
    {
        for (const QString& table : KindTables::userTables(database)) {
            // A table keeps its name as the file holds it: the stamps name it so, and a copy holds
            // the same names.
            if (!kOwnTables.contains(table, Qt::CaseInsensitive) &&
                !KindTables::isKindTable(database, table))
                continue;
            QSet<qint64>& ids = rows[table];
            for (const qint64 id :
                 database.integers(QStringLiteral("SELECT ID FROM ") + quoteIdentifier(table)))
                ids.insert(id);
        }
        database.queryInParts(kStamps, {}, 4096, [&](const TextTable& part) {
            for (int row = 0; row < part.rowCount(); ++row) {
                const QString table = part.cell(row, 0);
                const qint64 id = part.cell(row, 1).toLongLong();
                const ChangeStamp stamp{part.cell(row, 2).toLongLong(), part.cell(row, 3),
                                        part.cell(row, 4).toLongLong(), part.cell(row, 5),
                                        part.cell(row, 6) != QLatin1String("0")};
                stamps[table][id] = stamp;
                if (stamp.made > 0)
                    byIdentity[table][{stamp.made, stamp.madeOn}] = id;
            }
            return true;
        });
    }

    bool hasTable(const QString& table) const { return rows.contains(table); }
    // Whether this side has seen a change that the other side stamped.
    bool hasSeen(const ChangeStamp& stamp) const
    {
        return stamp.changed <= seen.value(stamp.changedOn, 0);
    }
    // The ID this side keeps a row of the other side's under: its own for a row made before the
    // stamps; none for a row this side never had.
    std::optional<qint64> idOf(const QString& table, qint64 otherId, const ChangeStamp& stamp) const
    {
        if (stamp.made == 0)
            return otherId;
        const auto inTable = byIdentity.constFind(table);
        if (inTable == byIdentity.constEnd())
            return std::nullopt;
        const auto found = inTable->constFind({stamp.made, stamp.madeOn});
        if (found == inTable->constEnd())
            return std::nullopt;
        return *found;
    }
    bool isLive(const QString& table, qint64 id) const
    {
        const auto found = rows.constFind(table);
        return found != rows.constEnd() && found->contains(id);
    }
    // A row's stamp; a row without one was made before the stamps, none when the side never had
    // the row.
    std::optional<ChangeStamp> stampOf(const QString& table, qint64 id) const
    {
        const auto inTable = stamps.constFind(table);
        if (inTable != stamps.constEnd()) {
            const auto found = inTable->constFind(id);
            if (found != inTable->constEnd()) {
                ChangeStamp stamp = *found;
                // A row put back without its triggers (by hand) is there all the same.
                stamp.removed = stamp.removed && !isLive(table, id);
                return stamp;
            }
        }
        if (isLive(table, id))
            return ChangeStamp{};
        return std::nullopt;
    }
    StoredRow row(const QString& table, qint64 id) const
    {
        return database
            .storedRow(QStringLiteral("SELECT * FROM %1 WHERE ID = ?1").arg(quoteIdentifier(table)),
                       {id})
            .value_or(StoredRow{});
    }
};

void checkCopy(Database& copy, const QString& ledgerIdentity)
{
    const QString path = QDir::toNativeSeparators(copy.filePath());
    try {
        if (copy.query(QStringLiteral("PRAGMA quick_check")).cell(0, 0) != QLatin1String("ok"))
            throw Failure(Failure::Kind::MergeCopyDamaged, {path});
        const QStringList tables = KindTables::userTables(copy);
        for (const QString& own : kOwnTables) {
            if (!tables.contains(own, Qt::CaseInsensitive))
                throw Failure(Failure::Kind::MergeCopyNotALedger, {path});
        }
    } catch (const DbError&) {
        // A copy that the sync tool wrote only in part is no database to SQLite.
        throw Failure(Failure::Kind::MergeCopyDamaged, {path});
    }
    const QString identity = ChangeStamps::identity(copy);
    if (identity.isEmpty())
        throw Failure(Failure::Kind::MergeCopyWithoutStamps, {path});
    if (identity != ledgerIdentity)
        throw Failure(Failure::Kind::MergeCopyOfAnotherLedger, {path});
}

// Whether two rows hold the same values, whatever their IDs.
bool sameValues(const StoredRow& a, const StoredRow& b)
{
    if (a.columns != b.columns)
        return false;
    for (qsizetype i = 0; i < a.columns.size(); ++i) {
        if (a.columns[i].compare(QLatin1String("ID"), Qt::CaseInsensitive) != 0 &&
            a.values[size_t(i)] != b.values[size_t(i)])
            return false;
    }
    return true;
}

// What one row of the copy brings: the copy's row is compared with the ledger's row of the same
// identity.
void planRow(MergePlan& plan, const Side& here, const Side& copy, const QString& table,
             qint64 copyId)
{
    using Kind = MergePlan::Step::Kind;
    const std::optional<ChangeStamp> theirs = copy.stampOf(table, copyId);
    if (!theirs)
        return;
    const bool theirsLive = copy.isLive(table, copyId);
    const auto step = [&](Kind kind, qint64 id) {
        plan.steps.push_back(MergePlan::Step{
            kind, table, id, theirsLive ? copy.row(table, copyId) : StoredRow{}, *theirs});
    };
    const std::optional<qint64> id = here.idOf(table, copyId, *theirs);
    const std::optional<ChangeStamp> ours = id ? here.stampOf(table, *id) : std::nullopt;
    if (!ours || !ours->sameRowAs(*theirs)) {
        // A row the ledger never had: under its own ID when that is free here.
        if (theirsLive)
            step(here.stampOf(table, copyId) ? Kind::AddUnderNewId : Kind::Add, copyId);
        return;
    }
    const bool oursLive = here.isLive(table, *id);
    const bool copyChanged = !here.hasSeen(*theirs);
    const bool ledgerChanged = !copy.hasSeen(*ours);
    if (!copyChanged || (*ours == *theirs && oursLive == theirsLive))
        return;
    if (!theirsLive) {
        // Removed in the copy: a row the ledger changed meanwhile stays.
        if (oursLive && !ledgerChanged)
            step(Kind::Remove, *id);
        return;
    }
    if (!oursLive) {
        // Removed here and changed there: nothing is lost, the copy's row comes back.
        step(Kind::Add, *id);
        return;
    }
    const StoredRow theirRow = copy.row(table, copyId);
    const StoredRow ourRow = here.row(table, *id);
    if (sameValues(theirRow, ourRow))
        return;
    if (!ledgerChanged)
        plan.steps.push_back(MergePlan::Step{Kind::Change, table, *id, theirRow, *theirs});
    else
        plan.conflicts.push_back(MergeConflict{table, *id, ourRow, theirRow, false});
}

} // namespace

MergePlan MergePlan::of(Database& ledger, const QString& copyPath,
                        const std::function<void()>& rowDone)
{
    Database copyFile(copyPath, Database::Access::ReadOnly);
    checkCopy(copyFile, ChangeStamps::identity(ledger));
    const Side here(ledger);
    const Side copy(copyFile);
    MergePlan plan;
    plan.copyCounter = ChangeStamps::counter(copyFile);
    plan.copySeen = copy.seen;
    QStringList ordered = copy.rows.keys();
    ordered.sort();
    for (const QString& table : std::as_const(ordered)) {
        // A kind the ledger never had comes with its rows; one the ledger removed comes back only
        // with what the copy changed since.
        if (!here.hasTable(table) && !here.stamps.contains(table))
            plan.kindsAdded.append(table);
        QSet<qint64> ids = copy.rows.value(table);
        const QHash<qint64, ChangeStamp> copyStamps = copy.stamps.value(table);
        for (auto stamp = copyStamps.keyBegin(); stamp != copyStamps.keyEnd(); ++stamp)
            ids.insert(*stamp);
        QList<qint64> sorted(ids.begin(), ids.end());
        std::sort(sorted.begin(), sorted.end());
        for (const qint64 copyId : std::as_const(sorted)) {
            if (rowDone)
                rowDone();
            planRow(plan, here, copy, table, copyId);
        }
    }
    // A kind the ledger removed that gets rows back is made again.
    for (const Step& step : plan.steps) {
        if (!here.hasTable(step.table) && !plan.kindsAdded.contains(step.table))
            plan.kindsAdded.append(step.table);
    }
    return plan;
}
