#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

// A query's whole result as text: the column names and every cell, kept as UTF-8 in one buffer
// so that a result of a hundred thousand rows stays small and is made without a heap object per
// cell.
class TextTable {
public:
    TextTable() = default;
    explicit TextTable(QStringList columns);

    const QStringList& columns() const { return m_columns; }
    int columnCount() const { return int(m_columns.size()); }
    int rowCount() const
    {
        return m_columns.isEmpty() ? 0 : int(m_cellEnds.size() / size_t(m_columns.size()));
    }
    // Whether the table reaches that row; cheaper than rowCount() on a path taken for every cell.
    bool hasRow(int row) const
    {
        return row >= 0 && !m_columns.isEmpty() &&
               (size_t(row) + 1) * size_t(m_columns.size()) <= m_cellEnds.size();
    }

    // Cells are appended row by row, a row's cells from the first column to the last. Defined
    // here, as the cell reads are: a listing runs them for every cell it reads.
    void appendCell(const char* utf8, int size)
    {
        // Cell ends are kept in 32 bits: four gigabytes of text in one result is far beyond a
        // ledger.
        if (quint64(m_text.size()) + quint64(size) > std::numeric_limits<quint32>::max())
            throw std::length_error("the result is too large to hold");
        if (size > 0)
            m_text.append(utf8, size_t(size));
        m_cellEnds.push_back(quint32(m_text.size()));
    }
    // Appends the rows of a table of the same columns.
    void append(const TextTable& other);
    // Removes every row, keeping the memory for the next ones.
    void clearRows()
    {
        m_text.clear();
        m_cellEnds.clear();
    }
    QString cell(int row, int column) const { return QString::fromUtf8(utf8(row, column)); }
    QByteArrayView utf8(int row, int column) const
    {
        const size_t index = size_t(row) * size_t(m_columns.size()) + size_t(column);
        const quint32 begin = index == 0 ? 0 : m_cellEnds[index - 1];
        return QByteArrayView(m_text.data() + begin, qsizetype(m_cellEnds[index] - begin));
    }

private:
    QStringList m_columns;
    // A plain buffer: appending a cell is a copy, without the checks of a shared Qt array.
    std::string m_text;
    // Where each cell's text ends in the buffer.
    std::vector<quint32> m_cellEnds;
};

// One row of a table, read in place: its cells stay valid while the table does. A row beyond the
// table's end has empty cells.
class TextRow {
public:
    TextRow(const TextTable& table, int row)
        : m_table(table)
        , m_row(row)
    {
    }
    QByteArrayView utf8(int column) const
    {
        return m_table.hasRow(m_row) ? m_table.utf8(m_row, column) : QByteArrayView();
    }
    QString text(int column) const { return QString::fromUtf8(utf8(column)); }

private:
    const TextTable& m_table;
    int m_row;
};
