#include "TextTable.h"

TextTable::TextTable(QStringList columns)
    : m_columns(std::move(columns))
{
}

void TextTable::appendCell(const char* utf8, int size)
{
    m_text.append(utf8, size);
    m_cellEnds.push_back(m_text.size());
    if (m_cellEnds.size() % m_columns.size() == 0)
        ++m_rowCount;
}

QString TextTable::cell(int row, int column) const
{
    const size_t index = size_t(row) * size_t(m_columns.size()) + size_t(column);
    const qsizetype begin = index == 0 ? 0 : m_cellEnds[index - 1];
    return QString::fromUtf8(m_text.constData() + begin, m_cellEnds[index] - begin);
}
