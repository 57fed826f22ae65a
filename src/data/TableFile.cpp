#include "data/TableFile.h"

#include "core/AppError.h"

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
    throw AppError(QStringLiteral("Soubor %1 nelze zapsat.").arg(QDir::toNativeSeparators(path)));
}

// A whole number as the entries take it (blanks around, a sign, leading zeros), or none.
std::optional<qint64> wholeNumber(const QString& text)
{
    bool ok = false;
    const qint64 number = text.trimmed().toLongLong(&ok, 10);
    return ok ? std::optional<qint64>(number) : std::nullopt;
}

bool looksLikeAFormula(const QString& text)
{
    return !text.isEmpty() && QStringLiteral("=+-@\t\r").contains(text.front());
}

QString csvField(const QString& text, Column::Kind kind)
{
    if (kind != Column::Kind::Text) {
        if (const auto number = wholeNumber(text))
            return QString::number(*number);
    }
    QString field = looksLikeAFormula(text) ? QLatin1Char('\'') + text : text;
    if (field.contains(QLatin1Char(';')) || field.contains(QLatin1Char('"')) ||
        field.contains(QLatin1Char('\n')) || field.contains(QLatin1Char('\r'))) {
        field.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        field = QLatin1Char('"') + field + QLatin1Char('"');
    }
    return field;
}

} // namespace

Format formatOf(const QString& path)
{
    return path.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive) ? Format::Csv : Format::Xlsx;
}

void writeCsv(const QString& path, const QList<Column>& columns, const Rows& rows)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        failToWrite(path);
    const auto writeLine = [&](const QStringList& fields) {
        file.write(fields.join(QLatin1Char(';')).toUtf8());
        file.write("\r\n", 2);
    };
    file.write("\xEF\xBB\xBF", 3);
    QStringList header;
    for (const Column& column : columns)
        header.append(csvField(column.title, Column::Kind::Text));
    writeLine(header);
    rows([&](const QStringList& texts) {
        QStringList fields;
        for (int i = 0; i < columns.size(); ++i)
            fields.append(csvField(texts.value(i), columns[i].kind));
        writeLine(fields);
    });
    if (!file.commit())
        failToWrite(path);
}

namespace {

// The workbook's own writer, closed on every path out.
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

} // namespace

void writeXlsx(const QString& path, const QList<Column>& columns, const Rows& rows, SumRow sumRow)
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
        lxw_worksheet* sheet = workbook_add_worksheet(workbook.get(), nullptr);
        lxw_format* bold = workbook_add_format(workbook.get());
        format_set_bold(bold);
        lxw_format* amount = workbook_add_format(workbook.get());
        format_set_num_format(amount, "# ##0 \"Kč\"");
        lxw_format* boldAmount = workbook_add_format(workbook.get());
        format_set_num_format(boldAmount, "# ##0 \"Kč\"");
        format_set_bold(boldAmount);

        QList<double> widths;
        for (int i = 0; i < columns.size(); ++i) {
            worksheet_write_string(sheet, 0, lxw_col_t(i), columns[i].title.toUtf8().constData(),
                                   bold);
            widths.append(double(columns[i].title.size()));
        }
        worksheet_freeze_panes(sheet, 1, 0);
        lxw_row_t row = 1;
        rows([&](const QStringList& texts) {
            for (int i = 0; i < columns.size(); ++i) {
                const QString text = texts.value(i);
                const auto number =
                    columns[i].kind == Column::Kind::Text ? std::nullopt : wholeNumber(text);
                if (number) {
                    const bool money = columns[i].kind == Column::Kind::Amount ||
                                       columns[i].kind == Column::Kind::Price;
                    worksheet_write_number(sheet, row, lxw_col_t(i), double(*number),
                                           money ? amount : nullptr);
                } else if (!text.isEmpty()) {
                    worksheet_write_string(sheet, row, lxw_col_t(i), text.toUtf8().constData(),
                                           nullptr);
                }
                widths[i] = std::max(widths[i], double(text.size()) + (number ? 3 : 0));
            }
            ++row;
        });
        // The sums of the amounts, by formula, under the rows.
        if (sumRow == SumRow::Added)
            worksheet_write_string(sheet, row, 0, "Celkem", bold);
        for (int i = 0; i < columns.size(); ++i) {
            if (sumRow == SumRow::None || columns[i].kind != Column::Kind::Amount)
                continue;
            char from[16], to[16];
            lxw_rowcol_to_cell(from, 1, lxw_col_t(i));
            lxw_rowcol_to_cell(to, row > 1 ? row - 1 : 1, lxw_col_t(i));
            const QByteArray formula = QByteArrayLiteral("=SUM(") + from + ':' + to + ')';
            worksheet_write_formula(sheet, row, lxw_col_t(i), formula.constData(), boldAmount);
        }
        for (int i = 0; i < columns.size(); ++i) {
            worksheet_set_column(sheet, lxw_col_t(i), lxw_col_t(i),
                                 std::min(widths[i], kWidestColumn) + kWidthMargin, nullptr);
        }
        if (!workbook.close())
            failToWrite(path);
    }
    QFile::remove(path);
    if (!QFile::rename(temporary.fileName(), path))
        failToWrite(path);
    temporary.setAutoRemove(false);
}

void write(const QString& path, const QList<Column>& columns, const Rows& rows, SumRow sumRow)
{
    if (formatOf(path) == Format::Csv)
        writeCsv(path, columns, rows);
    else
        writeXlsx(path, columns, rows, sumRow);
}

QString fileNameOf(const QString& text)
{
    QString name = text;
    for (const QChar refused : QStringLiteral("/\\\\:*?\"<>|"))
        name.replace(refused, QLatin1Char('_'));
    return name;
}

} // namespace TableFile
