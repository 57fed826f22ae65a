#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

// Rows of texts kept in blocks of a megabyte, each row as the count of its texts and each text as
// its length and its UTF-8 bytes: a long listing held for its printout costs about its bytes,
// grows without copying what it holds, and gives its memory back whole.
class StoredRows {
public:
    void append(const QStringList& texts);
    qsizetype size() const { return m_places.size(); }
    QStringList row(qsizetype index) const;

private:
    // Where a row starts: its block, and its first byte there.
    struct Place {
        quint32 block;
        quint32 offset;
    };
    QList<QByteArray> m_blocks;
    QList<Place> m_places;
    // The row being appended, made here before it is copied into its block.
    QByteArray m_row;
};
