#include "data/Database.h"

#include "core/AppError.h"
#include "core/Logging.h"
#include "core/StartupHeap.h"
#include "data/KindTables.h"
#include "data/Schema.h"
#include "data/SqlFunctions.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <sqlite3.h>
#include <sys/stat.h>
#include <utility>

namespace {

// How long a statement waits for another process that holds the file before it fails.
constexpr int kBusyTimeoutMs = 5000;

// More than an opening touches on its thread: the schema of a ledger of many kinds, and the count.
constexpr std::size_t kOpeningRoom = std::size_t(4) << 20;

// How many prepared statements are kept: those of the listings on screen and their pages.
constexpr size_t kKeptStatements = 16;

constexpr const char* kCountTables = "SELECT count(*) FROM sqlite_master WHERE type = 'table'";
constexpr const char* kCountOwnTables = "SELECT count(*) FROM sqlite_master WHERE type = 'table'"
                                        " AND name COLLATE NOCASE IN ('Material', 'Adresar')";

} // namespace

void Database::ConnectionCloser::operator()(sqlite3* db) const
{
    sqlite3_close_v2(db);
}

void Database::StatementFinalizer::operator()(sqlite3_stmt* statement) const
{
    sqlite3_finalize(statement);
}

void Database::StatementReturner::operator()(sqlite3_stmt* statement) const
{
    // A reset statement holds no lock on the file, so another process can write meanwhile.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    database->keep(sql, statement);
}

Database::Database(QString filePath, Access access)
    : m_filePath(std::move(filePath))
    , m_access(access)
{
}

struct Database::Preparation {
    std::atomic<int> made{0};
    std::atomic<bool> stopped{false};
    // How many indexes the file lacks, told once, when the opening has looked at the file (none
    // when the opening failed before).
    std::promise<int> toMake;
    const std::shared_future<int> told = toMake.get_future().share();
    std::once_flag toldOnce;
    void tell(int indexes)
    {
        std::call_once(toldOnce, [&] { toMake.set_value(indexes); });
    }
};

Database::~Database()
{
    // The owner of an opening ahead: a preparation still running is not waited for to its end.
    if (m_opening.valid())
        stopPreparing();
}

sqlite3* Database::connection()
{
    if (m_opening.valid())
        adoptOpened();
    if (m_db && fileWasReplaced()) {
        // Another program put a new data.mdb in place of the open one (a restore, a copy): the
        // new file is what the user sees from now on, not the old one that is gone.
        qCInfo(lcData) << "The database file was replaced; the new one is opened";
        closeConnection();
    }
    if (m_db)
        return m_db.get();
    return open();
}

std::optional<Database::FileIdentity> Database::identityOfPath() const
{
    struct stat status {};
    if (::stat(QFile::encodeName(m_filePath).constData(), &status) != 0)
        return std::nullopt;
    return FileIdentity{quint64(status.st_dev), quint64(status.st_ino)};
}

bool Database::fileWasReplaced() const
{
    // Not within a transaction, which must end on the connection that began it; a file that is
    // gone without a successor leaves the connection as it is.
    if (!sqlite3_get_autocommit(m_db.get()))
        return false;
    const std::optional<FileIdentity> now = identityOfPath();
    return now && *now != m_identity;
}

void Database::closeConnection()
{
    m_kept.clear();
    m_countAhead.reset();
    m_db.reset();
}

void Database::openAhead(std::optional<SqlStatement> expectedCount)
{
    // The thread opens a database of its own on the file and hands its connection over: nothing
    // of this object is touched there, and the connection is used by one thread at a time.
    m_preparation = std::make_shared<Preparation>();
    m_opening =
        std::async(std::launch::async, [path = m_filePath, expected = std::move(expectedCount),
                                        preparation = m_preparation] {
            const StartupHeap heap(kOpeningRoom);
            // Whatever happens here, the window learns that the opening has looked at the file.
            const auto told = qScopeGuard([&] { preparation->tell(0); });
            Database ahead(path);
            ahead.m_preparation = preparation;
            ahead.connection();
            Opened opened;
            opened.identity = ahead.m_identity;
            if (expected && !preparation->stopped) {
                try {
                    // The version is read first: a write that lands during the count changes it.
                    const FileVersion version = ahead.fileVersion();
                    opened.count = CountAhead{
                        *expected, version, ahead.integers(expected->sql, expected->params).at(0)};
                } catch (const DbError& failure) {
                    // A count refused here is run again when it is asked for, and refused then.
                    qCWarning(lcData) << "The count made ahead was refused:" << failure.message();
                }
            }
            opened.kept = std::move(ahead.m_kept);
            opened.db = std::move(ahead.m_db);
            return opened;
        });
}

void Database::adoptOpened()
{
    // An opening that failed throws here, as opening here would have; the next use opens anew.
    Opened opened = m_opening.get();
    m_preparation.reset();
    m_db = std::move(opened.db);
    m_identity = opened.identity;
    m_kept = std::move(opened.kept);
    m_countAhead = std::move(opened.count);
}

qint64 Database::count(const QString& sql, const SqlParams& params)
{
    connection();
    const std::optional<CountAhead> ahead = std::exchange(m_countAhead, std::nullopt);
    if (ahead && ahead->statement.sql == sql && ahead->statement.params == params &&
        ahead->version == fileVersion())
        return ahead->rows;
    return integers(sql, params).at(0);
}

Database::FileVersion Database::fileVersion()
{
    return FileVersion{integers(QStringLiteral("PRAGMA data_version")).at(0),
                       integers(QStringLiteral("PRAGMA schema_version")).at(0),
                       sqlite3_total_changes64(connection())};
}

sqlite3* Database::open()
{
    sqlite3* raw = nullptr;
    // The connection is used by one thread only, so SQLite need not lock it around every call.
    const int mode = m_access == Access::ReadOnly ? SQLITE_OPEN_READONLY
                                                  : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    const int opened =
        sqlite3_open_v2(m_filePath.toUtf8().constData(), &raw, mode | SQLITE_OPEN_NOMUTEX, nullptr);
    std::unique_ptr<sqlite3, ConnectionCloser> db(raw);
    if (opened != SQLITE_OK)
        fail(db.get());
    sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
    // A listing in date order reads its rows where they lie: a cache that holds a large year
    // and the file mapped into memory keep those reads from going to the disk one by one.
    sqlite3_exec(db.get(), "PRAGMA cache_size = -65536; PRAGMA mmap_size = 268435456", nullptr,
                 nullptr, nullptr);
    registerSqlFunctions(db.get());
    m_db = std::move(db);
    // The file exists once it is opened: SQLite makes a missing one before its first read.
    m_identity = identityOfPath().value_or(FileIdentity{});
    if (m_access == Access::ReadOnly)
        return m_db.get();
    try {
        createDeliveredTablesIfEmpty();
    } catch (const DbError&) {
        closeConnection();
        throw;
    }
    createMissingIndexes();
    return m_db.get();
}

void Database::createMissingIndexes()
{
    Preparation* preparation = m_preparation.get();
    std::vector<KindTables::MissingIndex> missing;
    try {
        missing = KindTables::missingIndexes(*this);
        // A stopped preparation interrupts the statement making an index, which then leaves
        // nothing of it behind.
        if (preparation) {
            preparation->tell(int(missing.size()));
            sqlite3_progress_handler(
                m_db.get(), 10000,
                [](void* shared) { return int(static_cast<Preparation*>(shared)->stopped.load()); },
                preparation);
        }
        const auto handlerGone =
            qScopeGuard([this] { sqlite3_progress_handler(m_db.get(), 0, nullptr, nullptr); });
        for (const KindTables::MissingIndex& index : missing) {
            KindTables::createIndex(*this, index);
            if (preparation)
                ++preparation->made;
        }
    } catch (const DbError& failure) {
        if (preparation)
            preparation->tell(0);
        // A file that cannot be written is still read, without the indexes it lacks.
        if (!preparation || !preparation->stopped)
            qCWarning(lcData) << "The indexes of the listings were not made:" << failure.message();
    }
}

bool Database::isPreparing()
{
    if (!m_opening.valid() || !m_preparation || m_preparation->told.get() == 0)
        return false;
    return m_opening.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

Database::Preparing Database::preparing() const
{
    if (!m_preparation)
        return {0, 0};
    const std::shared_future<int>& told = m_preparation->told;
    const bool known = told.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    return {m_preparation->made.load(), known ? told.get() : 0};
}

void Database::stopPreparing()
{
    if (m_preparation)
        m_preparation->stopped = true;
}

void Database::createDeliveredTablesIfEmpty()
{
    if (query(QString::fromUtf8(kCountTables)).cell(0, 0) != QLatin1String("0")) {
        // Another program's database is left as it is: nothing of this program is written to it.
        if (query(QString::fromUtf8(kCountOwnTables)).cell(0, 0) == QLatin1String("0")) {
            throw DbError(QStringLiteral("Soubor %1 není databáze programu Stadovar: nemá "
                                         "tabulku Material ani Adresar.")
                              .arg(QDir::toNativeSeparators(m_filePath)));
        }
        return;
    }
    const QString script =
        QStringLiteral("BEGIN;") + Schema::deliveredTables() + QStringLiteral("COMMIT;");
    if (sqlite3_exec(m_db.get(), script.toUtf8().constData(), nullptr, nullptr, nullptr) !=
        SQLITE_OK) {
        const QString message = QString::fromUtf8(sqlite3_errmsg(m_db.get()));
        sqlite3_exec(m_db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw DbError(message);
    }
}

Database::StatementPtr Database::takeKept(const QString& sql)
{
    const auto kept = std::find_if(m_kept.begin(), m_kept.end(),
                                   [&](const KeptStatement& entry) { return entry.sql == sql; });
    if (kept == m_kept.end())
        return nullptr;
    StatementPtr statement = std::move(kept->statement);
    m_kept.erase(kept);
    return statement;
}

void Database::keep(const QString& sql, sqlite3_stmt* statement)
{
    m_kept.insert(m_kept.begin(), KeptStatement{sql, StatementPtr(statement)});
    if (m_kept.size() > kKeptStatements)
        m_kept.pop_back();
}

Database::StatementLease Database::prepare(const QString& sql, const SqlParams& params)
{
    sqlite3* db = connection();
    StatementPtr prepared = takeKept(sql);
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

namespace {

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

} // namespace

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
        switch (sqlite3_column_type(statement.get(), column)) {
        case SQLITE_NULL:
            row.values.emplace_back(std::monostate());
            break;
        case SQLITE_INTEGER:
            row.values.emplace_back(qint64(sqlite3_column_int64(statement.get(), column)));
            break;
        default:
            row.values.emplace_back(QString::fromUtf8(
                reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), column)),
                sqlite3_column_bytes(statement.get(), column)));
        }
    }
    return row;
}

namespace {

// Copies every page of one open database into another, waiting for a writer of the source or
// the target to finish. The target is written in one transaction of its own. Answers SQLite's
// result; the target's connection holds the message of a failure.
int copyPages(sqlite3* target, sqlite3* source)
{
    sqlite3_backup* backup = sqlite3_backup_init(target, "main", source, "main");
    if (!backup)
        return sqlite3_errcode(target);
    int result = SQLITE_OK;
    do {
        result = sqlite3_backup_step(backup, -1);
        if (result == SQLITE_BUSY || result == SQLITE_LOCKED)
            sqlite3_sleep(20);
    } while (result == SQLITE_OK || result == SQLITE_BUSY || result == SQLITE_LOCKED);
    return sqlite3_backup_finish(backup);
}

} // namespace

void Database::copyTo(const QString& targetPath)
{
    sqlite3* source = connection();
    // The target is opened bare: the copy brings every table and index along.
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(targetPath.toUtf8().constData(), &raw,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Database target(targetPath);
    target.m_db.reset(raw);
    if (opened != SQLITE_OK || copyPages(raw, source) != SQLITE_OK)
        target.fail(raw);
}

void Database::replaceWith(const QString& sourcePath)
{
    sqlite3* target = connection();
    sqlite3* raw = nullptr;
    const int opened =
        sqlite3_open_v2(sourcePath.toUtf8().constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
    const std::unique_ptr<sqlite3, ConnectionCloser> source(raw);
    if (opened != SQLITE_OK)
        fail(raw);
    // Statements kept for the old tables and the count made ahead belong to the old data.
    m_kept.clear();
    m_countAhead.reset();
    if (copyPages(target, source.get()) != SQLITE_OK)
        fail(target);
}

void Database::fail(sqlite3* db) const
{
    if (!db)
        throw DbError(QStringLiteral("out of memory"));
    // A program folder that cannot be written is named, in Czech, instead of the engine's words.
    const QString file = QDir::toNativeSeparators(m_filePath);
    const QString engineMessage = QString::fromUtf8(sqlite3_errmsg(db));
    switch (sqlite3_errcode(db)) {
    case SQLITE_FULL:
        throw DbError(QStringLiteral("Na disku není místo, změna nebyla uložena."));
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        throw DbError(
            QStringLiteral("Soubor %1 není databáze programu nebo je poškozený.").arg(file));
    case SQLITE_CANTOPEN:
        throw DbError(QStringLiteral("Databázi %1 nelze otevřít: složka programu neexistuje nebo "
                                     "do ní nelze zapisovat.")
                          .arg(file));
    case SQLITE_READONLY:
    case SQLITE_PERM:
        throw DbError(QStringLiteral("Do databáze %1 nelze zapisovat: složka programu nebo soubor "
                                     "jsou jen pro čtení.")
                          .arg(file));
    default:
        break;
    }
    // A damaged or foreign file lacks what the statements name.
    for (const auto& [engineWords, czech] :
         {std::pair{QLatin1String("no such table: "), QStringLiteral("tabulka")},
          std::pair{QLatin1String("no such column: "), QStringLiteral("sloupec")}}) {
        if (engineMessage.startsWith(engineWords)) {
            throw DbError(QStringLiteral("V databázi %1 chybí %2 %3.")
                              .arg(file, czech, engineMessage.mid(engineWords.size())));
        }
    }
    throw DbError(engineMessage);
}
