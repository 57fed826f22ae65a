#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <memory>

// Rows of texts kept in blocks of a megabyte, each row as the count of its texts and each text as
// its length and its UTF-8 bytes. A block that is full goes to a spool file without a name in the
// temporary folder, as a print spooler keeps a long job: a printout of a million rows holds a
// block or two of them in memory, not all their texts, and nothing is left on the disk when the
// rows go or the program is killed. Where no spool file can be written, the blocks stay in
// memory. Rows are appended by one thread; once they are all there, any thread may read them. A
// copy shares the spool file.
class StoredRows {
public:
    void append(const QStringList& texts);
    qsizetype size() const { return m_size; }
    QStringList row(qsizetype index) const;

private:
    // A block marks where every this many rows start; a row is found from the mark before it.
    static constexpr qsizetype kRowsAMark = 16;
    // A block of rows: in memory, or in the spool file from an offset.
    struct Block {
        QByteArray bytes;
        qint64 spooledAt = -1;
        qsizetype byteCount = 0;
        qsizetype firstRow = 0;
        qsizetype rowCount = 0;
        // Where every kRowsAMark-th row of the block starts in it, from its first.
        QList<quint32> marks;
    };
    class Spool;

    void spoolLastBlock();
    QByteArray blockBytes(const Block& block) const;

    QList<Block> m_blocks;
    qsizetype m_size = 0;
    std::shared_ptr<Spool> m_spool;
    bool m_spoolAsked = false;
    // The row being appended, made here before it is copied into its block.
    QByteArray m_row;
};
