#include "ledger/QueryObject.h"

#include "core/AppError.h"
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
    m_unreadableLogged = false;
    try {
        m_rows.emplace(m_database, listing, params);
    } catch (const DbError&) {
        endResetModel();
        throw;
    }
    endResetModel();
    emit currentRecordChanged();
}

void QueryObject::close()
{
    if (!m_rows)
        return;
    beginResetModel();
    m_rows.reset();
    endResetModel();
}

QString QueryObject::text(int row, int column) const
{
    return m_rows ? m_rows->cell(row, column) : QString();
}

void QueryObject::forEachRow(const std::function<void(const TextRow&)>& reader) const
{
    if (m_rows)
        m_rows->forEachRow(reader);
}

std::optional<PagedRows::Walk> QueryObject::walk() const
{
    if (!m_rows)
        return std::nullopt;
    return m_rows->walk();
}

void QueryObject::currentRowMoved()
{
    if (m_rows)
        emit currentRecordChanged();
}

int QueryObject::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : recordCount();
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
