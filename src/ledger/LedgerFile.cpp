#include "ledger/LedgerFile.h"

#include "core/AppError.h"
#include "ledger/KindTables.h"
#include "ledger/Schema.h"
#include "sqlite/Transaction.h"

#include <QDir>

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

std::vector<std::function<void(Database&)>> missingIndexes(Database& database)
{
    std::vector<std::function<void(Database&)>> pieces;
    for (KindTables::MissingIndex& index : KindTables::missingIndexes(database)) {
        pieces.emplace_back([index = std::move(index)](Database& target) {
            KindTables::createIndex(target, index);
        });
    }
    return pieces;
}

} // namespace

LedgerFile::LedgerFile(QString filePath)
    : Database(std::move(filePath), Access::ReadWrite,
               OpeningSteps{createDeliveredTablesIfEmpty, missingIndexes})
{
}
