/*
 * Serves one query result to Qt views as a table model. openQuery() fills m_table inside a model
 * reset, and data() and headerData() then read from that copy, so painting a view runs no SQL.
 * m_open decides whether the columns come from the result or from the titles alone.
 */
#include "data/QueryObject.h"

#include "core/AppError.h"

QueryObject::QueryObject(Database& database, QObject* parent)
    : QAbstractTableModel(parent)
    , m_database(database)
{
}

void QueryObject::openQuery(const QString& sql, const SqlParams& params)
{
    // One reset replaces the old rows by the new ones, so a view lays itself out once; the old
    // rows go before the new ones are read, so two listings are never held at once.
    beginResetModel();
    m_table = TextTable();
    m_open = false;
    try {
        m_table = m_database.query(sql, params);
    } catch (const DbError&) {
        // The reset is ended before the error travels on, because each beginResetModel() needs its
        // end; views then find an empty, closed model.
        endResetModel();
        throw;
    }
    // Set before the reset ends, since views ask columnCount() at that moment.
    m_open = true;
    endResetModel();
    emit dataChange();
}

qint64 QueryObject::execStatement(const QString& sql, const SqlParams& params)
{
    close();
    return m_database.execute(sql, params);
}

void QueryObject::close()
{
    if (!m_open)
        return;
    beginResetModel();
    m_table = TextTable();
    m_open = false;
    endResetModel();
}

void QueryObject::currentRowMoved()
{
    if (m_open)
        emit dataChange();
}

int QueryObject::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_table.rowCount();
}

int QueryObject::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    // With 3 titles and a result of 5 columns, an open object has 5 columns and a closed one 3.
    return m_open ? m_table.columnCount() : int(m_titles.size());
}

QVariant QueryObject::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || role != Qt::DisplayRole)
        return {};
    return m_table.cell(index.row(), index.column());
}

QVariant QueryObject::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return QString();
    if (section < 0 || section >= columnCount())
        return {};
    // Titles win over names. Past them the object is open, because a closed one has just as many
    // columns as titles.
    if (section < m_titles.size())
        return m_titles[section];
    return m_table.columns()[section];
}

void QueryObject::setColumnTitles(const QStringList& titles)
{
    beginResetModel();
    m_titles = titles;
    endResetModel();
}
