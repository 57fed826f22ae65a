#include "widgets/BackgroundWork.h"

#include "core/AppTitle.h"
#include "core/AsyncTask.h"
#include "core/Cancelled.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>
#include <algorithm>
#include <exception>

namespace {
// How often the dialog looks at the steps done.
constexpr int kLookMs = 100;
// Work shorter than this shows no dialog.
constexpr int kShownAfterMs = 500;
} // namespace

void WorkSteps::setDone(int done)
{
    m_done = done;
    if (m_cancelled)
        throw Cancelled();
}

void runInBackground(const QString& label, int total, QWidget* parent,
                     const std::function<void(WorkSteps&)>& work)
{
    QProgressDialog progress(label, QCoreApplication::translate("BackgroundWork", "Zrušit"), 0,
                             total, parent);
    progress.setWindowTitle(AppTitle);
    // The work uses what the windows hold: none may close, nor change it, until it ends.
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setMinimumDuration(kShownAfterMs);
    WorkSteps steps;
    QObject::connect(&progress, &QProgressDialog::canceled, [&steps] { steps.cancel(); });
    QEventLoop waiting;
    bool dialogShown = false;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        // A cancel() leaves the dialog cancelled without a signal.
        if (progress.wasCanceled())
            steps.cancel();
        else if (total > 0)
            progress.setValue(std::min(steps.done(), total - 1));
        if (!dialogShown && progress.isVisible()) {
            dialogShown = true;
            waiting.quit();
        }
    });
    look.start(kLookMs);

    std::exception_ptr failure;
    QFuture<void> running = AsyncTask::run([&] {
        try {
            work(steps);
        } catch (...) {
            failure = std::current_exception();
        }
    });
    AsyncTask::whenFinished(running, &waiting,
                            [&waiting](const QFuture<void>&) { waiting.quit(); });
    // Until the dialog shows, the user's clicks and keys wait: nothing in the windows changes
    // under the work, and work done within half a second takes them as typed ahead.
    waiting.exec(QEventLoop::ExcludeUserInputEvents);
    if (!running.isFinished())
        waiting.exec();
    running.waitForFinished();
    if (failure)
        std::rethrow_exception(failure);
}
