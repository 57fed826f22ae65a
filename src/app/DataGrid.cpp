/*
 * Shows a query's rows in a read-only table and keeps the query's position on the selected row.
 * The column list decides titles, widths and how many columns are seen; it is applied again after
 * every model reset. Columns beyond the list are hidden but can still be read by position, which
 * is how a row's id can be fetched without being shown.
 */
#include "DataGrid.h"

#include "data/QueryObject.h"

#include <QHeaderView>

namespace {
constexpr int kRowHeight = 17;
constexpr int kIndicatorWidth = 11;
} // namespace

DataGrid::DataGrid(QueryObject* query, QList<GridColumn> columns, QWidget* parent)
    : QTableView(parent)
    , m_query(query)
    , m_columns(std::move(columns))
{
    // This must come before the connections below: setModel() gives the view a new selection
    // model, and connects the view's own reset, which then runs ahead of applyColumns().
    setModel(query);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setShowGrid(true);
    setFrameShape(QFrame::NoFrame);
    setWordWrap(false);
    QFont titleFont = horizontalHeader()->font();
    titleFont.setBold(true);
    horizontalHeader()->setFont(titleFont);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    verticalHeader()->setFixedWidth(kIndicatorWidth);
    for (int column = 0; column < m_columns.size(); ++column)
        query->setHeaderData(column, Qt::Horizontal, m_columns[column].title);

    connect(query, &QAbstractItemModel::modelReset, this, &DataGrid::applyColumns);
    // Fires on a change of row only; moving between columns of one row leaves the query alone.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { m_query->moveTo(current.row()); });
}

void DataGrid::applyColumns()
{
    for (int column = 0; column < m_query->columnCount(); ++column) {
        // With 5 query columns and 3 in the list, columns 3 and 4 are hidden.
        const bool shown = column < m_columns.size();
        setColumnHidden(column, !shown);
        if (shown)
            setColumnWidth(column, m_columns[column].width);
    }
    // Selecting the first row also moves the query there through the connection made in the
    // constructor. An empty result has no row to select.
    if (m_query->recordCount() > 0)
        setCurrentIndex(m_query->index(0, 0));
}

QString DataGrid::currentText(int position) const
{
    const QModelIndex current = currentIndex();
    if (!current.isValid() || position >= m_query->columnCount())
        return {};
    return m_query->text(current.row(), position);
}

std::optional<qint64> DataGrid::focusedRowId(int position) const
{
    // Without keyboard focus, a current row or a text in that column there is no id.
    const QString id = currentText(position);
    if (!hasFocus() || id.isEmpty())
        return std::nullopt;
    return id.toLongLong();
}
