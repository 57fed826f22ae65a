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
        // Days written "d.M.yyyy": a workbook stores them as dates.
        Date,
    };
    QString title;
    Kind kind = Kind::Text;

    // Whether the column holds whole numbers: pieces or money.
    bool holdsNumbers() const { return kind != Kind::Text && kind != Kind::Date; }
    // Whether its numbers are crowns, shown with "Kč".
    bool holdsMoney() const { return kind == Kind::Amount || kind == Kind::Price; }
    // Whether a line of sums adds its numbers up: amounts and pieces.
    bool isSummed() const { return kind == Kind::Amount || kind == Kind::Count; }
};

// A row's texts in UTF-8, in column order: read where they lie, valid while the sink runs.
using Row = QList<QByteArrayView>;
// Hands each row to the sink.
using RowSink = std::function<void(const Row&)>;
using Rows = std::function<void(const RowSink&)>;
// Hands texts to a sink as one row.
void sendTexts(const RowSink& sink, const QStringList& texts);
// The rows handed on as they come, the step called after each: long work tells its progress
// by it. The rows themselves when there is no step.
Rows withStep(const Rows& rows, const std::function<void()>& step);

// Whether a workbook ends with a row that sums the amounts: not for rows that hold their totals.
enum class SumRow { Added, None };

// What a workbook calls a listing: its sheet's name ("Králíci Nákup 2026") and the title printed
// at the top of its pages, which names a search that found the rows.
struct Sheet {
    QString name;
    QString title;
};

// A name a file may take: the characters that a file system refuses become "_".
QString fileNameOf(const QString& text);

} // namespace TableFile
