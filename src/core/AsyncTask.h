#pragma once

#include <QFuture>
#include <QFutureWatcher>
#include <QObject>
#include <QUnhandledException>
#include <QtConcurrent/QtConcurrentRun>
#include <exception>
#include <utility>

// The one way work leaves the window's thread: a task runs on a thread of Qt's pool, and whoever
// started it learns its end on its own thread, by a call back, or waits for it.
namespace AsyncTask {

// Runs a task on a thread of the pool; its future finishes with the task's result. A task not yet
// started when its future is waited for runs on the waiting thread instead.
template <typename Task> auto run(Task&& task)
{
    return QtConcurrent::run(std::forward<Task>(task));
}

// Calls back on the context's thread, with the future, once the future has finished; never when
// the context is gone first.
template <typename T, typename Callback>
void whenFinished(const QFuture<T>& future, QObject* context, Callback callback)
{
    auto* watcher = new QFutureWatcher<T>(context);
    QObject::connect(watcher, &QFutureWatcherBase::finished, context,
                     [watcher, callback = std::move(callback)]() mutable {
                         watcher->deleteLater();
                         callback(watcher->future());
                     });
    watcher->setFuture(future);
}

// Waits for a task and answers its result, moved out of the future: a failure of the task is thrown
// here as the task threw it, not as Qt's QUnhandledException.
template <typename T> T resultOf(QFuture<T>& future)
{
    try {
        return future.takeResult();
    } catch (const QUnhandledException& failure) {
        if (failure.exception())
            std::rethrow_exception(failure.exception());
        throw;
    }
}

// Waits for a task without taking its outcome: what it threw is for resultOf(). A future whose
// result was taken is done: Qt would wait for it for ever.
template <typename T> void waitQuietly(QFuture<T> future) noexcept
{
    if (!future.isValid())
        return;
    try {
        future.waitForFinished();
    } catch (...) {
    }
}

} // namespace AsyncTask
