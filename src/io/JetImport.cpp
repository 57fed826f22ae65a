/*
 * Copies a ledger from a Jet source into a new database and puts that in the place of data.mdb.
 * The source is checked first, then its tables are copied in one transaction with their rows
 * counted, then the Jet file is kept under another name, and only then does the new file take
 * over. New kinds reach the settings last, so an import that fails earlier leaves them as they
 * were. Tables that fit no known shape are skipped and named in the summary.
 */
#include "io/JetImport.h"

#include "core/AppError.h"
#include "core/AtomicWrite.h"
#include "core/Settings.h"
#include "io/JetSource.h"
#include "ledger/LedgerFile.h"
#include "ledger/Schema.h"
#include "sqlite/Database.h"
#include "sqlite/FileIdentity.h"
#include "sqlite/SqlIdentifier.h"
#include "sqlite/Transaction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace JetImport {

namespace {

const QStringList kMaterialColumns{QStringLiteral("Druh"), QStringLiteral("Kc"),
                                   QStringLiteral("Poznamka"), QStringLiteral("Rok")};
const QStringList kContactColumns{QStringLiteral("Prijmeni"), QStringLiteral("Jmeno"),
                                  QStringLiteral("Adresa"),   QStringLiteral("Telefon"),
                                  QStringLiteral("Mobil"),    QStringLiteral("Email")};

// Extra columns and another order do not matter, only that every wanted name is there in some
// letter case.
bool hasColumns(const QStringList& columns, const QStringList& wanted)
{
    return std::all_of(wanted.begin(), wanted.end(), [&](const QString& name) {
        return columns.contains(name, Qt::CaseInsensitive);
    });
}

// Copies the rows of a source table into a target table, the ID and the known columns that the
// source has; answers how many rows went over.
// Rows a progress report is given after.
constexpr qint64 kRowsBetweenReports = 1000;

// Runs one prepared text of INSERT for each source row, so the target table must already exist. An
// exception from copiedSoFar passes through and ends the copying, which is how a cancelled import
// gets out.
qint64 copyRows(JetSource& source, const QString& from, Database& target, const QString& to,
                QStringList known, const std::function<void(qint64)>& copiedSoFar)
{
    known.prepend(QStringLiteral("ID"));
    const QStringList sourceColumns = source.columns(from);
    QList<int> positions;
    QStringList names, places;
    for (const QString& column : known) {
        // An exact name wins over one that merely counts as the same identifier. When neither is
        // found, the distance equals the number of columns, which the test below takes as missing.
        const qsizetype at = sourceColumns.indexOf(column, 0);
        const qsizetype folded =
            at >= 0 ? at
                    : std::distance(sourceColumns.begin(),
                                    std::find_if(sourceColumns.begin(), sourceColumns.end(),
                                                 [&](const QString& name) {
                                                     return sameIdentifier(name, column);
                                                 }));
        if (folded >= sourceColumns.size())
            continue;
        // Positions, names and places grow together, so the n-th place takes the value at the n-th
        // position. A source with Rok, ID, Kc copied as Material gives the positions 1, 2, 0 for
        // ID, Kc, Rok.
        positions.append(int(folded));
        names.append(quoteIdentifier(column));
        places.append(QStringLiteral("?%1").arg(places.size() + 1));
    }
    const QString insert = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                               .arg(quoteIdentifier(to), names.join(QStringLiteral(", ")),
                                    places.join(QStringLiteral(", ")));
    qint64 rows = 0;
    source.readRows(from, [&](const QStringList& values) {
        SqlParams params;
        for (int position : positions) {
            // A row shorter than its columns gives an empty text here, and empty texts are bound
            // as std::monostate instead of as texts.
            const QString& value = values.value(position);
            if (value.isEmpty())
                params.emplace_back(std::monostate());
            else
                params.emplace_back(value);
        }
        target.execute(insert, params);
        if (++rows % kRowsBetweenReports == 0)
            copiedSoFar(rows);
    });
    // Both the rows handed over and the rows the target now holds must equal the source's own
    // count. The target table therefore has to be empty before the copy.
    const qint64 expected = source.rowCount(from);
    if (rows != expected || target.integers(Schema::countRows(to)).at(0) != expected) {
        throw Failure(Failure::Kind::ImportRowsMissing,
                      {from, QString::number(expected), QString::number(rows)});
    }
    return rows;
}

// Whether two paths hold the same file: one name of it, or a whole copy of it.
bool sameFile(const QString& one, const QString& other)
{
    // Two names of one file are told by identity without reading anything. Otherwise the sizes are
    // compared first, and the contents only when those agree.
    const std::optional<FileIdentity> a = FileIdentity::of(one);
    if (a && a == FileIdentity::of(other))
        return true;
    QFile first(one);
    QFile second(other);
    if (first.size() != second.size() || !first.open(QIODevice::ReadOnly) ||
        !second.open(QIODevice::ReadOnly))
        return false;
    constexpr qint64 kBlock = 1 << 20;
    while (!first.atEnd()) {
        if (first.read(kBlock) != second.read(kBlock))
            return false;
    }
    return true;
}

// data.mdb.jet, or data.mdb.2.jet and on when an earlier import kept one already; the name that
// holds this very file already when an import killed half-way kept it.
QString nameForTheOriginal(const QString& jetPath, const QString& dataFolder)
{
    // The loop ends at the first name that is free or already holds this file: with another file
    // under data.mdb.jet, data.mdb.2.jet is tried next.
    QString name = dataFolder + QStringLiteral("data.mdb.jet");
    for (int again = 2; QFileInfo::exists(name) && !sameFile(name, jetPath); ++again)
        name = dataFolder + QStringLiteral("data.mdb.%1.jet").arg(again);
    return name;
}

} // namespace

namespace {

// Refuses a source that is not a ledger, and one that lacks a kind the settings list: nothing
// is written for either.
void checkIsALedger(JetSource& source, const QString& sourcePath, const QStringList& kinds)
{
    const QStringList tables = source.tables();
    const auto tableNamed = [&](const QString& name) {
        return std::find_if(tables.begin(), tables.end(),
                            [&](const QString& table) { return sameIdentifier(table, name); });
    };
    // Any one sign makes it a ledger: a table named Material or Adresar, or a table with the
    // columns of a kind.
    const bool ledger = tableNamed(QStringLiteral("Material")) != tables.end() ||
                        tableNamed(QStringLiteral("Adresar")) != tables.end() ||
                        std::any_of(tables.begin(), tables.end(), [&](const QString& table) {
                            return hasColumns(source.columns(table), Schema::kindColumnNames());
                        });
    const QString file = QDir::toNativeSeparators(sourcePath);
    if (!ledger) {
        throw Failure(Failure::Kind::ImportFindsNoLedger, QStringList{file} + tables);
    }
    // Stricter than the test above: each kind in the settings needs its own table with all the
    // kind columns.
    for (const QString& kind : kinds) {
        const auto table = tableNamed(kind);
        if (table == tables.end()) {
            throw Failure(Failure::Kind::ImportKindTableMissing, {file, kind});
        }
        if (!hasColumns(source.columns(*table), Schema::kindColumnNames())) {
            throw Failure(Failure::Kind::ImportKindTableWrong, {file, *table});
        }
    }
}

// Keeps the Jet file under the name of the original before anything replaces it: a second name
// of the same file where the disk allows it, else a copy.
bool keepOriginal(const QString& jetPath, const QString& original)
{
    // nameForTheOriginal answers a name in use only when it holds this same file, so there is
    // nothing left to keep.
    if (QFileInfo::exists(original))
        return true;
    // A second name costs no copying, and the content stays reachable through it when the rename
    // takes data.mdb away from it. Linking fails across file systems, and then the copy steps in.
    const bool kept = ::link(QFile::encodeName(jetPath).constData(),
                             QFile::encodeName(original).constData()) == 0 ||
                      QFile::copy(jetPath, original);
    return kept && flushToDisk(original);
}

Summary importInto(JetSource& source, const QString& jetPath, const QString& dataFolder,
                   Settings& settings, const Progress& progress)
{
    const QStringList kinds = settings.kinds();
    checkIsALedger(source, jetPath, kinds);
    qint64 total = 0;
    for (const QString& table : source.tables())
        total += source.rowCount(table);
    qint64 copiedBefore = 0;
    // Adds the rows of finished tables to those of the current one: after a table of 2500 rows the
    // next one starts its reports at 2500. An empty progress function is allowed; one that answers
    // false cancels by throwing.
    const auto report = [&](const QString& table, qint64 copied) {
        if (progress && !progress(table, copiedBefore + copied, total))
            throw Failure(Failure::Kind::ImportCancelled);
    };
    const QString live = dataFolder + QStringLiteral("data.mdb");
    const QString made = dataFolder + QStringLiteral("data.mdb.importovana");
    // An import that was killed may have left this file behind, and the copy has to start from an
    // empty one.
    QFile::remove(made);
    Summary summary;
    QStringList addedKinds;
    try {
        LedgerFile target(made);
        // Declared after the target and inside the try block, so the transaction ends before the
        // database closes, and both are gone before the file is removed or renamed.
        Transaction transaction(target, Transaction::Lock::Deferred);
        for (const QString& table : source.tables()) {
            const QStringList columns = source.columns(table);
            QString to;
            QStringList known;
            if (sameIdentifier(table, QStringLiteral("Material"))) {
                to = QStringLiteral("Material");
                known = kMaterialColumns;
            } else if (sameIdentifier(table, QStringLiteral("Adresar"))) {
                to = QStringLiteral("Adresar");
                known = kContactColumns;
            } else if (hasColumns(columns, Schema::kindColumnNames())) {
                to = table;
                known = Schema::kindColumnNames();
                // Only kind tables are created here; Material and Adresar must already be in the
                // new LedgerFile.
                target.execute(Schema::createKindTable(table));
                target.execute(Schema::createKindIndex(table));
                // Only collected for now, since the import can still fail.
                if (!kinds.contains(table, Qt::CaseInsensitive))
                    addedKinds.append(table);
            } else {
                summary.leftOut.append(table);
                continue;
            }
            report(table, 0);
            const qint64 rows = copyRows(source, table, target, to, known,
                                         [&](qint64 copied) { report(table, copied); });
            summary.copied.append({table, rows});
            copiedBefore += rows;
        }
        transaction.commit();
    } catch (const AppError&) {
        QFile::remove(made);
        throw;
    }
    // The original is kept first; then the new database takes the place of data.mdb in one
    // rename, so that a kill at any step leaves a data.mdb, the old one or the new one.
    summary.original = nameForTheOriginal(jetPath, dataFolder);
    // The new file and the kept original are flushed before the rename, so that a power loss after
    // it does not find data.mdb pointing at unwritten content.
    if (!flushToDisk(made) || !keepOriginal(jetPath, summary.original)) {
        QFile::remove(made);
        throw Failure(Failure::Kind::ImportOriginalNotKept,
                      {QDir::toNativeSeparators(summary.original)});
    }
    // Both names lie in the same folder, so the rename stays within one file system. Flushing the
    // folder makes the new name itself last.
    if (::rename(QFile::encodeName(made).constData(), QFile::encodeName(live).constData()) != 0 ||
        !flushToDisk(dataFolder)) {
        QFile::remove(made);
        throw Failure(Failure::Kind::ImportNewNotPlaced, {QDir::toNativeSeparators(live)});
    }
    for (const QString& kind : addedKinds)
        settings.addKind(kind);
    return summary;
}

} // namespace

// Takes data.mdb in the folder as the Jet file, the very name the new database then gets. The
// paths are joined without a separator, so dataFolder must end with one.
Summary importFolder(JetSource& source, const QString& dataFolder, Settings& settings,
                     const Progress& progress)
{
    return importInto(source, dataFolder + QStringLiteral("data.mdb"), dataFolder, settings,
                      progress);
}

// For a Jet file at a path of its own; with an empty progress function nothing is reported and the
// import cannot be cancelled.
Summary importFile(JetSource& source, const QString& jetPath, const QString& dataFolder,
                   Settings& settings)
{
    return importInto(source, jetPath, dataFolder, settings, {});
}

} // namespace JetImport
