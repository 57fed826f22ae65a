/*
 * Serves a listing from reads of one or more pages, kept with the latest used first. The
 * constructor fixes the row count, which the later page arithmetic relies on. A page not held is
 * read on from the read before it, else backwards from the end, else by its IDs. The first two
 * give way when they find fewer rows than expected; the last fills the gaps with empty cells.
 */
#include "data/PagedRows.h"

#include <QHash>
#include <algorithm>

PagedRows::PagedRows(Database& database, Listing listing, SqlParams params)
    : m_database(database)
    , m_listing(std::move(listing))
    , m_params(std::move(params))
{
    SqlParams firstRows = m_params;
    // The page size is bound after the listing's own parameters, as the last value.
    firstRows.emplace_back(qint64(kPageRows));
    TextTable first =
        m_database.query(m_listing.firstRowsStatement(int(m_params.size())), firstRows);
    m_columns = first.columns();
    m_rowCount = first.rowCount();
    // A first page that is not full is the whole listing: nothing more to count.
    if (m_rowCount == kPageRows) {
        const qint64 counted = m_database.count(m_listing.countStatement(), m_params);
        // Rows may go between the two queries: a count of 90 is raised to 128, because those rows
        // are already held. The upper bound keeps the cast to int in range.
        m_rowCount = int(std::clamp<qint64>(counted, kPageRows, std::numeric_limits<int>::max()));
    }
    m_reads.push_front(Read{0, 1, std::move(first)});
    m_keptPages = 1;
}

std::list<PagedRows::Read>::const_iterator PagedRows::findRead(int page) const
{
    return std::find_if(m_reads.begin(), m_reads.end(),
                        [page](const Read& read) { return read.holds(page); });
}

// The reference holds only until a later call drops that read.
const PagedRows::Read& PagedRows::readHolding(int page)
{
    if (const auto kept = findRead(page); kept != m_reads.end()) {
        // Moves the list node to the front without copying its rows.
        m_reads.splice(m_reads.begin(), m_reads, kept);
        return m_reads.front();
    }
    m_reads.push_front(readFrom(page));
    m_keptPages += m_reads.front().pages;
    // The limit counts pages, not reads: 64 pages held and 4 new ones make 68, so the oldest reads
    // go until at most 64 remain. The newest read stays even if it alone exceeds the limit.
    while (m_keptPages > kKeptPages && m_reads.size() > 1) {
        m_keptPages -= m_reads.back().pages;
        m_reads.pop_back();
    }
    return m_reads.front();
}

// Goes read by read rather than page by page. The reader must not fetch other rows from this
// object, since that could drop the read being walked.
void PagedRows::forEachRow(const std::function<void(const TextRow&)>& reader)
{
    for (int row = 0; row < m_rowCount;) {
        const Read& read = readHolding(row / kPageRows);
        const int first = read.first * kPageRows;
        const int end = first + rowsOfPages(read.first, read.pages);
        // A read of pages 1 and 2 covers rows 128 to 383; row 200 is its row 72, and the next turn
        // begins at 384.
        for (; row < end; ++row)
            reader(TextRow(read.rows, row - first));
    }
}

int PagedRows::rowsOfPages(int first, int pages) const
{
    // The last page may be short: of 300 rows, page 2 has 300 - 256 = 44. The 64-bit products
    // cannot overflow.
    return int(std::min<qint64>(qint64(pages) * kPageRows, m_rowCount - qint64(first) * kPageRows));
}

PagedRows::Read PagedRows::readFrom(int page)
{
    // Reading on from the read before costs what reading the listing straight through does.
    // A read found short (its rows deleted meanwhile, or a sort key that compares to nothing,
    // such as NULL) gives way to the page read by its IDs.
    const auto before = page > 0 ? findRead(page - 1) : m_reads.end();
    // As the page itself is not held, page - 1 is the last page of the read found. That read must
    // be full, or its last row would not be the one just before this page.
    if (before != m_reads.end() && before->rows.rowCount() == before->pages * kPageRows) {
        // Each read is twice as long as the one before, 1, 2, 4 pages and on up to the limit, so a
        // straight run needs few queries.
        const int pages = std::min(2 * before->pages, kReadOnPages);
        const int rows = rowsOfPages(page, pages);
        const int lastRow = before->rows.rowCount() - 1;
        TextTable read =
            readAfter(before->rows.cell(lastRow, m_listing.idColumn()).toLongLong(), rows);
        if (read.rowCount() == rows)
            return Read{page, pages, std::move(read)};
    }
    // A page near the end, such as Ctrl+End reaches, is read backwards from the last row.
    const int pagesToTheEnd = (m_rowCount - 1) / kPageRows - page + 1;
    // Once the IDs are read, their cost is paid and the page is read by them directly.
    if (!m_keysRead && pagesToTheEnd <= kReadOnPages) {
        if (std::optional<TextTable> read = readFromTheEnd(page))
            return Read{page, 1, std::move(*read)};
    }
    return Read{page, 1, readByKeys(page)};
}

std::optional<TextTable> PagedRows::readFromTheEnd(int page)
{
    const int rowsToTheEnd = m_rowCount - page * kPageRows;
    SqlParams last = m_params;
    last.emplace_back(qint64(rowsToTheEnd));
    const TextTable backwards =
        m_database.query(m_listing.lastRowsStatement(int(m_params.size())), last);
    // Rows deleted since the count: the page is read by its IDs instead.
    if (backwards.rowCount() != rowsToTheEnd)
        return std::nullopt;
    TextTable rows(backwards.columns());
    for (int slot = 0; slot < rowsOfPages(page, 1); ++slot) {
        // Row 0 here is the listing's last. For page 6 of 1000 rows, 232 rows come back; the page
        // is taken from row 231 down to 104, which restores the order.
        const int row = rowsToTheEnd - 1 - slot;
        for (int column = 0; column < backwards.columnCount(); ++column) {
            const QByteArrayView text = backwards.utf8(row, column);
            rows.appendCell(text.data(), int(text.size()));
        }
    }
    return rows;
}

TextTable PagedRows::readAfter(qint64 id, int rows)
{
    const int parameters = int(m_params.size());
    SqlParams after = m_params;
    after.emplace_back(id);
    after.emplace_back(qint64(rows));
    TextTable read = m_listing.hasSortKey()
                         ? m_database.query(m_listing.sameKeyAfterStatement(parameters), after)
                         : TextTable();
    if (read.rowCount() == rows)
        return read;
    // Only the rest is asked for: when 5 of 128 rows came from the first statement, the limit
    // becomes 123.
    after.back() = qint64(rows - read.rowCount());
    TextTable later = m_database.query(m_listing.laterKeyAfterStatement(parameters), after);
    // Without a sort key the first table has no columns to append to, so the second is the whole
    // answer.
    if (read.columnCount() == 0)
        return later;
    read.append(later);
    return read;
}

void PagedRows::readKeys()
{
    m_keys = m_database.integers(m_listing.keysStatement(), m_params);
    // Rows added since the count stay out until the next listing.
    if (m_keys.size() > size_t(m_rowCount))
        m_keys.resize(size_t(m_rowCount));
    // Set last, so that a query that throws is tried again at the next need.
    m_keysRead = true;
}

TextTable PagedRows::readByKeys(int page)
{
    if (!m_keysRead)
        readKeys();
    const size_t first = size_t(page) * kPageRows;
    const size_t end = std::min(m_keys.size(), first + kPageRows);
    QByteArray idArray = "[";
    QHash<qint64, int> slotOfKey;
    // When the IDs end before this page, nothing is added, the array stays [] and the page comes
    // out as empty cells. IDs 7 and 9 give [7,9], with slots 0 and 1.
    for (size_t position = first; position < end; ++position) {
        if (position > first)
            idArray += ',';
        idArray += QByteArray::number(m_keys[position]);
        slotOfKey.insert(m_keys[position], int(position - first));
    }
    idArray += ']';
    const TextTable found =
        m_database.query(m_listing.rowsWithKeysStatement(), {QString::fromLatin1(idArray)});

    // The rows come in the table's order; each goes to its place in the listing.
    std::vector<int> foundRowOfSlot(size_t(kPageRows), -1);
    for (int row = 0; row < found.rowCount(); ++row) {
        const auto slot = slotOfKey.constFind(found.cell(row, m_listing.idColumn()).toLongLong());
        if (slot != slotOfKey.cend())
            foundRowOfSlot[size_t(*slot)] = row;
    }
    TextTable rows(found.columns());
    for (int slot = 0; slot < rowsOfPages(page, 1); ++slot) {
        // A slot left at -1 belongs to a row that is gone. It still gets its cells, so the rows
        // after it keep their positions.
        const int row = foundRowOfSlot[size_t(slot)];
        for (int column = 0; column < found.columnCount(); ++column) {
            const QByteArrayView text = row < 0 ? QByteArrayView() : found.utf8(row, column);
            rows.appendCell(text.data(), int(text.size()));
        }
    }
    return rows;
}
