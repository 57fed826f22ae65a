#include "ledger/LedgerFile.h"

#include "core/AppError.h"
#include "core/Logging.h"
#include "core/Settings.h"
#include "ledger/ChangeStamps.h"
#include "ledger/KindTables.h"
#include "ledger/Schema.h"
#include "sqlite/SqlIdentifier.h"
#include "sqlite/Transaction.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kCountTables =
    QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table'");
const QString kCountOwnTables =
    QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table'"
                   " AND name COLLATE NOCASE IN ('Material', 'Adresar')");

void createDeliveredTablesIfEmpty(Database& database)
{
    if (database.query(kCountTables).cell(0, 0) != QLatin1String("0")) {
        // Another program's database is left as it is: nothing of this program is written to it.
        if (database.query(kCountOwnTables).cell(0, 0) == QLatin1String("0")) {
            throw DbError(DbError::Kind::NotALedger, QDir::toNativeSeparators(database.filePath()));
        }
        return;
    }
    Transaction transaction(database);
    for (const QString& statement : Schema::deliveredTables())
        database.execute(statement);
    transaction.commit();
}

// Every change is stamped from the first use on, by this computer. A file that cannot be written
// is still read, without stamps: nothing can change in it then.
void stampChanges(Database& database)
{
    try {
        inTransaction(database, [&] {
            ChangeStamps::install(database);
            ChangeStamps::setComputer(database, ChangeStamps::thisComputer());
        });
    } catch (const DbError& failure) {
        if (failure.kind() != DbError::Kind::ReadOnly)
            throw;
        qCWarning(lcData) << "The changes of a file opened read-only are not stamped";
    }
}

void lookAt(Database& database)
{
    createDeliveredTablesIfEmpty(database);
    stampChanges(database);
}

// The kind the window lists first: the first of the settings beside the file.
QString firstKindOf(const Database& database)
{
    return Settings(QFileInfo(database.filePath()).dir().filePath(QStringLiteral("data.ini")))
        .kinds()
        .value(0);
}

// The indexes the file lacks: the material's and the first kind's before the window lists, the
// other kinds' while it does (a kind listed before its index is made is read without it).
Lacking missingIndexes(Database& database)
{
    const QString firstKind = firstKindOf(database);
    Lacking lacking;
    for (KindTables::MissingIndex& index : KindTables::missingIndexes(database)) {
        const bool neededFirst = index.name == Schema::materialIndexName ||
                                 sameIdentifier(index.name, Schema::kindIndexName(firstKind));
        (neededFirst ? lacking.first : lacking.following)
            .emplace_back([index = std::move(index)](Database& target) {
                KindTables::createIndex(target, index);
            });
    }
    return lacking;
}

} // namespace

LedgerFile::LedgerFile(QString filePath, Access access)
    : Database(std::move(filePath), access,
               access == Access::ReadWrite ? OpeningSteps{lookAt, missingIndexes} : OpeningSteps{})
{
}
