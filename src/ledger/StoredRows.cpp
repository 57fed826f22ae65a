/*
 * Packs rows into blocks of bytes and hands a block to the spool file once the next row no longer
 * fits, so the last block is still in memory. A row is read back by searching the blocks for its
 * number, fetching that block's bytes, jumping to the nearest mark and stepping over the rows
 * between. Appending moves the end of the spool file without a lock, while reading shares one
 * cached block under a mutex; this is why appending has to be over before several threads read.
 */
#include "ledger/StoredRows.h"

#include "core/Logging.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace {

constexpr qsizetype kBlockBytes = 1 << 20;

// The bytes are in the machine's own order, which suffices because the process that wrote them
// reads them back.
void appendNumber(QByteArray& bytes, quint32 number)
{
    bytes.append(reinterpret_cast<const char*>(&number), sizeof number);
}

// Copies the number out, since it may start at an address not aligned for a quint32, and moves the
// pointer past it.
quint32 numberAt(const char*& at)
{
    quint32 number = 0;
    std::memcpy(&number, at, sizeof number);
    at += sizeof number;
    return number;
}

// Steps over a row's texts.
void skipRow(const char*& at)
{
    const quint32 count = numberAt(at);
    // The right side of += is evaluated first: numberAt moves the pointer past the length, and
    // then the length itself is added.
    for (quint32 text = 0; text < count; ++text)
        at += numberAt(at);
}

} // namespace

// A file without a name: it goes with its descriptor, however the program ends. It keeps the
// block it read last: a page's rows lie in one block or two.
class StoredRows::Spool {
public:
    static std::shared_ptr<Spool> open()
    {
        const QByteArray folder = QFile::encodeName(QDir::tempPath());
        // O_TMPFILE creates the file without a directory entry, so closing the descriptor frees
        // its space; O_CLOEXEC keeps programs started from here from holding it open.
        const int fd = ::open(folder.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
        if (fd < 0) {
            qCWarning(lcData, "No spool file for long rows in %s: %s", folder.constData(),
                      std::strerror(errno));
            return nullptr;
        }
        // The constructor is private, so std::make_shared could not call it.
        return std::shared_ptr<Spool>(new Spool(fd));
    }
    ~Spool() { ::close(m_fd); }
    // A copy would close the same descriptor a second time.
    Spool(const Spool&) = delete;
    Spool& operator=(const Spool&) = delete;

    // Where the bytes were written, or -1.
    qint64 write(const QByteArray& bytes)
    {
        const qint64 at = m_end;
        // pwrite may take fewer bytes than asked, so the loop goes on from what is done; a call
        // interrupted by a signal is repeated.
        for (qsizetype done = 0; done < bytes.size();) {
            const ssize_t written =
                ::pwrite(m_fd, bytes.constData() + done, size_t(bytes.size() - done), at + done);
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0) {
                qCWarning(lcData, "Rows kept in memory, the spool file refused them: %s",
                          std::strerror(errno));
                return -1;
            }
            done += written;
        }
        // The end moves only after the whole block is written, so the next block overwrites what a
        // failed write left behind.
        m_end += bytes.size();
        return at;
    }

    // The bytes written at the offset; none when they cannot be read.
    QByteArray read(qint64 at, qsizetype size)
    {
        // Held through the whole read, because the offset and the bytes of the cached block have
        // to change together.
        QMutexLocker locked(&m_readLock);
        // The offset is enough to know a block by: each has its own and is read whole.
        if (m_readAt == at)
            return m_readBytes;
        // Forgets the cached block first, so that a read that fails midway does not leave a
        // half-filled buffer to be served later.
        m_readAt = -1;
        // A new buffer: a row being read from the one before may still hold it.
        m_readBytes = QByteArray(size, Qt::Uninitialized);
        for (qsizetype done = 0; done < size;) {
            const ssize_t read =
                ::pread(m_fd, m_readBytes.data() + done, size_t(size - done), at + done);
            if (read < 0 && errno == EINTR)
                continue;
            if (read <= 0) {
                qCWarning(lcData, "Spooled rows not read back: %s",
                          read < 0 ? std::strerror(errno) : "the file ends early");
                return {};
            }
            done += read;
        }
        m_readAt = at;
        return m_readBytes;
    }

private:
    explicit Spool(int fd)
        : m_fd(fd)
    {
    }
    int m_fd;
    // Where the next block goes.
    qint64 m_end = 0;
    QMutex m_readLock;
    // The offset of the block in m_readBytes, or -1 when it holds none.
    qint64 m_readAt = -1;
    QByteArray m_readBytes;
};

void StoredRows::append(const QStringList& texts)
{
    m_row.clear();
    appendNumber(m_row, quint32(texts.size()));
    for (const QString& text : texts) {
        const QByteArray utf8 = text.toUtf8();
        appendNumber(m_row, quint32(utf8.size()));
        m_row.append(utf8);
    }
    // A block may be filled to exactly kBlockBytes, 1048576: with 1048000 bytes in it, a row of
    // 576 still fits and one of 577 starts a new block.
    if (m_blocks.isEmpty() || m_blocks.last().bytes.size() + m_row.size() > kBlockBytes) {
        if (!m_blocks.isEmpty())
            spoolLastBlock();
        // A block is made whole at once; a row longer than a block has one of its own.
        Block& block = m_blocks.emplaceBack();
        // The rows so far are the number of the block's first row; these numbers ascend from block
        // to block, as the search in row() needs.
        block.firstRow = m_size;
        block.bytes.reserve(std::max(kBlockBytes, m_row.size()));
    }
    Block& block = m_blocks.last();
    // Taken before the row is appended, so the mark is the row's start: rows 0, 16, 32 and so on
    // of the block get one.
    if (block.rowCount % kRowsAMark == 0)
        block.marks.append(quint32(block.bytes.size()));
    block.bytes.append(m_row);
    ++block.rowCount;
    ++m_size;
}

void StoredRows::spoolLastBlock()
{
    // The file is asked for once; after a failure, later blocks do not try to open it again.
    if (!m_spool && !std::exchange(m_spoolAsked, true))
        m_spool = Spool::open();
    // Without a spool file, the rows stay in memory.
    if (!m_spool)
        return;
    Block& block = m_blocks.last();
    // Kept apart from the bytes, which are dropped below, because reading the block back needs its
    // size.
    block.byteCount = block.bytes.size();
    // A refused write answers -1, the same value that marks a block in memory, so the bytes stay
    // and remain readable.
    block.spooledAt = m_spool->write(block.bytes);
    if (block.spooledAt >= 0)
        block.bytes = QByteArray();
}

QByteArray StoredRows::blockBytes(const Block& block) const
{
    return block.spooledAt < 0 ? block.bytes : m_spool->read(block.spooledAt, block.byteCount);
}

QStringList StoredRows::row(qsizetype index) const
{
    // Finds the first block that starts after the index; the one before it holds the row. With
    // blocks starting at rows 0, 500 and 900, index 620 falls in the second as its row 120: mark 7
    // leads to row 112, and 8 rows are skipped. The index has to lie from 0 to size() - 1.
    const auto found =
        std::upper_bound(m_blocks.begin(), m_blocks.end(), index,
                         [](qsizetype row, const Block& block) { return row < block.firstRow; });
    const qsizetype blockIndex = std::distance(m_blocks.begin(), found) - 1;
    const Block& block = m_blocks[blockIndex];
    // This copy shares the buffer and keeps it alive while the pointer walks it, even if another
    // thread has the spool read a different block.
    const QByteArray bytes = blockBytes(block);
    // A block holds at least one row and so at least its count; no bytes means that the spool file
    // could not be read.
    if (bytes.isEmpty())
        return {};
    const qsizetype inBlock = index - block.firstRow;
    const char* at = bytes.constData() + block.marks[inBlock / kRowsAMark];
    for (qsizetype skipped = 0; skipped < inBlock % kRowsAMark; ++skipped)
        skipRow(at);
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
