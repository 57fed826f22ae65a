#include "widgets/ProgressRows.h"

#include "core/Cancelled.h"

#include <QCoreApplication>
#include <QProgressDialog>

namespace {
// Rows between two looks at the dialog: often enough for a smooth bar, rarely enough to cost
// nothing.
constexpr int kRowsBetweenLooks = 2000;
} // namespace

TableFile::Rows withProgress(const TableFile::Rows& rows, int total, QProgressDialog& progress)
{
    progress.setRange(0, total);
    return [rows, &progress](const TableFile::RowSink& sink) {
        int done = 0;
        rows([&](const TableFile::Row& row) {
            sink(row);
            if (++done % kRowsBetweenLooks != 0)
                return;
            progress.setValue(done);
            QCoreApplication::processEvents();
            if (progress.wasCanceled())
                throw Cancelled();
        });
        progress.setValue(progress.maximum());
    };
}
