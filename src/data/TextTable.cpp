/*
 * Keeps the texts of all cells end to end in one buffer and finds a cell by where it and the cell
 * before it end. Row and column turn into one running index, so a skipped cell would shift every
 * later one.
 */
#include "data/TextTable.h"

#include <limits>
#include <stdexcept>

TextTable::TextTable(QStringList columns)
    : m_columns(std::move(columns))
{
}

void TextTable::appendCell(const char* utf8, int size)
{
    // Cell ends are kept in 32 bits: four gigabytes of text in one result is far beyond a ledger.
    if (quint64(m_text.size()) + quint64(size) > std::numeric_limits<quint32>::max())
        throw std::length_error("the result is too large to hold");
    if (size > 0)
        m_text.append(utf8, size_t(size));
    m_cellEnds.push_back(quint32(m_text.size()));
}

void TextTable::append(const TextTable& other)
{
    for (int row = 0; row < other.rowCount(); ++row) {
        for (int column = 0; column < other.columnCount(); ++column) {
            const QByteArrayView text = other.utf8(row, column);
            appendCell(text.data(), int(text.size()));
        }
    }
}

QString TextTable::cell(int row, int column) const
{
    return QString::fromUtf8(utf8(row, column));
}

// The view points into the buffer, so a later append may leave it dangling.
QByteArrayView TextTable::utf8(int row, int column) const
{
    const size_t index = size_t(row) * size_t(m_columns.size()) + size_t(column);
    // Cells "ab", "" and "c" have the ends 2, 2 and 3, so the empty one spans 2 to 2.
    const quint32 begin = index == 0 ? 0 : m_cellEnds[index - 1];
    return QByteArrayView(m_text.data() + begin, qsizetype(m_cellEnds[index] - begin));
}
