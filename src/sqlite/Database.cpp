#include "sqlite/Database.h"

#include "core/AppError.h"
#include "core/Logging.h"
#include "sqlite/SqlFunctions.h"
#include "sqlite/SqliteFailure.h"

#include <sqlite3.h>
#include <utility>

namespace {

// How long a statement waits for another process that holds the file before it fails.
constexpr int kBusyTimeoutMs = 5000;

// A table for the result of the statement, without rows.
TextTable resultTable(sqlite3_stmt* statement)
{
    QStringList columns;
    for (int column = 0; column < sqlite3_column_count(statement); ++column)
        columns.append(QString::fromUtf8(sqlite3_column_name(statement, column)));
    return TextTable(columns);
}

void appendRow(TextTable& table, sqlite3_stmt* statement)
{
    for (int column = 0; column < table.columnCount(); ++column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        table.appendCell(text, text ? sqlite3_column_bytes(statement, column) : 0);
    }
}

SqlParam storedValue(sqlite3_stmt* statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
        return std::monostate();
    case SQLITE_INTEGER:
        return qint64(sqlite3_column_int64(statement, column));
    default:
        return QString::fromUtf8(
            reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
            sqlite3_column_bytes(statement, column));
    }
}

} // namespace

void Database::StatementReturner::operator()(sqlite3_stmt* statement) const
{
    // A reset statement holds no lock on the file, so another process can write meanwhile.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    database->m_kept.keep(sql, SqliteStatement(statement));
}

Database::Database(QString filePath, Access access, OpeningSteps steps)
    : m_filePath(std::move(filePath))
    , m_access(access)
    , m_steps(std::move(steps))
{
}

sqlite3* Database::connection()
{
    if (m_opening)
        adoptOpened();
    if (m_db && fileWasReplaced()) {
        // Another program put a new data.mdb in place of the open one (a restore, a copy): the
        // new file is what the user sees from now on, not the old one that is gone.
        qCInfo(lcData) << "The database file was replaced; the new one is opened";
        closeConnection();
    }
    if (!m_db)
        open();
    // What may follow the first use starts once this connection is there.
    if (!m_following.empty())
        startWhatFollows();
    return m_db.get();
}

bool Database::fileWasReplaced() const
{
    // Not within a transaction, which must end on the connection that began it; a file that is
    // gone without a successor leaves the connection as it is.
    if (!sqlite3_get_autocommit(m_db.get()))
        return false;
    const std::optional<FileIdentity> now = FileIdentity::of(m_filePath);
    return now && *now != m_identity;
}

void Database::closeConnection()
{
    stopWhatFollows();
    m_kept.clear();
    m_db.reset();
}

sqlite3* Database::open()
{
    sqlite3* raw = nullptr;
    // The connection is used by one thread only, so SQLite need not lock it around every call.
    const int mode = m_access == Access::ReadWrite ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE
                                                   : SQLITE_OPEN_READONLY;
    const int opened =
        sqlite3_open_v2(m_filePath.toUtf8().constData(), &raw, mode | SQLITE_OPEN_NOMUTEX, nullptr);
    SqliteConnection db(raw);
    if (opened != SQLITE_OK)
        fail(db.get());
    sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
    // A listing in date order reads its rows where they lie: a cache that holds a large year
    // and the file mapped into memory keep those reads from going to the disk one by one.
    if (m_access != Access::ReadThrough) {
        sqlite3_exec(db.get(), "PRAGMA cache_size = -65536; PRAGMA mmap_size = 268435456", nullptr,
                     nullptr, nullptr);
    }
    registerSqlFunctions(db.get());
    m_db = std::move(db);
    ++m_connectionsOpened;
    // The file exists once it is opened: SQLite makes a missing one before its first read.
    m_identity = FileIdentity::of(m_filePath).value_or(FileIdentity{});
    if (m_access != Access::ReadWrite)
        return m_db.get();
    try {
        lookAtFile();
    } catch (const DbError&) {
        closeConnection();
        throw;
    }
    makeWhatIsLacking();
    return m_db.get();
}

void Database::lookAtFile()
{
    if (m_steps.lookAt)
        m_steps.lookAt(*this);
}

qint64 Database::lastInsertedId()
{
    return sqlite3_last_insert_rowid(connection());
}

Database::ChangeMark Database::changeMark()
{
    connection();
    return ChangeMark{m_connectionsOpened, integers(QStringLiteral("PRAGMA data_version")).at(0),
                      sqlite3_total_changes64(m_db.get()),
                      integers(QStringLiteral("PRAGMA schema_version")).at(0)};
}

Database::StatementLease Database::prepare(const QString& sql, const SqlParams& params)
{
    sqlite3* db = connection();
    SqliteStatement prepared = m_kept.take(sql);
    if (!prepared) {
        const QByteArray text = sql.toUtf8();
        sqlite3_stmt* raw = nullptr;
        if (sqlite3_prepare_v3(db, text.constData(), int(text.size()), SQLITE_PREPARE_PERSISTENT,
                               &raw, nullptr) != SQLITE_OK)
            fail(db);
        prepared.reset(raw);
    }
    sqlite3_stmt* raw = prepared.get();
    StatementLease statement(prepared.release(), StatementReturner{this, sql});
    int index = 1;
    for (const SqlParam& param : params) {
        int bound = SQLITE_OK;
        if (const auto* number = std::get_if<qint64>(&param)) {
            bound = sqlite3_bind_int64(raw, index, *number);
        } else if (std::holds_alternative<std::monostate>(param)) {
            bound = sqlite3_bind_null(raw, index);
        } else {
            const QByteArray value = std::get<QString>(param).toUtf8();
            bound = sqlite3_bind_text(raw, index, value.constData(), int(value.size()),
                                      SQLITE_TRANSIENT);
        }
        if (bound != SQLITE_OK)
            fail(db);
        ++index;
    }
    return statement;
}

int Database::step(sqlite3_stmt* statement)
{
    const int result = sqlite3_step(statement);
    if (result != SQLITE_ROW && result != SQLITE_DONE)
        fail(m_db.get());
    return result;
}

TextTable Database::query(const QString& sql, const SqlParams& params)
{
    const StatementLease statement = prepare(sql, params);
    TextTable table = resultTable(statement.get());
    while (step(statement.get()) == SQLITE_ROW)
        appendRow(table, statement.get());
    return table;
}

void Database::queryInParts(const QString& sql, const SqlParams& params, int rows,
                            const std::function<bool(const TextTable&)>& reader)
{
    const StatementLease statement = prepare(sql, params);
    TextTable part = resultTable(statement.get());
    while (step(statement.get()) == SQLITE_ROW) {
        appendRow(part, statement.get());
        if (part.rowCount() == rows) {
            if (!reader(part))
                return;
            part.clearRows();
        }
    }
    if (part.rowCount() > 0)
        reader(part);
}

std::vector<qint64> Database::integers(const QString& sql, const SqlParams& params)
{
    const StatementLease statement = prepare(sql, params);
    std::vector<qint64> numbers;
    while (step(statement.get()) == SQLITE_ROW)
        numbers.push_back(sqlite3_column_int64(statement.get(), 0));
    return numbers;
}

qint64 Database::execute(const QString& sql, const SqlParams& params)
{
    const StatementLease statement = prepare(sql, params);
    while (step(statement.get()) == SQLITE_ROW) {
    }
    return sqlite3_changes64(m_db.get());
}

std::optional<StoredRow> Database::storedRow(const QString& sql, const SqlParams& params)
{
    const StatementLease statement = prepare(sql, params);
    if (step(statement.get()) != SQLITE_ROW)
        return std::nullopt;
    StoredRow row;
    for (int column = 0; column < sqlite3_column_count(statement.get()); ++column) {
        row.columns.append(QString::fromUtf8(sqlite3_column_name(statement.get(), column)));
        row.values.push_back(storedValue(statement.get(), column));
    }
    return row;
}

void Database::fail(sqlite3* db) const
{
    throwSqliteFailure(db, m_filePath);
}
