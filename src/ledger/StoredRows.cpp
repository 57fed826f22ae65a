#include "ledger/StoredRows.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr qsizetype kBlockBytes = 1 << 20;

void appendNumber(QByteArray& bytes, quint32 number)
{
    bytes.append(reinterpret_cast<const char*>(&number), sizeof number);
}

quint32 numberAt(const char*& at)
{
    quint32 number = 0;
    std::memcpy(&number, at, sizeof number);
    at += sizeof number;
    return number;
}

} // namespace

void StoredRows::append(const QStringList& texts)
{
    m_row.clear();
    appendNumber(m_row, quint32(texts.size()));
    for (const QString& text : texts) {
        const QByteArray utf8 = text.toUtf8();
        appendNumber(m_row, quint32(utf8.size()));
        m_row.append(utf8);
    }
    if (m_blocks.isEmpty() || m_blocks.last().size() + m_row.size() > kBlockBytes) {
        // A block is made whole at once; a row longer than a block has one of its own.
        m_blocks.append(QByteArray());
        m_blocks.last().reserve(std::max(kBlockBytes, m_row.size()));
    }
    QByteArray& block = m_blocks.last();
    m_places.append({quint32(m_blocks.size() - 1), quint32(block.size())});
    block.append(m_row);
}

QStringList StoredRows::row(qsizetype index) const
{
    const Place place = m_places[index];
    const char* at = m_blocks[place.block].constData() + place.offset;
    const quint32 count = numberAt(at);
    QStringList texts;
    texts.reserve(count);
    for (quint32 text = 0; text < count; ++text) {
        const quint32 length = numberAt(at);
        texts.append(QString::fromUtf8(at, length));
        at += length;
    }
    return texts;
}
