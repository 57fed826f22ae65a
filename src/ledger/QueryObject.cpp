#include "ledger/QueryObject.h"

#include "core/AppError.h"
#include "core/AsyncTask.h"
#include "core/Logging.h"

#include <utility>

QueryObject::QueryObject(Database& database, QObject* parent)
    : QAbstractTableModel(parent)
    , m_database(database)
{
}

void QueryObject::openQuery(const Listing& listing, const SqlParams& params)
{
    // One reset replaces the old rows by the new ones, so a view lays itself out once; the old
    // rows go before the new ones are read, so two listings are never held at once.
    beginResetModel();
    m_rows.reset();
    m_counting.reset();
    ++m_listing;
    m_unreadableLogged = false;
    try {
        m_rows.emplace(m_database, listing, params);
    } catch (const DbError&) {
        endResetModel();
        throw;
    }
    endResetModel();
    if (!m_rows->isCounted()) {
        m_counting = AsyncTask::run([count = m_rows->count()] { return count.run(); });
        AsyncTask::whenFinished(*m_counting, this, [this, listing = m_listing](const auto&) {
            // Only the count of the listing still open, not yet taken by a wait for it.
            if (listing == m_listing)
                awaitCount();
        });
    }
    emit currentRecordChanged();
}

int QueryObject::recordCount() const
{
    if (!m_rows)
        return 0;
    awaitCount();
    return m_rows->rowCount();
}

std::optional<int> QueryObject::knownRecordCount() const
{
    if (m_rows && !m_rows->isCounted())
        return std::nullopt;
    return m_rows ? m_rows->rowCount() : 0;
}

void QueryObject::awaitCount() const
{
    if (!m_counting)
        return;
    try {
        QFuture<qint64> counting = *std::exchange(m_counting, std::nullopt);
        takeCount(AsyncTask::resultOf(counting));
    } catch (const DbError& failure) {
        // The listing stays as long as its first page; the next listing counts anew.
        qCWarning(lcData) << "The listing could not be counted:" << failure.message();
    }
}

void QueryObject::takeCount(qint64 counted) const
{
    // The model grows in a const read when a wait asks for the count: the rows are there
    // already, only not yet shown.
    auto* self = const_cast<QueryObject*>(this);
    const int shown = m_rows->rowCount();
    const int listed = PagedRows::rowsListed(counted);
    if (listed > shown)
        self->beginInsertRows(QModelIndex(), shown, listed - 1);
    m_rows->setCount(counted);
    if (listed > shown)
        self->endInsertRows();
    emit self->currentRecordChanged();
}

void QueryObject::close()
{
    if (!m_rows)
        return;
    beginResetModel();
    m_counting.reset();
    ++m_listing;
    m_rows.reset();
    endResetModel();
}

QString QueryObject::text(int row, int column) const
{
    if (!m_rows)
        return {};
    // A row past the first page waits for the count that lists it.
    if (row >= m_rows->rowCount())
        awaitCount();
    return m_rows->cell(row, column);
}

void QueryObject::forEachRow(const std::function<void(const TextRow&)>& reader) const
{
    // A walk hands every row of the listing: it waits for the count.
    if (recordCount() > 0)
        m_rows->forEachRow(reader);
}

std::optional<PagedRows::Walk> QueryObject::walk(int leadingColumns) const
{
    if (!m_rows)
        return std::nullopt;
    recordCount();
    return m_rows->walk(leadingColumns);
}

void QueryObject::currentRowMoved()
{
    if (m_rows)
        emit currentRecordChanged();
}

int QueryObject::rowCount(const QModelIndex& parent) const
{
    // The rows listed so far: a view never waits for the count.
    return parent.isValid() || !m_rows ? 0 : m_rows->rowCount();
}

int QueryObject::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return m_rows ? int(m_rows->columns().size()) : int(m_titles.size());
}

QVariant QueryObject::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || role != Qt::DisplayRole)
        return {};
    try {
        return text(index.row(), index.column());
    } catch (const DbError& failure) {
        // A page that cannot be read now (another process holds the file too long) shows empty
        // cells; the next repaint reads it again. One trace a listing is enough.
        if (!std::exchange(m_unreadableLogged, true))
            qCWarning(lcData) << "A page of the listing shows empty:" << failure.message();
        return {};
    }
}

QVariant QueryObject::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return QString();
    if (section < 0 || section >= columnCount())
        return {};
    if (section < m_titles.size())
        return m_titles[section];
    return m_rows->columns()[section];
}

void QueryObject::setColumnTitles(const QStringList& titles)
{
    beginResetModel();
    m_titles = titles;
    endResetModel();
}
