#include "widgets/DataGrid.h"

#include "data/QueryObject.h"

#include <QHeaderView>
#include <QPainter>

namespace {
constexpr int kRowHeight = 17;
constexpr int kIndicatorWidth = 11;

// The row indicator: a narrow column that marks the current row with a small black triangle.
class RowIndicator : public QHeaderView {
public:
    explicit RowIndicator(QTableView* grid)
        : QHeaderView(Qt::Vertical, grid)
        , m_grid(grid)
    {
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QHeaderView::paintEvent(event);
        const int row = m_grid->currentIndex().row();
        if (row < 0)
            return;
        const QPointF middle(width() / 2.0, sectionViewportPosition(row) + sectionSize(row) / 2.0);
        QPainter painter(viewport());
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawPolygon(QPolygonF(
            {middle + QPointF(-2, -4), middle + QPointF(-2, 4), middle + QPointF(2.5, 0)}));
    }

private:
    QTableView* m_grid;
};
} // namespace

DataGrid::DataGrid(QueryObject* query, QList<GridColumn> columns, QWidget* parent)
    : QTableView(parent)
    , m_query(query)
    , m_columns(std::move(columns))
{
    setVerticalHeader(new RowIndicator(this));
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
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        verticalHeader()->viewport()->update();
        m_query->currentRowMoved();
    });
}

void DataGrid::applyColumns()
{
    for (int column = 0; column < m_query->columnCount(); ++column) {
        const bool shown = column < m_columns.size();
        setColumnHidden(column, !shown);
        if (shown)
            setColumnWidth(column, m_columns[column].width);
    }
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
    const QString id = currentText(position);
    if (!hasFocus() || id.isEmpty())
        return std::nullopt;
    return id.toLongLong();
}
