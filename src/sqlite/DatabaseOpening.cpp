// The opening ahead: the connection is opened on a thread of its own while the window is built,
// and what the file lacks is made there.
#include "sqlite/Database.h"

#include "core/AppError.h"
#include "core/AsyncTask.h"
#include "core/Logging.h"

#include <QPromise>
#include <QScopeGuard>
#include <atomic>
#include <chrono>
#include <mutex>
#include <sqlite3.h>

namespace {

// A statement of the connection stops as soon as the flag is set: SQLite looks at it every ten
// thousand steps, and the statement then leaves nothing of its work behind.
void interruptWhen(sqlite3* db, std::atomic<bool>& flag)
{
    sqlite3_progress_handler(
        db, 10000, [](void* set) { return int(static_cast<std::atomic<bool>*>(set)->load()); },
        &flag);
}

} // namespace

struct Database::Preparation {
    std::atomic<int> made{0};
    std::atomic<bool> stopped{false};
    // How many pieces of work the file lacks, told once, when the opening has looked at the file
    // (none when the opening failed before).
    std::promise<int> toMake;
    const std::shared_future<int> told = toMake.get_future().share();
    std::once_flag toldOnce;
    // Finished when the opening is done, whatever its outcome.
    QPromise<void> done;
    void tell(int indexes)
    {
        std::call_once(toldOnce, [&] { toMake.set_value(indexes); });
    }
};

Database::~Database()
{
    // The owner of an opening ahead: a preparation still running is not waited for to its end,
    // only until it has stopped; nor is the work that follows.
    if (m_opening) {
        stopPreparing();
        AsyncTask::waitQuietly(*m_opening);
    }
    stopWhatFollows();
}

void Database::openAhead()
{
    // The thread opens a database of its own on the file and hands its connection over: nothing
    // of this object is touched there, and the connection is used by one thread at a time.
    m_preparation = std::make_shared<Preparation>();
    m_preparation->done.start();
    m_opening = AsyncTask::run(
        [path = m_filePath, access = m_access, steps = m_steps, preparation = m_preparation] {
            // Whatever happens here, the window learns that the opening has looked at the file, and
            // that it is done.
            const auto told = qScopeGuard([&] {
                preparation->tell(0);
                preparation->done.finish();
            });
            Database ahead(path, access, steps);
            ahead.m_preparation = preparation;
            ahead.open();
            return Opened{std::move(ahead.m_db), ahead.m_identity, std::move(ahead.m_kept),
                          std::move(ahead.m_following)};
        });
}

QFuture<void> Database::opened() const
{
    if (m_preparation)
        return m_preparation->done.future();
    QPromise<void> none;
    none.start();
    none.finish();
    return none.future();
}

void Database::adoptOpened()
{
    // An opening that failed throws here, as opening here would have; the next use opens anew.
    QFuture<Opened> opening = *std::exchange(m_opening, std::nullopt);
    Opened opened = AsyncTask::resultOf(opening);
    m_preparation.reset();
    m_db = std::move(opened.db);
    ++m_connectionsOpened;
    m_identity = opened.identity;
    m_kept = std::move(opened.kept);
    m_following = std::move(opened.following);
}

void Database::makeWhatIsLacking()
{
    if (!m_steps.lacking)
        return;
    Preparation* preparation = m_preparation.get();
    try {
        Lacking lacking = m_steps.lacking(*this);
        const std::vector<Lacking::Piece>& missing = lacking.first;
        // A stopped preparation interrupts the statement making a piece, which then leaves
        // nothing of it behind.
        if (preparation) {
            preparation->tell(int(missing.size()));
            interruptWhen(m_db.get(), preparation->stopped);
        }
        const auto handlerGone =
            qScopeGuard([this] { sqlite3_progress_handler(m_db.get(), 0, nullptr, nullptr); });
        for (const Lacking::Piece& piece : missing) {
            piece(*this);
            if (preparation)
                ++preparation->made;
        }
        // Taken up by the first use of the connection, once the first pieces are made.
        m_following = std::move(lacking.following);
    } catch (const DbError& failure) {
        if (preparation)
            preparation->tell(0);
        // A file that cannot be written is still read, without the indexes it lacks.
        if (!preparation || !preparation->stopped)
            qCWarning(lcData) << "What the file lacks was not made:" << failure.message();
    }
}

void Database::startWhatFollows()
{
    // The work runs on a connection of its own, beside this one's reads and writes: each piece
    // is a transaction of its own, which this connection's writes wait for as for any writer.
    m_followingStopped = std::make_shared<std::atomic<bool>>(false);
    m_followingWork = AsyncTask::run([path = m_filePath, pieces = std::exchange(m_following, {}),
                                      stopped = m_followingStopped] {
        try {
            Database own(path);
            interruptWhen(own.connection(), *stopped);
            for (const Lacking::Piece& piece : pieces) {
                if (*stopped)
                    return;
                piece(own);
            }
        } catch (const DbError& failure) {
            // The file is used without what is missing; the next opening makes it.
            if (!*stopped)
                qCWarning(lcData) << "What follows the opening was not made:" << failure.message();
        }
    });
}

void Database::stopWhatFollows()
{
    if (!m_followingWork)
        return;
    *m_followingStopped = true;
    AsyncTask::waitQuietly(*std::exchange(m_followingWork, std::nullopt));
}

void Database::waitForWhatFollows()
{
    connection();
    if (m_followingWork)
        AsyncTask::waitQuietly(*std::exchange(m_followingWork, std::nullopt));
}

bool Database::isPreparing()
{
    if (!m_opening || !m_preparation || m_preparation->told.get() == 0)
        return false;
    return !m_preparation->done.future().isFinished();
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
