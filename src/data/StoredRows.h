#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

// Rows of texts kept as one block of UTF-8 and an offset a text: a long listing held for its
// printout costs its bytes, not an allocation for every text, and gives its memory back whole.
class StoredRows {
public:
    void append(const QStringList& texts);
    qsizetype size() const { return m_rows.size(); }
    QStringList row(qsizetype index) const;

private:
    // Where a row's bytes and its first text's end begin.
    struct RowStart {
        qsizetype byte;
        qsizetype firstEnd;
    };
    QByteArray m_bytes;
    QList<RowStart> m_rows;
    // Where each text ends, counted from its row's first byte: a row is far shorter than 4 GB.
    QList<quint32> m_textEnds;
};
