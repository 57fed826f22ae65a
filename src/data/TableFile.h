#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// A listing as it goes to a file (src/io writes it as CSV or as a workbook): its columns and its
// rows of texts.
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

// Whether a workbook ends with a row that sums the amounts: not for rows that hold their totals.
enum class SumRow { Added, None };

// A name a file may take: the characters that a file system refuses become "_".
QString fileNameOf(const QString& text);

} // namespace TableFile
