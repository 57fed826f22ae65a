#include "io/XlsxWriter.h"

#include "io/WholeNumber.h"
#include "io/WriteFailure.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <algorithm>
#include <xlsxwriter.h>

namespace XlsxWriter {

namespace {

using TableFile::Column;

// The library's workbook, closed on every path out.
class Workbook {
public:
    explicit Workbook(const QByteArray& path)
    {
        lxw_workbook_options options{};
        // Rows go to the file as they come: a listing of any length takes little memory.
        options.constant_memory = LXW_TRUE;
        m_workbook = workbook_new_opt(path.constData(), &options);
    }
    ~Workbook()
    {
        if (m_workbook)
            workbook_close(m_workbook);
    }
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    lxw_workbook* get() const { return m_workbook; }
    // Writes the file; false when it could not be written.
    bool close() { return workbook_close(std::exchange(m_workbook, nullptr)) == LXW_NO_ERROR; }

private:
    lxw_workbook* m_workbook = nullptr;
};

// Column widths in characters, as a spreadsheet measures them.
constexpr double kWidestColumn = 60;
constexpr double kWidthMargin = 2;

// Characters, not bytes: every byte but those that continue a character.
qsizetype characterCount(const QByteArray& utf8)
{
    return std::count_if(utf8.begin(), utf8.end(),
                         [](char c) { return (uchar(c) & 0xC0) != 0x80; });
}

void writeSheet(lxw_workbook* workbook, const QList<Column>& columns, const TableFile::Rows& rows,
                TableFile::SumRow sumRow)
{
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
    lxw_format* bold = workbook_add_format(workbook);
    format_set_bold(bold);
    lxw_format* amount = workbook_add_format(workbook);
    format_set_num_format(amount, "# ##0 \"Kč\"");
    lxw_format* boldAmount = workbook_add_format(workbook);
    format_set_num_format(boldAmount, "# ##0 \"Kč\"");
    format_set_bold(boldAmount);

    QList<double> widths;
    // The sums, also kept as the formulas' results, for programs that show them as stored.
    QList<double> sums(columns.size(), 0);
    for (int i = 0; i < columns.size(); ++i) {
        worksheet_write_string(sheet, 0, lxw_col_t(i), columns[i].title.toUtf8().constData(), bold);
        widths.append(double(columns[i].title.size()));
    }
    worksheet_freeze_panes(sheet, 1, 0);
    lxw_row_t row = 1;
    rows([&](const TableFile::Row& texts) {
        for (int i = 0; i < columns.size(); ++i) {
            const QByteArray text = texts.value(i).toByteArray();
            const auto number =
                columns[i].kind == Column::Kind::Text ? std::nullopt : wholeNumber(text);
            if (number) {
                sums[i] += double(*number);
                const bool money = columns[i].kind == Column::Kind::Amount ||
                                   columns[i].kind == Column::Kind::Price;
                worksheet_write_number(sheet, row, lxw_col_t(i), double(*number),
                                       money ? amount : nullptr);
            } else if (!text.isEmpty()) {
                worksheet_write_string(sheet, row, lxw_col_t(i), text.constData(), nullptr);
            }
            widths[i] = std::max(widths[i], double(characterCount(text)) + (number ? 3 : 0));
        }
        ++row;
    });
    // The sums of the amounts, by formula, under the rows.
    if (sumRow == TableFile::SumRow::Added)
        worksheet_write_string(sheet, row, 0, "Celkem", bold);
    for (int i = 0; i < columns.size(); ++i) {
        if (sumRow == TableFile::SumRow::None || columns[i].kind != Column::Kind::Amount)
            continue;
        char from[16], to[16];
        lxw_rowcol_to_cell(from, 1, lxw_col_t(i));
        lxw_rowcol_to_cell(to, row > 1 ? row - 1 : 1, lxw_col_t(i));
        const QByteArray formula = QByteArrayLiteral("=SUM(") + from + ':' + to + ')';
        worksheet_write_formula_num(sheet, row, lxw_col_t(i), formula.constData(), boldAmount,
                                    sums[i]);
    }
    for (int i = 0; i < columns.size(); ++i) {
        worksheet_set_column(sheet, lxw_col_t(i), lxw_col_t(i),
                             std::min(widths[i], kWidestColumn) + kWidthMargin, nullptr);
    }
}

} // namespace

void write(const QString& path, const QList<Column>& columns, const TableFile::Rows& rows,
           TableFile::SumRow sumRow)
{
    // A temporary file beside the target, renamed over it only when whole.
    QTemporaryFile temporary(QFileInfo(path).absolutePath() + QStringLiteral("/.stadovar-XXXXXX"));
    if (!temporary.open())
        failToWrite(path);
    temporary.close();
    {
        Workbook workbook(QFile::encodeName(temporary.fileName()));
        if (!workbook.get())
            failToWrite(path);
        writeSheet(workbook.get(), columns, rows, sumRow);
        if (!workbook.close())
            failToWrite(path);
    }
    QFile::remove(path);
    if (!QFile::rename(temporary.fileName(), path))
        failToWrite(path);
    temporary.setAutoRemove(false);
}

} // namespace XlsxWriter
