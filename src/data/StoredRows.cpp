/*
 * Packs the texts of all rows into one byte block and cuts them out again by their recorded ends.
 */
#include "data/StoredRows.h"

void StoredRows::append(const QStringList& texts)
{
    const qsizetype rowStart = m_bytes.size();
    // Appending "ab" and "č" to an empty store records start 0 and ends 2 and 4, as "č" takes two
    // bytes.
    m_rows.append({rowStart, m_textEnds.size()});
    for (const QString& text : texts) {
        m_bytes.append(text.toUtf8());
        m_textEnds.append(quint32(m_bytes.size() - rowStart));
    }
}

QStringList StoredRows::row(qsizetype index) const
{
    const RowStart start = m_rows[index];
    // The last row has no successor, so its texts run to the end of m_textEnds.
    const qsizetype end = index + 1 < size() ? m_rows[index + 1].firstEnd : m_textEnds.size();
    QStringList texts;
    texts.reserve(end - start.firstEnd);
    quint32 from = 0;
    for (qsizetype text = start.firstEnd; text < end; ++text) {
        texts.append(QString::fromUtf8(m_bytes.sliced(start.byte + from, m_textEnds[text] - from)));
        from = m_textEnds[text];
    }
    return texts;
}
