/*
 * Writes a table to a CSV or an XLSX file, chosen by the path's ending. The caller's Rows function
 * is handed a sink and pushes rows into it one by one, so a listing need not be in memory whole.
 * Both writers fill a temporary file and put it in the target's place at the end. Cells in number
 * columns become numbers where the text is a whole number, and remain text otherwise.
 */
#include "data/TableFile.h"

#include "core/AppError.h"
#include "core/Messages.h"
#include "core/OnDemandLibrary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>
#include <optional>
#include <xlsxwriter.h>

namespace TableFile {

namespace {

[[noreturn]] void failToWrite(const QString& path)
{
    throw AppError(Messages::cannotWrite(QDir::toNativeSeparators(path)));
}

// A whole number as the entries take it (blanks around, a sign, leading zeros), or none.
std::optional<qint64> wholeNumber(QByteArrayView text)
{
    bool ok = false;
    // " +007 " gives 7. Empty text, "12,5" and a number beyond 64 bits give none, so callers write
    // them as text.
    const qint64 number = text.trimmed().toLongLong(&ok, 10);
    return ok ? std::optional<qint64>(number) : std::nullopt;
}

bool looksLikeAFormula(QByteArrayView text)
{
    // Spreadsheets may take a cell that begins with one of these characters as a formula; only the
    // first character counts, without trimming.
    return !text.isEmpty() && QByteArrayView("=+-@\t\r").contains(text.front());
}

// Appends a field as CSV has it to a line being made.
// A whole number already written as CSV writes it: digits without a leading zero.
bool plainNumber(QByteArrayView text)
{
    // Eighteen digits fit in 64 bits, so such a text can be copied without parsing. "0" fails this
    // test and takes the longer way to the same result.
    return !text.isEmpty() && text.size() <= 18 && text.front() != '0' &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Number columns try the quick copy, then parsing, which writes "007" as 7. What is left, and text
// columns from the start, gets quotes and an apostrophe as needed.
void appendCsvField(QByteArray& line, QByteArrayView text, Column::Kind kind)
{
    if (kind != Column::Kind::Text && plainNumber(text)) {
        line += text;
        return;
    }
    if (kind != Column::Kind::Text) {
        if (const auto number = wholeNumber(text)) {
            line += QByteArray::number(*number);
            return;
        }
    }
    // The separator, a quote or a line break inside the text would split the field. The text a;"b
    // becomes "a;""b".
    const bool quoted = std::any_of(text.begin(), text.end(), [](char c) {
        return c == ';' || c == '"' || c == '\n' || c == '\r';
    });
    if (quoted)
        line += '"';
    // Placed inside the quotes, so that it is part of the field's value.
    if (looksLikeAFormula(text))
        line += '\'';
    if (quoted)
        line += text.toByteArray().replace('"', "\"\"");
    else
        line += text;
    if (quoted)
        line += '"';
}

} // namespace

// Rows carry views, not copies. The views are taken after the byte list is complete, and they end
// with this call, so a sink must copy what it wants to keep.
void sendTexts(const RowSink& sink, const QStringList& texts)
{
    QList<QByteArray> utf8;
    Row row;
    for (const QString& text : texts)
        utf8.append(text.toUtf8());
    for (const QByteArray& text : utf8)
        row.append(text);
    sink(row);
}

Format formatOf(const QString& path)
{
    // Any ending other than .csv, in either case, means a workbook.
    return path.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive) ? Format::Csv : Format::Xlsx;
}

void writeCsv(const QString& path, const QList<Column>& columns, const Rows& rows)
{
    // QSaveFile leaves the target as it was until commit(), so an exception from rows() keeps the
    // old file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        failToWrite(path);
    // Lines are gathered and written a block at a time.
    constexpr qsizetype kBlock = 1 << 16;
    // The UTF-8 byte order mark, by which spreadsheets recognise the encoding and show Czech
    // letters correctly.
    QByteArray block("\xEF\xBB\xBF");
    const auto appendLine = [&](const Row& texts, const auto& kindOf) {
        for (int i = 0; i < columns.size(); ++i) {
            if (i > 0)
                block += ';';
            // value() gives an empty field for a row shorter than the columns, so each line has
            // the same number of fields.
            appendCsvField(block, texts.value(i), kindOf(i));
        }
        block += "\r\n";
        // The result is not tested here: QSaveFile remembers a failed write, and commit() then
        // returns false.
        if (block.size() >= kBlock)
            file.write(std::exchange(block, {}));
    };
    QStringList titles;
    for (const Column& column : columns)
        titles.append(column.title);
    // Titles go as text whatever their column holds, so a title made of digits keeps its leading
    // zeros.
    sendTexts(
        [&](const Row& header) { appendLine(header, [](int) { return Column::Kind::Text; }); },
        titles);
    rows([&](const Row& texts) { appendLine(texts, [&](int i) { return columns[i].kind; }); });
    file.write(block);
    if (!file.commit())
        failToWrite(path);
}

namespace {

// The functions of libxlsxwriter that a workbook is written with, taken from the library when
// the first workbook is written.
struct XlsxWriter {
    // decltype takes each signature from the library's header, so the pointers fit the functions
    // without a call to them by name.
    decltype(&::workbook_new_opt) workbook_new_opt;
    decltype(&::workbook_close) workbook_close;
    decltype(&::workbook_add_worksheet) workbook_add_worksheet;
    decltype(&::workbook_add_format) workbook_add_format;
    decltype(&::format_set_bold) format_set_bold;
    decltype(&::format_set_num_format) format_set_num_format;
    decltype(&::worksheet_write_string) worksheet_write_string;
    decltype(&::worksheet_write_number) worksheet_write_number;
    decltype(&::worksheet_write_formula_num) worksheet_write_formula_num;
    decltype(&::worksheet_freeze_panes) worksheet_freeze_panes;
    decltype(&::worksheet_set_column) worksheet_set_column;
    decltype(&::lxw_rowcol_to_cell) lxw_rowcol_to_cell;
};

const XlsxWriter& xlsxWriter()
{
    // Loaded once; a library that could not be loaded is tried again by the next export.
    static const XlsxWriter writer = [] {
        OnDemandLibrary library(QStringLiteral(STADOVAR_XLSXWRITER_LIBRARY),
                                QStringLiteral("Uložení sešitu Excel"));
        XlsxWriter functions{};
        ON_DEMAND_RESOLVE(library, functions, workbook_new_opt);
        ON_DEMAND_RESOLVE(library, functions, workbook_close);
        ON_DEMAND_RESOLVE(library, functions, workbook_add_worksheet);
        ON_DEMAND_RESOLVE(library, functions, workbook_add_format);
        ON_DEMAND_RESOLVE(library, functions, format_set_bold);
        ON_DEMAND_RESOLVE(library, functions, format_set_num_format);
        ON_DEMAND_RESOLVE(library, functions, worksheet_write_string);
        ON_DEMAND_RESOLVE(library, functions, worksheet_write_number);
        ON_DEMAND_RESOLVE(library, functions, worksheet_write_formula_num);
        ON_DEMAND_RESOLVE(library, functions, worksheet_freeze_panes);
        ON_DEMAND_RESOLVE(library, functions, worksheet_set_column);
        ON_DEMAND_RESOLVE(library, functions, lxw_rowcol_to_cell);
        return functions;
    }();
    return writer;
}

// The workbook's own writer, closed on every path out.
class Workbook {
public:
    explicit Workbook(const QByteArray& path)
        : m_writer(xlsxWriter())
    {
        // In constant memory mode a row is flushed once a later one is begun, so cells must be
        // written from the top row down.
        lxw_workbook_options options{};
        // Rows go to the file as they come: a listing of any length takes little memory.
        options.constant_memory = LXW_TRUE;
        // May be null when the workbook cannot be created; the user of the class tests get()
        // before going on.
        m_workbook = m_writer.workbook_new_opt(path.constData(), &options);
    }
    ~Workbook()
    {
        // Reached with an open workbook only when close() was not called, as when rows() throws;
        // workbook_close() also frees the library's memory.
        if (m_workbook)
            m_writer.workbook_close(m_workbook);
    }
    // A copy would close the same workbook twice.
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    lxw_workbook* get() const { return m_workbook; }
    const XlsxWriter& writer() const { return m_writer; }
    // Writes the file; false when it could not be written.
    bool close()
    {
        // The pointer is cleared first because the library frees the workbook even when writing
        // fails, and the destructor must not close it again.
        return m_writer.workbook_close(std::exchange(m_workbook, nullptr)) == LXW_NO_ERROR;
    }

private:
    const XlsxWriter& m_writer;
    lxw_workbook* m_workbook = nullptr;
};

// Column widths in characters, as a spreadsheet measures them.
constexpr double kWidestColumn = 60;
constexpr double kWidthMargin = 2;

} // namespace

void writeXlsx(const QString& path, const QList<Column>& columns, const Rows& rows, SumRow sumRow)
{
    // A temporary file beside the target, renamed over it only when whole.
    QTemporaryFile temporary(QFileInfo(path).absolutePath() + QStringLiteral("/.stadovar-XXXXXX"));
    // The file gets its real name when it is opened. It lies in the target's folder so that the
    // final rename stays on one file system.
    if (!temporary.open())
        failToWrite(path);
    // The library opens the file by name itself; closing keeps it on disk.
    temporary.close();
    {
        Workbook workbook(QFile::encodeName(temporary.fileName()));
        if (!workbook.get())
            failToWrite(path);
        const XlsxWriter& xlsx = workbook.writer();
        lxw_worksheet* sheet = xlsx.workbook_add_worksheet(workbook.get(), nullptr);
        lxw_format* bold = xlsx.workbook_add_format(workbook.get());
        xlsx.format_set_bold(bold);
        lxw_format* amount = xlsx.workbook_add_format(workbook.get());
        xlsx.format_set_num_format(amount, "# ##0 \"Kč\"");
        lxw_format* boldAmount = xlsx.workbook_add_format(workbook.get());
        xlsx.format_set_num_format(boldAmount, "# ##0 \"Kč\"");
        xlsx.format_set_bold(boldAmount);

        QList<double> widths;
        // The sums, also kept as the formulas' results, for programs that show them as stored.
        QList<double> sums(columns.size(), 0);
        for (int i = 0; i < columns.size(); ++i) {
            xlsx.worksheet_write_string(sheet, 0, lxw_col_t(i),
                                        columns[i].title.toUtf8().constData(), bold);
            widths.append(double(columns[i].title.size()));
        }
        // Keeps the title row in sight while the rows scroll.
        xlsx.worksheet_freeze_panes(sheet, 1, 0);
        lxw_row_t row = 1;
        rows([&](const Row& texts) {
            for (int i = 0; i < columns.size(); ++i) {
                const QByteArray text = texts.value(i).toByteArray();
                // A number column may still hold other text. Such a text is written as it is and
                // stays out of the sum, and an empty one writes no cell.
                const auto number =
                    columns[i].kind == Column::Kind::Text ? std::nullopt : wholeNumber(text);
                if (number) {
                    sums[i] += double(*number);
                    const bool money = columns[i].kind == Column::Kind::Amount ||
                                       columns[i].kind == Column::Kind::Price;
                    // Both money kinds get the currency format, while the sum row below takes only
                    // Amount columns: adding up prices is left out.
                    xlsx.worksheet_write_number(sheet, row, lxw_col_t(i), double(*number),
                                                money ? amount : nullptr);
                } else if (!text.isEmpty()) {
                    xlsx.worksheet_write_string(sheet, row, lxw_col_t(i), text.constData(),
                                                nullptr);
                }
                // Characters, not bytes: every byte but those that continue a character.
                const auto characters = std::count_if(
                    text.begin(), text.end(), [](char c) { return (uchar(c) & 0xC0) != 0x80; });
                // "12500" counts as 8 here: five characters and three more for a number.
                widths[i] = std::max(widths[i], double(characters) + (number ? 3 : 0));
            }
            ++row;
        });
        // The sums of the amounts, by formula, under the rows.
        if (sumRow == SumRow::Added)
            xlsx.worksheet_write_string(sheet, row, 0, "Celkem", bold);
        for (int i = 0; i < columns.size(); ++i) {
            if (sumRow == SumRow::None || columns[i].kind != Column::Kind::Amount)
                continue;
            // The longest cell name, XFD1048576, needs 11 bytes with its final zero.
            char from[16], to[16];
            xlsx.lxw_rowcol_to_cell(from, 1, lxw_col_t(i));
            // The library counts rows from 0 and cell names from 1. After three rows, row is 4, so
            // the range covers rows 1 to 3, written as B2:B4 for the second column.
            xlsx.lxw_rowcol_to_cell(to, row > 1 ? row - 1 : 1, lxw_col_t(i));
            const QByteArray formula = QByteArrayLiteral("=SUM(") + from + ':' + to + ')';
            xlsx.worksheet_write_formula_num(sheet, row, lxw_col_t(i), formula.constData(),
                                             boldAmount, sums[i]);
        }
        for (int i = 0; i < columns.size(); ++i) {
            // Set after the rows because the widest text is known only now. A width of 10 becomes
            // 12, and 80 is cut to 60 and becomes 62.
            xlsx.worksheet_set_column(sheet, lxw_col_t(i), lxw_col_t(i),
                                      std::min(widths[i], kWidestColumn) + kWidthMargin, nullptr);
        }
        // The workbook is put together at closing, so a full disk may show only here; the target
        // has not been touched yet.
        if (!workbook.close())
            failToWrite(path);
    }
    // QFile::rename() refuses a name that exists, so the old file has to go first.
    QFile::remove(path);
    if (!QFile::rename(temporary.fileName(), path))
        failToWrite(path);
    // Reached only when the export is complete; on the earlier exits the destructor deletes the
    // temporary file.
    temporary.setAutoRemove(false);
}

void write(const QString& path, const QList<Column>& columns, const Rows& rows, SumRow sumRow)
{
    // sumRow has no effect on a CSV file, which holds just the titles and the rows.
    if (formatOf(path) == Format::Csv)
        writeCsv(path, columns, rows);
    else
        writeXlsx(path, columns, rows, sumRow);
}

// For a bare file name, not a path, since separators are replaced too: "Kozy 1/2" becomes "Kozy
// 1_2".
QString fileNameOf(const QString& text)
{
    QString name = text;
    for (const QChar refused : QStringLiteral("/\\\\:*?\"<>|"))
        name.replace(refused, QLatin1Char('_'));
    return name;
}

} // namespace TableFile
