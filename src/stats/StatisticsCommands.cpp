// What the statistics window does with the figures it shows: export, printouts, the year in one
// document and the years compared.
#include "ledger/Ledger.h"
#include "stats/StatisticsWindow.h"

#include "core/Cancelled.h"
#include "core/Clock.h"
#include "core/Dialogs.h"
#include "core/Settings.h"
#include "io/TableFile.h"
#include "io/TableWriter.h"
#include "ledger/YearHistory.h"
#include "preview/ReportPreview.h"
#include "preview/ReportWords.h"
#include "sqlite/Database.h"
#include "stats/HistoryWindow.h"
#include "stats/StatisticsTable.h"
#include "stats/YearReport.h"
#include "widgets/BackgroundWork.h"
#include "widgets/OutputFolder.h"

#include <QFileInfo>

void StatisticsWindow::exportFigures()
{
    const QString path =
        OutputFolder::askForTableFile(m_context.dialogs, TableFile::fileNameOf(m_suggestedName));
    if (path.isEmpty())
        return;
    TableWriter::write(path, StatisticsTable::columns(),
                       StatisticsTable::rows(m_captions, m_figures, tableScope()),
                       TableFile::SumRow::None, {windowTitle(), windowTitle()});
}

void StatisticsWindow::printFigures()
{
    const QString title = windowTitle();
    const PagedReport::Report report =
        [title, rows = StatisticsTable::rows(m_captions, m_figures, tableScope()),
         date = m_context.clock.todayText()](const PagedReport::PageFrame& frame,
                                             const PagedReport::RowStep&) {
            PagedReport::Layout layout(reportWords(), PagedReport::Layout::Form::Listing, frame);
            layout.addTable(title, StatisticsTable::columns(), StatisticsTable::printedWidths(),
                            rows, PagedReport::Layout::Sums::None);
            return layout.finish(date);
        };
    showPreview(report, title,
                QFileInfo(m_suggestedName).completeBaseName() + QStringLiteral(".pdf"));
}

void StatisticsWindow::printYearReport()
{
    if (!m_wholeYear)
        return;
    const QString title = YearReport::title(m_year);
    // Modal over this window: the figures outlive the preview. The rows are read on the
    // layout's own thread, through a connection of its own.
    const PagedReport::Report report =
        [this, path = m_context.ledger.database().filePath(), date = m_context.clock.todayText()](
            const PagedReport::PageFrame& frame, const PagedReport::RowStep& step) {
            Database reading(path, Database::Access::ReadOnly);
            return YearReport::layOut(reading, m_kinds, m_captions, m_year, m_figures, date, frame,
                                      step);
        };
    // A large year takes seconds: the first layout is made under a progress dialog.
    std::optional<PagedReport::Document> laidOut =
        layOutUnderProgress(report, PagedReport::frameOf(PagedReport::defaultPageLayout()),
                            tr("Připravuje se %1…").arg(title), 0, this);
    if (!laidOut)
        return;
    // Modal over this modal window; it deletes itself when it closes.
    (new ReportPreview(report, std::move(*laidOut), title,
                       TableFile::fileNameOf(title) + QStringLiteral(".pdf"), m_context.dialogs,
                       this))
        ->exec();
}

void StatisticsWindow::exportYearWorkbook()
{
    if (!m_wholeYear)
        return;
    QString path = OutputFolder::askForTableFile(m_context.dialogs,
                                                 TableFile::fileNameOf(YearReport::title(m_year)) +
                                                     QStringLiteral(".xlsx"));
    if (path.isEmpty())
        return;
    // The year's sheets make a workbook only.
    if (TableWriter::formatOf(path) == TableWriter::Format::Csv)
        path = path.chopped(4) + QStringLiteral(".xlsx");
    try {
        runInBackground(tr("Ukládá se soubor %1…").arg(QFileInfo(path).fileName()), 0, this,
                        [&, ledger = m_context.ledger.database().filePath()](WorkSteps& steps) {
                            Database reading(ledger, Database::Access::ReadOnly);
                            YearReport::writeWorkbook(path, reading, m_kinds, m_captions, m_year,
                                                      m_figures, [&steps] { steps.step(); });
                        });
    } catch (const Cancelled&) {
        // The workbook is published only when it is whole: a cancelled one is not there.
    }
}

void StatisticsWindow::showHistory()
{
    if (!m_wholeYear)
        return;
    HistoryWindow history(
        YearHistory::compute(m_context.ledger.database(), m_kinds, m_context.settings.years()),
        m_captions, m_context.dialogs, m_context.clock, this);
    history.exec();
}

void StatisticsWindow::showPreview(const PagedReport::Report& report, const QString& title,
                                   const QString& pdfName)
{
    // Modal over this modal window; it deletes itself when it closes.
    (new ReportPreview(report, title, pdfName, m_context.dialogs, this))->exec();
}
