#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>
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

    // Cells are appended row by row, a row's cells from the first column to the last.
    void appendCell(const char* utf8, int size);
    // Appends the rows of a table of the same columns.
    void append(const TextTable& other);
    QString cell(int row, int column) const;
    QByteArrayView utf8(int row, int column) const;

private:
    QStringList m_columns;
    // A plain buffer: appending a cell is a copy, without the checks of a shared Qt array.
    std::string m_text;
    // Where each cell's text ends in the buffer.
    std::vector<quint32> m_cellEnds;
};
