#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// A listing written to a file that a Czech office opens: CSV for a Czech spreadsheet, or an
// Excel workbook. Every write goes to a temporary file that is renamed over the target only when
// whole; a file that cannot be written raises AppError, in Czech and naming it.
namespace TableFile {

struct Column {
    enum class Kind {
        Text,
        // Whole numbers: pieces.
        Count,
        // Whole numbers of crowns, summed in a workbook's last row.
        Amount,
        // Whole numbers of crowns a piece: shown as money, never summed.
        Price,
    };
    QString title;
    Kind kind = Kind::Text;
};

// A row's texts in UTF-8, in column order: read where they lie, valid while the sink runs.
using Row = QList<QByteArrayView>;
// Hands each row to the sink.
using RowSink = std::function<void(const Row&)>;
using Rows = std::function<void(const RowSink&)>;
// Hands texts to a sink as one row.
void sendTexts(const RowSink& sink, const QStringList& texts);

enum class Format { Csv, Xlsx };
// The format a file name asks for by its suffix; CSV for ".csv", a workbook otherwise.
Format formatOf(const QString& path);

// UTF-8 with a byte order mark, ";" between fields, CR LF, quotes as RFC 4180 has them, a header
// row of the titles. A number column holding a whole number gets it plain; a text that a
// spreadsheet would take for a formula begins with an apostrophe.
void writeCsv(const QString& path, const QList<Column>& columns, const Rows& rows);
// Whether a workbook ends with a row that sums the amounts: not for rows that hold their totals.
enum class SumRow { Added, None };

// One sheet: a bold frozen header row, numbers as numbers ("# ##0 Kč" for amounts), columns as
// wide as their texts, and a last row that sums the amounts by formula.
void writeXlsx(const QString& path, const QList<Column>& columns, const Rows& rows,
               SumRow sumRow = SumRow::Added);
void write(const QString& path, const QList<Column>& columns, const Rows& rows,
           SumRow sumRow = SumRow::Added);

// A name a file may take: the characters that a file system refuses become "_".
QString fileNameOf(const QString& text);

} // namespace TableFile
