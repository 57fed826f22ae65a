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
    // only until it has stopped.
    if (m_opening) {
        stopPreparing();
        AsyncTask::waitQuietly(*m_opening);
    }
}

void Database::openAhead()
{
    // The thread opens a database of its own on the file and hands its connection over: nothing
    // of this object is touched there, and the connection is used by one thread at a time.
    m_preparation = std::make_shared<Preparation>();
    m_preparation->done.start();
    m_opening = AsyncTask::run([path = m_filePath, steps = m_steps, preparation = m_preparation] {
        // Whatever happens here, the window learns that the opening has looked at the file, and
        // that it is done.
        const auto told = qScopeGuard([&] {
            preparation->tell(0);
            preparation->done.finish();
        });
        Database ahead(path, Access::ReadWrite, steps);
        ahead.m_preparation = preparation;
        ahead.connection();
        return Opened{std::move(ahead.m_db), ahead.m_identity, std::move(ahead.m_kept)};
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
}

void Database::makeWhatIsLacking()
{
    if (!m_steps.lacking)
        return;
    Preparation* preparation = m_preparation.get();
    try {
        const std::vector<std::function<void(Database&)>> missing = m_steps.lacking(*this);
        // A stopped preparation interrupts the statement making a piece, which then leaves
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
        for (const std::function<void(Database&)>& piece : missing) {
            piece(*this);
            if (preparation)
                ++preparation->made;
        }
    } catch (const DbError& failure) {
        if (preparation)
            preparation->tell(0);
        // A file that cannot be written is still read, without the indexes it lacks.
        if (!preparation || !preparation->stopped)
            qCWarning(lcData) << "What the file lacks was not made:" << failure.message();
    }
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
