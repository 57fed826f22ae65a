#pragma once

#include "data/Database.h"
#include "data/TextTable.h"

#include <QAbstractTableModel>
#include <QStringList>

// A query object: runs statements on the shared database and holds the last result that returns
// rows as a read-only snapshot for its grid. It is open after openQuery() and closed after
// execStatement(), close() or a refused statement; a closed object shows no rows, only the
// columns that have titles.
// dataChange() is emitted when it opens and when the current row of its grid moves, never when it
// closes, so a row count shown from it keeps its last text while it is closed.
class QueryObject : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit QueryObject(Database& database, QObject* parent = nullptr);

    // Closes the object, runs a statement that returns rows and opens the object on its result.
    void openQuery(const QString& sql, const SqlParams& params = {});
    // Closes the object and runs a statement that returns no rows; answers how many rows it
    // changed.
    qint64 execStatement(const QString& sql, const SqlParams& params = {});
    void close();

    bool isOpen() const { return m_open; }
    int recordCount() const { return m_table.rowCount(); }
    QString text(int row, int column) const { return m_table.cell(row, column); }

    // The grid's current row moved.
    void currentRowMoved();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    // Titles of the first columns, kept across results; a column without a title shows its name.
    void setColumnTitles(const QStringList& titles);

signals:
    void dataChange();

private:
    Database& m_database;
    TextTable m_table;
    QStringList m_titles;
    bool m_open = false;
};
