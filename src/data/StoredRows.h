#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

// Rows of texts kept as one block of UTF-8 and an offset a text: a long listing held for its
// printout costs its bytes, not an allocation for every text, and gives its memory back whole.
class StoredRows {
public:
    void append(const QStringList& texts);
    qsizetype size() const { return m_rowStarts.size(); }
    QStringList row(qsizetype index) const;

private:
    QByteArray m_bytes;
    // Where each text ends in the bytes, and where each row's first end is.
    QList<qsizetype> m_textEnds;
    QList<qsizetype> m_rowStarts;
};
