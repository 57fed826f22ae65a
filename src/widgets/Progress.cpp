#include "widgets/Progress.h"

#include "core/AppTitle.h"
#include "core/Cancelled.h"

#include <QCoreApplication>
#include <QProgressDialog>
#include <algorithm>

namespace {
// Steps between two looks at the dialog: often enough for a smooth bar, rarely enough to cost
// nothing.
constexpr int kStepsBetweenLooks = 2000;
// Work shorter than this shows no dialog.
constexpr int kShownAfterMs = 500;
} // namespace

void setUpProgress(QProgressDialog& progress, int total)
{
    progress.setWindowTitle(AppTitle);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(kShownAfterMs);
    progress.setRange(0, total);
}

ProgressSteps::ProgressSteps(QProgressDialog& progress, int total)
    : m_progress(progress)
{
    setUpProgress(m_progress, total);
}

void ProgressSteps::step()
{
    if (++m_done % kStepsBetweenLooks != 0)
        return;
    // The dialog decides on its first value whether the work is long enough to show it.
    m_progress.setValue(m_progress.maximum() > 0 ? std::min(m_done, m_progress.maximum()) : 0);
    QCoreApplication::processEvents();
    if (m_progress.wasCanceled())
        throw Cancelled();
}

TableFile::Rows withProgress(const TableFile::Rows& rows, ProgressSteps& steps)
{
    return [rows, &steps](const TableFile::RowSink& sink) {
        rows([&](const TableFile::Row& row) {
            sink(row);
            steps.step();
        });
    };
}
