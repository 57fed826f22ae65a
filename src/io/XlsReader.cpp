/*
 * Walks the first worksheet of an .xls file cell by cell through freexl and hands each line that
 * holds something to the sink. Workbook owns the library's handle, read rules out encryption and
 * selects the sheet before it asks for cells, and cellOf turns each library value into a
 * SheetCell. Lines are handed over as they are read, so a failure further down comes after the
 * sink has had the earlier ones.
 */
#include "io/XlsReader.h"

#include "core/AppError.h"

#include <QFile>
#include <freexl.h>

namespace XlsReader {

namespace {

// The library's handle on a workbook, closed on every path out.
class Workbook {
public:
    explicit Workbook(const QString& path)
    {
        if (freexl_open(QFile::encodeName(path).constData(), &m_handle) != FREEXL_OK) {
            freexl_close(m_handle);
            m_handle = nullptr;
        }
    }
    ~Workbook()
    {
        if (m_handle)
            freexl_close(m_handle);
    }
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;
    const void* handle() const { return m_handle; }

private:
    const void* m_handle = nullptr;
};

SheetCell cellOf(const FreeXL_CellValue& value)
{
    switch (value.type) {
    case FREEXL_CELL_INT:
        return SheetCell::ofNumber(value.value.int_value);
    case FREEXL_CELL_DOUBLE:
        return SheetCell::ofNumber(value.value.double_value);
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME: {
        // The library gives a day as ISO text, with the time after it if there is one: the first
        // ten characters of "2026-03-05 14:30:00" are the day.
        const QDate day =
            QDate::fromString(QString::fromLatin1(value.value.text_value).left(10), Qt::ISODate);
        return day.isValid() ? SheetCell::ofDate(day) : SheetCell{};
    }
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_TIME:
        return SheetCell::ofText(QString::fromUtf8(value.value.text_value));
    default:
        return {};
    }
}

} // namespace

void read(const QString& path, const SheetRowSink& sink)
{
    const Workbook workbook(path);
    const void* handle = workbook.handle();
    if (!handle)
        throw Failure(Failure::Kind::ImportTableDamaged, {path});
    unsigned int password = 0;
    // Asked before the sheet is selected, so that an encrypted workbook is not reported as a
    // damaged one.
    if (freexl_get_info(handle, FREEXL_BIFF_PASSWORD, &password) == FREEXL_OK &&
        password == FREEXL_BIFF_OBFUSCATED)
        throw Failure(Failure::Kind::ImportTableEncrypted, {path});
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (freexl_select_active_worksheet(handle, 0) != FREEXL_OK ||
        freexl_worksheet_dimensions(handle, &rows, &columns) != FREEXL_OK)
        throw Failure(Failure::Kind::ImportTableDamaged, {path});
    SheetRow row;
    for (unsigned int line = 0; line < rows; ++line) {
        row.clear();
        for (unsigned short column = 0; column < columns; ++column) {
            FreeXL_CellValue value{};
            if (freexl_get_cell_value(handle, line, column, &value) != FREEXL_OK)
                throw Failure(Failure::Kind::ImportTableDamaged, {path});
            const SheetCell cell = cellOf(value);
            if (!cell.isEmpty()) {
                // Columns come in rising order, so this only grows the row; empty cells passed
                // over become gaps in it.
                row.resize(column + 1);
                row[column] = cell;
            }
        }
        // Blank lines are passed over but still counted, and the sink's numbers start at 1.
        if (!row.isEmpty() && !sink(int(line + 1), row))
            return;
    }
}

} // namespace XlsReader
