#include "ledger/PagedRows.h"

#include <algorithm>

PagedRows::PagedRows(Database& database, Listing listing, SqlParams params)
    : m_database(database)
    , m_listing(std::move(listing))
    , m_params(std::move(params))
{
    TextTable first = readFromTheStart(0);
    m_columns = first.columns();
    m_rowCount = first.rowCount();
    // A first page that is not full is the whole listing: nothing more to count.
    m_counted = m_rowCount < kPageRows;
    m_reads.push_front(Read{0, 1, std::move(first)});
    m_keptPages = 1;
}

PagedRows::Count PagedRows::count() const
{
    return {m_database.filePath(), m_listing.countStatement(), m_params};
}

qint64 PagedRows::Count::run() const
{
    return Database(filePath, Database::Access::ReadOnly).integers(statement, params).at(0);
}

void PagedRows::setCount(qint64 counted)
{
    m_rowCount = rowsListed(counted);
    m_counted = true;
}

int PagedRows::rowsListed(qint64 counted)
{
    return int(std::clamp<qint64>(counted, kPageRows, std::numeric_limits<int>::max()));
}

std::list<PagedRows::Read>::const_iterator PagedRows::findRead(int page) const
{
    return std::find_if(m_reads.begin(), m_reads.end(),
                        [page](const Read& read) { return read.holds(page); });
}

const PagedRows::Read& PagedRows::readHolding(int page)
{
    if (const auto kept = findRead(page); kept != m_reads.end()) {
        m_reads.splice(m_reads.begin(), m_reads, kept);
        return m_reads.front();
    }
    m_reads.push_front(readFrom(page));
    m_keptPages += m_reads.front().pages;
    while (m_keptPages > kKeptPages && m_reads.size() > 1) {
        m_keptPages -= m_reads.back().pages;
        m_reads.pop_back();
    }
    return m_reads.front();
}

namespace {

// The listing's statement read straight through: its order is worked out once, whatever serves
// it, and a part of the rows is held at a time.
void walkRows(Database& database, const PagedRows::Walk& walk,
              const std::function<void(const TextRow&)>& reader)
{
    int handed = 0;
    database.queryInParts(
        walk.statement, walk.params, PagedRows::kReadOnPages * PagedRows::kPageRows,
        [&](const TextTable& part) {
            for (int row = 0; row < part.rowCount() && handed < walk.rowCount; ++row, ++handed)
                reader(TextRow(part, row));
            return handed < walk.rowCount;
        });
    // Rows deleted since the count: the walk hands as many rows as the grid shows.
    const TextTable none(walk.columns);
    for (; handed < walk.rowCount; ++handed)
        reader(TextRow(none, 0));
}

} // namespace

void PagedRows::forEachRow(const std::function<void(const TextRow&)>& reader)
{
    walkRows(m_database, walk(int(m_columns.size())), reader);
}

PagedRows::Walk PagedRows::walk(int leadingColumns) const
{
    return {m_database.filePath(), m_listing.statement(leadingColumns), m_params,
            m_columns.mid(0, leadingColumns), m_rowCount};
}

void PagedRows::Walk::forEachRow(const std::function<void(const TextRow&)>& reader) const
{
    Database reading(filePath, Database::Access::ReadOnly);
    walkRows(reading, *this, reader);
}

int PagedRows::rowsOfPages(int first, int pages) const
{
    return int(std::min<qint64>(qint64(pages) * kPageRows, m_rowCount - qint64(first) * kPageRows));
}

PagedRows::Read PagedRows::readFrom(int page)
{
    // Reading on from the read before costs what reading the listing straight through does.
    // A read found short (its rows deleted meanwhile, or a sort key that compares to nothing,
    // such as NULL) gives way to a jump.
    const auto before = page > 0 ? findRead(page - 1) : m_reads.end();
    if (before != m_reads.end() && before->rows.rowCount() == before->pages * kPageRows) {
        const int pages = std::min(2 * before->pages, kReadOnPages);
        const int rows = rowsOfPages(page, pages);
        const int lastRow = before->rows.rowCount() - 1;
        TextTable read =
            readAfter(before->rows.cell(lastRow, m_listing.idColumn()).toLongLong(), rows);
        if (read.rowCount() == rows)
            return Read{page, pages, std::move(read)};
    }
    // A jump: the page is found from the nearer end of the listing.
    const int rowsBefore = page * kPageRows;
    const int rowsAfter = m_rowCount - rowsBefore - rowsOfPages(page, 1);
    if (rowsAfter < rowsBefore) {
        if (std::optional<TextTable> read = readFromTheEnd(page))
            return Read{page, 1, std::move(*read)};
    }
    return Read{page, 1, readFromTheStart(page)};
}

TextTable PagedRows::readFromTheStart(int page)
{
    SqlParams rows = m_params;
    rows.emplace_back(qint64(kPageRows));
    rows.emplace_back(qint64(page) * kPageRows);
    return m_database.query(m_listing.rowsFromStatement(int(m_params.size())), rows);
}

std::optional<TextTable> PagedRows::readFromTheEnd(int page)
{
    const int rowsOfPage = rowsOfPages(page, 1);
    SqlParams rows = m_params;
    rows.emplace_back(qint64(rowsOfPage));
    rows.emplace_back(qint64(m_rowCount - page * kPageRows - rowsOfPage));
    const TextTable backwards =
        m_database.query(m_listing.rowsFromTheEndStatement(int(m_params.size())), rows);
    // Rows deleted since the count leave the page short at its start: it is read from the start
    // of the listing instead, where the missing rows show at the end.
    if (backwards.rowCount() != rowsOfPage)
        return std::nullopt;
    TextTable read(backwards.columns());
    for (int row = rowsOfPage - 1; row >= 0; --row) {
        for (int column = 0; column < backwards.columnCount(); ++column) {
            const QByteArrayView text = backwards.utf8(row, column);
            read.appendCell(text.data(), int(text.size()));
        }
    }
    return read;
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
    after.back() = qint64(rows - read.rowCount());
    TextTable later = m_database.query(m_listing.laterKeyAfterStatement(parameters), after);
    if (read.columnCount() == 0)
        return later;
    read.append(later);
    return read;
}
