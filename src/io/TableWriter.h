#pragma once

#include "io/TableFile.h"

// A listing written to the file a user named: CSV for a name ending ".csv", a workbook otherwise.
namespace TableWriter {

enum class Format { Csv, Xlsx };
Format formatOf(const QString& path);

void write(const QString& path, const QList<TableFile::Column>& columns,
           const TableFile::Rows& rows, TableFile::SumRow sumRow = TableFile::SumRow::Added,
           const TableFile::Sheet& sheet = {});

} // namespace TableWriter
