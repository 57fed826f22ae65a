#include "sqlite/TextTable.h"

#include <limits>
#include <stdexcept>

TextTable::TextTable(QStringList columns)
    : m_columns(std::move(columns))
{
}

void TextTable::append(const TextTable& other)
{
    // One copy of the other's buffer, its cell ends moved by where it now begins.
    const quint64 offset = m_text.size();
    if (offset + other.m_text.size() > std::numeric_limits<quint32>::max())
        throw std::length_error("the result is too large to hold");
    m_text.append(other.m_text);
    m_cellEnds.reserve(m_cellEnds.size() + other.m_cellEnds.size());
    for (const quint32 end : other.m_cellEnds)
        m_cellEnds.push_back(quint32(offset + end));
}
