#include "data/StoredRows.h"

void StoredRows::append(const QStringList& texts)
{
    m_rowStarts.append(m_textEnds.size());
    for (const QString& text : texts) {
        m_bytes.append(text.toUtf8());
        m_textEnds.append(m_bytes.size());
    }
}

QStringList StoredRows::row(qsizetype index) const
{
    const qsizetype first = m_rowStarts[index];
    const qsizetype end = index + 1 < size() ? m_rowStarts[index + 1] : m_textEnds.size();
    QStringList texts;
    texts.reserve(end - first);
    qsizetype start = first > 0 ? m_textEnds[first - 1] : 0;
    for (qsizetype text = first; text < end; ++text) {
        texts.append(QString::fromUtf8(m_bytes.sliced(start, m_textEnds[text] - start)));
        start = m_textEnds[text];
    }
    return texts;
}
