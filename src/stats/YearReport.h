#pragma once

#include "data/StatisticsFigures.h"
#include "widgets/PagedReport.h"

#include <QStringList>

class Database;

// The year in one document: a table of contents with page numbers on the first page, then the
// statistics, then each kind's purchases and sales, then the material, each section on a new
// page with its own sums.
namespace YearReport {

QString title(const QString& year);

QList<PagedReport::Page> layOut(Database& database, const QStringList& kindTables,
                                const QStringList& kindCaptions, const QString& year,
                                const YearFigures& figures, const QString& date,
                                const PagedReport::PageFrame& frame = {});

} // namespace YearReport
