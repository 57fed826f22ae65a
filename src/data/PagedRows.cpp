#include "data/PagedRows.h"

#include <QHash>
#include <algorithm>

PagedRows::PagedRows(Database& database, Listing listing, SqlParams params)
    : m_database(database)
    , m_listing(std::move(listing))
    , m_params(std::move(params))
{
    SqlParams firstRows = m_params;
    firstRows.emplace_back(qint64(kPageRows));
    TextTable first =
        m_database.query(m_listing.firstRowsStatement(int(m_params.size())), firstRows);
    m_columns = first.columns().mid(0, first.columnCount() - 1);
    m_rowCount = first.rowCount();
    // A first page that is not full is the whole listing: nothing more to count.
    if (m_rowCount == kPageRows) {
        const qint64 counted = m_database.integers(m_listing.countStatement(), m_params).at(0);
        m_rowCount = int(std::clamp<qint64>(counted, kPageRows, std::numeric_limits<int>::max()));
    }
    m_pages.push_front(Page{0, std::move(first)});
}

QString PagedRows::cell(int row, int column)
{
    const TextTable& rows = page(row / kPageRows);
    const int rowInPage = row % kPageRows;
    if (rowInPage >= rows.rowCount())
        return {};
    return rows.cell(rowInPage, column);
}

std::list<PagedRows::Page>::const_iterator PagedRows::findPage(int index) const
{
    return std::find_if(m_pages.begin(), m_pages.end(),
                        [index](const Page& page) { return page.index == index; });
}

const TextTable& PagedRows::page(int index)
{
    if (const auto kept = findPage(index); kept != m_pages.end()) {
        m_pages.splice(m_pages.begin(), m_pages, kept);
        return m_pages.front().rows;
    }
    TextTable rows = readPage(index);
    m_pages.push_front(Page{index, std::move(rows)});
    if (m_pages.size() > kKeptPages)
        m_pages.pop_back();
    return m_pages.front().rows;
}

int PagedRows::rowsOfPage(int index) const
{
    return std::min(kPageRows, m_rowCount - index * kPageRows);
}

TextTable PagedRows::readPage(int index)
{
    // Reading on from the page before costs what reading the listing straight through does.
    // A page found short (its rows deleted meanwhile, or a sort key that compares to nothing,
    // such as NULL) is read by its IDs instead.
    const auto before = index > 0 ? findPage(index - 1) : m_pages.end();
    if (before != m_pages.end() && before->rows.rowCount() == kPageRows) {
        const int idColumn = before->rows.columnCount() - 1;
        TextTable rows =
            readAfter(before->rows.cell(kPageRows - 1, idColumn).toLongLong(), rowsOfPage(index));
        if (rows.rowCount() == rowsOfPage(index))
            return rows;
    }
    return readByKeys(index);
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

void PagedRows::readKeys()
{
    m_keys = m_database.integers(m_listing.keysStatement(), m_params);
    // Rows added since the count stay out until the next listing.
    if (m_keys.size() > size_t(m_rowCount))
        m_keys.resize(size_t(m_rowCount));
    m_keysRead = true;
}

TextTable PagedRows::readByKeys(int index)
{
    if (!m_keysRead)
        readKeys();
    const size_t first = size_t(index) * kPageRows;
    const size_t end = std::min(m_keys.size(), first + kPageRows);
    QByteArray idArray = "[";
    QHash<qint64, int> slotOfKey;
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
    const int idColumn = found.columnCount() - 1;
    for (int row = 0; row < found.rowCount(); ++row) {
        const auto slot = slotOfKey.constFind(found.cell(row, idColumn).toLongLong());
        if (slot != slotOfKey.cend())
            foundRowOfSlot[size_t(*slot)] = row;
    }
    TextTable rows(found.columns());
    for (int slot = 0; slot < rowsOfPage(index); ++slot) {
        const int row = foundRowOfSlot[size_t(slot)];
        for (int column = 0; column < found.columnCount(); ++column) {
            const QByteArrayView text = row < 0 ? QByteArrayView() : found.utf8(row, column);
            rows.appendCell(text.data(), int(text.size()));
        }
    }
    return rows;
}
