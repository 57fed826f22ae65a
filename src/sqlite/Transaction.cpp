#include "sqlite/Transaction.h"

#include "core/AppError.h"
#include "core/Logging.h"
#include "sqlite/Database.h"

Transaction::Transaction(Database& database, Lock lock)
    : m_database(database)
{
    m_database.execute(lock == Lock::Immediate ? QStringLiteral("BEGIN IMMEDIATE")
                                               : QStringLiteral("BEGIN"));
}

Transaction::~Transaction()
{
    if (!m_open)
        return;
    try {
        m_database.execute(QStringLiteral("ROLLBACK"));
    } catch (const DbError& failure) {
        // SQLite has rolled back by itself after some failures (a full disk, an I/O error).
        qCInfo(lcData) << "Nothing to roll back:" << failure.message();
    }
}

void Transaction::commit()
{
    m_database.execute(QStringLiteral("COMMIT"));
    m_open = false;
}
