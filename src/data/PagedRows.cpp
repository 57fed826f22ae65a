#include "data/PagedRows.h"

#include <QHash>
#include <algorithm>

PagedRows::PagedRows(Database& database, Listing listing, SqlParams params)
    : m_database(database)
    , m_listing(std::move(listing))
    , m_params(std::move(params))
{
    TextTable first = m_database.query(m_listing.firstRowsStatement(kPageRows), m_params);
    m_columns = first.columns();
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

const TextTable& PagedRows::page(int index)
{
    const auto kept = std::find_if(m_pages.begin(), m_pages.end(),
                                   [index](const Page& page) { return page.index == index; });
    if (kept != m_pages.end()) {
        m_pages.splice(m_pages.begin(), m_pages, kept);
        return m_pages.front().rows;
    }
    TextTable rows = readPage(index);
    m_pages.push_front(Page{index, std::move(rows)});
    if (m_pages.size() > kKeptPages)
        m_pages.pop_back();
    return m_pages.front().rows;
}

void PagedRows::readKeys()
{
    m_keys = m_database.integers(m_listing.keysStatement(), m_params);
    // Rows added since the count stay out until the next listing.
    if (m_keys.size() > size_t(m_rowCount))
        m_keys.resize(size_t(m_rowCount));
    m_keysRead = true;
}

TextTable PagedRows::readPage(int index)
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
    const int keyColumn = found.columnCount() - 1;
    for (int row = 0; row < found.rowCount(); ++row) {
        const auto slot = slotOfKey.constFind(found.cell(row, keyColumn).toLongLong());
        if (slot != slotOfKey.cend())
            foundRowOfSlot[size_t(*slot)] = row;
    }
    TextTable rows(m_columns);
    const int pageRows = std::min<int>(kPageRows, m_rowCount - index * kPageRows);
    for (int slot = 0; slot < pageRows; ++slot) {
        const int row = foundRowOfSlot[size_t(slot)];
        for (int column = 0; column < m_columns.size(); ++column) {
            const QByteArrayView text = row < 0 ? QByteArrayView() : found.utf8(row, column);
            rows.appendCell(text.data(), int(text.size()));
        }
    }
    return rows;
}
