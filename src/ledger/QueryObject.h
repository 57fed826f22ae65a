#pragma once

#include "ledger/Listing.h"
#include "ledger/PagedRows.h"
#include "sqlite/Database.h"

#include <QAbstractTableModel>
#include <QFuture>
#include <QStringList>
#include <optional>

// A query object: shows the last listing it opened on the shared database to its grid, read-only,
// reading the rows a page at a time as the grid asks for them. It is open after openQuery() and
// closed after close() or a refused listing; a closed object shows no rows, only the columns that
// have titles.
// currentRecordChanged() is emitted when it opens, when its count is known and when the current row
// of its grid moves, never when it closes, so a row count shown from it keeps its last text while
// it is closed. A listing longer than its first page is counted on another thread: its grid shows
// that page at once, and grows to the whole listing when the count arrives.
class QueryObject : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit QueryObject(Database& database, QObject* parent = nullptr);

    // Closes the object and opens it on a listing.
    void openQuery(const Listing& listing, const SqlParams& params = {});
    void close();

    bool isOpen() const { return m_rows.has_value(); }
    // The rows of the listing, waiting for its count when it is not known yet.
    int recordCount() const;
    // The rows of the listing when they are counted; none while the count is on its way.
    std::optional<int> knownRecordCount() const;
    // The text of a listed cell; reading its page may throw DbError.
    QString text(int row, int column) const;
    // Hands every listed row to the reader in order, as a printout or an export reads the whole
    // listing; see PagedRows::forEachRow(). Nothing when closed.
    void forEachRow(const std::function<void(const TextRow&)>& reader) const;
    // The same walk for another thread, of the first columns given; none when closed.
    std::optional<PagedRows::Walk> walk(int leadingColumns) const;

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
    // A listing was opened or the grid moved to another row: what the record count or the current
    // record shows may have changed. Not to be taken for the model's dataChanged().
    void currentRecordChanged();

private:
    // Takes the count of the open listing when it runs, waiting for it: the grid grows to it.
    void awaitCount() const;
    void takeCount(qint64 counted) const;

    Database& m_database;
    // Reading a page on demand changes no listed text, so it is allowed in const reads.
    mutable std::optional<PagedRows> m_rows;
    // The count of the open listing while it runs; a later listing does not take it.
    mutable std::optional<QFuture<qint64>> m_counting;
    // Tells a count that arrives late from the open listing's.
    quint64 m_listing = 0;
    QStringList m_titles;
    // A page of the open listing could not be read and that was logged.
    mutable bool m_unreadableLogged = false;
};
