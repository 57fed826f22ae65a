#include "io/XlsxWriter.h"

#include "core/AtomicWrite.h"
#include "core/NumbersWithoutLocale.h"
#include "core/OutputFile.h"
#include "core/WriteFailure.h"
#include "io/WholeNumber.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QScopeGuard>
#include <QSet>
#include <algorithm>
#include <clocale>
#include <cstdio>
#include <functional>
#include <locale.h>
#include <optional>
#include <xlsxwriter.h>

namespace XlsxWriter {

namespace {

using TableFile::Column;

// The library's workbook, closed on every path out.
class Workbook {
public:
    Workbook(const QByteArray& path, const QString& scratchFolder)
        : m_folder(QFile::encodeName(scratchFolder))
    {
        lxw_workbook_options options{};
        // Rows go to the file as they come: a listing of any length takes little memory.
        options.constant_memory = LXW_TRUE;
        // The library writes the rows to temporary files without checking the writes: kept on
        // the workbook's own disk, a disk that fills fails the workbook's write too, which is
        // checked, instead of a small /tmp shortening the sheet unseen. They lie in a folder of
        // the workbook's own: one that a kill leaves is cleared with the workbook's leftovers.
        options.tmpdir = m_folder.data();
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
    QByteArray m_folder;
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

// A sheet's name as a spreadsheet takes it: 31 characters at most, none of []:*?/\.
constexpr int kSheetNameLength = 31;
QByteArray sheetNameOf(const QString& name)
{
    QString allowed = name;
    for (const QChar refused : QStringLiteral("[]:*?/\\"))
        allowed.replace(refused, QLatin1Char(' '));
    return allowed.simplified().left(kSheetNameLength).toUtf8();
}

// The title over the printed pages: "&" is the header's own mark and is doubled.
QByteArray printedHeaderOf(const QString& title)
{
    return "&C&\"-,Bold\"" +
           QString(title).replace(QLatin1Char('&'), QStringLiteral("&&")).toUtf8();
}

std::optional<lxw_datetime> dateOf(const QByteArray& text)
{
    const QDate date =
        QDate::fromString(QString::fromLatin1(text.trimmed()), QStringLiteral("d.M.yyyy"));
    if (!date.isValid())
        return std::nullopt;
    return lxw_datetime{date.year(), date.month(), date.day(), 0, 0, 0};
}

void setUpPrinting(lxw_worksheet* sheet, const TableFile::Sheet& named, double width)
{
    constexpr uint8_t kA4 = 9;
    // Characters across a portrait A4 page at the default font, within its margins.
    constexpr double kPortraitWidth = 95;
    worksheet_set_paper(sheet, kA4);
    if (width > kPortraitWidth)
        worksheet_set_landscape(sheet);
    worksheet_fit_to_pages(sheet, 1, 0);
    worksheet_repeat_rows(sheet, 0, 0);
    if (!named.title.isEmpty())
        worksheet_set_header(sheet, printedHeaderOf(named.title).constData());
    // "3 / 7": a page number needs no words, so a workbook reads alike in any language.
    worksheet_set_footer(sheet, "&C&P / &N");
}

// A sheet holds a bounded number of rows; the library drops the rest without a word.
void refuseBeyondTheSheet(lxw_row_t row)
{
    if (row >= LXW_ROW_MAX) {
        throw Failure(Failure::Kind::TooManyRowsForSheet, {QString::number(LXW_ROW_MAX)});
    }
}

// Whether every row written so far reached the file that the library keeps a sheet's rows in
// until it packs the workbook: it does not check those writes itself, and a sheet that lacks rows
// would still make a whole workbook. Setting up the row after the last sends the last one there
// too; that empty row shows nothing.
bool rowsKept(lxw_worksheet* sheet, lxw_row_t nextRow)
{
    worksheet_set_row(sheet, nextRow, LXW_DEF_ROW_HEIGHT, nullptr);
    FILE* kept = sheet->optimize_tmpfile;
    return !kept || (std::fflush(kept) == 0 && !std::ferror(kept));
}

// Writes a sheet; false when its rows could not be kept.
bool writeSheet(lxw_workbook* workbook, const QList<Column>& columns, const TableFile::Rows& rows,
                TableFile::SumRow sumRow, const TableFile::Sheet& named, const QByteArray& name)
{
    lxw_worksheet* sheet =
        workbook_add_worksheet(workbook, name.isEmpty() ? nullptr : name.constData());
    lxw_format* bold = workbook_add_format(workbook);
    format_set_bold(bold);
    lxw_format* amount = workbook_add_format(workbook);
    format_set_num_format(amount, "#,##0 \"Kč\"");
    lxw_format* boldAmount = workbook_add_format(workbook);
    format_set_num_format(boldAmount, "#,##0 \"Kč\"");
    format_set_bold(boldAmount);
    lxw_format* boldCount = workbook_add_format(workbook);
    format_set_bold(boldCount);
    format_set_num_format(boldCount, "#,##0");
    lxw_format* day = workbook_add_format(workbook);
    format_set_num_format(day, "d.m.yyyy");
    format_set_align(day, LXW_ALIGN_LEFT);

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
        refuseBeyondTheSheet(row);
        for (int i = 0; i < columns.size(); ++i) {
            const QByteArray text = texts.value(i).toByteArray();
            const Column::Kind kind = columns[i].kind;
            const auto date = kind == Column::Kind::Date ? dateOf(text) : std::nullopt;
            const auto number = columns[i].holdsNumbers() ? wholeNumber(text) : std::nullopt;
            if (date) {
                lxw_datetime when = *date;
                worksheet_write_datetime(sheet, row, lxw_col_t(i), &when, day);
            } else if (number) {
                sums[i] += double(*number);
                worksheet_write_number(sheet, row, lxw_col_t(i), double(*number),
                                       columns[i].holdsMoney() ? amount : nullptr);
            } else if (!text.isEmpty()) {
                worksheet_write_string(sheet, row, lxw_col_t(i), text.constData(), nullptr);
            }
            widths[i] = std::max(widths[i], double(characterCount(text)) + (number ? 3 : 0));
        }
        ++row;
    });
    // The sums of the amounts and the pieces, by formula, under the rows; none where nothing is
    // summed.
    if (sumRow == TableFile::SumRow::Added &&
        std::any_of(columns.begin(), columns.end(), std::mem_fn(&Column::isSummed))) {
        refuseBeyondTheSheet(row);
        worksheet_write_string(sheet, row, 0, "Celkem", bold);
        for (int i = 0; i < columns.size(); ++i) {
            if (!columns[i].isSummed())
                continue;
            char from[16], to[16];
            lxw_rowcol_to_cell(from, 1, lxw_col_t(i));
            lxw_rowcol_to_cell(to, row > 1 ? row - 1 : 1, lxw_col_t(i));
            const QByteArray formula = QByteArrayLiteral("=SUM(") + from + ':' + to + ')';
            worksheet_write_formula_num(
                sheet, row, lxw_col_t(i), formula.constData(),
                columns[i].kind == Column::Kind::Amount ? boldAmount : boldCount, sums[i]);
        }
        ++row;
    }
    double width = 0;
    for (int i = 0; i < columns.size(); ++i) {
        const double shown = std::min(widths[i], kWidestColumn) + kWidthMargin;
        worksheet_set_column(sheet, lxw_col_t(i), lxw_col_t(i), shown, nullptr);
        width += shown;
    }
    setUpPrinting(sheet, named, width);
    return rowsKept(sheet, row);
}

} // namespace

void write(const QString& path, const QList<Column>& columns, const TableFile::Rows& rows,
           TableFile::SumRow sumRow, const TableFile::Sheet& sheet)
{
    writeSheets(path, {{columns, rows, sumRow, sheet}});
}

void writeSheets(const QString& path, const QList<Sheet>& sheets)
{
    OutputFile file(path);
    file.device().close();
    const QString scratch = file.temporaryPath() + QStringLiteral(".d");
    if (!QDir().mkdir(scratch))
        failToWrite(path);
    const auto scratchGone = qScopeGuard([&] { removeWithoutFollowing(scratch); });
    {
        // The library prints its widths, margins and scales with the C library's printf.
        const NumbersWithoutLocale plainNumbers;
        Workbook workbook(QFile::encodeName(file.temporaryPath()), scratch);
        if (!workbook.get())
            failToWrite(path);
        QSet<QByteArray> taken;
        for (const Sheet& sheet : sheets) {
            QByteArray name = sheetNameOf(sheet.named.name);
            for (int again = 2; !name.isEmpty() && taken.contains(name.toLower()); ++again) {
                const QByteArray number = " (" + QByteArray::number(again) + ')';
                name = sheetNameOf(sheet.named.name.left(kSheetNameLength - int(number.size()))) +
                       number;
            }
            taken.insert(name.toLower());
            if (!writeSheet(workbook.get(), sheet.columns, sheet.rows, sheet.sumRow, sheet.named,
                            name))
                failToWrite(path);
        }
        if (!workbook.close())
            failToWrite(path);
    }
    file.commit();
}

} // namespace XlsxWriter
