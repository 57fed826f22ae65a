/*
 * Picks the writer for a listing by the ending of its path, in whatever letter case.
 */
#include "io/TableWriter.h"

#include "io/CsvWriter.h"
#include "io/XlsxWriter.h"

namespace TableWriter {

Format formatOf(const QString& path)
{
    return path.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive) ? Format::Csv : Format::Xlsx;
}

void write(const QString& path, const QList<TableFile::Column>& columns,
           const TableFile::Rows& rows, TableFile::SumRow sumRow, const TableFile::Sheet& sheet)
{
    // The sum row and the sheet's settings reach only the workbook; the CSV writer is not given
    // them.
    if (formatOf(path) == Format::Csv)
        CsvWriter::write(path, columns, rows);
    else
        XlsxWriter::write(path, columns, rows, sumRow, sheet);
}

} // namespace TableWriter
