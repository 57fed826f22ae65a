#pragma once

#include "ledger/StatisticsFigures.h"
#include "report/PagedReport.h"

#include <QStringList>
#include <functional>

class Database;

// The year in one document: a table of contents with page numbers on the first page, then the
// statistics, then each kind's purchases and sales, then the material, each section on a new
// page with its own sums.
namespace YearReport {

QString title(const QString& year);

// Each section's rows are read once, as they are laid out; the pages are made when asked for.
PagedReport::Document layOut(Database& database, const QStringList& kindTables,
                             const QStringList& kindCaptions, const QString& year,
                             const YearFigures& figures, const QString& date,
                             const PagedReport::PageFrame& frame = {},
                             const PagedReport::RowStep& rowStep = {});

// The same contents as one workbook: a sheet for the statistics, one for each kind and side and
// one for the material, each with its sums. The step is called for every row written. Throws
// AppError when the file cannot be written.
void writeWorkbook(const QString& path, Database& database, const QStringList& kindTables,
                   const QStringList& kindCaptions, const QString& year, const YearFigures& figures,
                   const PagedReport::RowStep& rowStep = {});

} // namespace YearReport
