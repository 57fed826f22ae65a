/*
 * Shows a query's listing as a read-only table and turns keys, shortcuts and the context menu into
 * signals for export, printing, editing and deleting; it carries out none of these itself. The
 * view reads the query through a proxy made for the number of shown columns, while lookups by
 * position ask the query directly and can reach columns behind the shown ones. When the query is
 * reset, the columns are sized again and the first row becomes current. Focus changes decide
 * whether the current row counts as chosen for the command widgets.
 */
#include "widgets/DataGrid.h"

#include "ledger/QueryObject.h"
#include "widgets/ShownColumns.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QShortcut>
#include <QToolTip>
#include <algorithm>
#include <utility>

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

    // The indicator is as wide as it is made. QHeaderView's own hint measures the texts of the
    // first and last hundred rows, which it never shows, whenever the listing changes.
    QSize sizeHint() const override { return {kIndicatorWidth, length()}; }

protected:
    // The triangle is drawn over the finished header, so the base class has to paint first. With
    // no current row the index gives -1 and nothing is added.
    void paintEvent(QPaintEvent* event) override
    {
        QHeaderView::paintEvent(event);
        const int row = m_grid->currentIndex().row();
        if (row < 0)
            return;
        // The position takes scrolling into account. For a 17 pixel row at y = 34 in the 11 pixel
        // column the middle is (5.5, 42.5), and the triangle's tip stands at x = 8.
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
    auto* shown = new ShownColumns(int(m_columns.size()), this);
    shown->setSourceModel(query);
    setModel(shown);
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
    // Tab leaves the grid for the next control; the arrows move between rows.
    setTabKeyNavigation(false);

    // Slots run in the order they were connected: connecting after setModel puts applyColumns
    // behind whatever the proxy and the view do on the same reset.
    connect(query, &QAbstractItemModel::modelReset, this, &DataGrid::applyColumns);
    QStringList titles;
    for (const GridColumn& column : m_columns)
        titles.append(column.title);
    query->setColumnTitles(titles);
    connect(qApp, &QApplication::focusChanged, this, &DataGrid::followFocus);
    // setModel gives the view a new selection model, so this connection must come after it. The
    // header does not follow the current row by itself; without the update the triangle would stay
    // at the old row.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        verticalHeader()->viewport()->update();
        m_query->currentRowMoved();
    });
}

// Indexing m_columns by the model's columns relies on the proxy showing no more columns than the
// grid was given. An empty listing leaves no row to select.
void DataGrid::applyColumns()
{
    for (int column = 0; column < model()->columnCount(); ++column)
        setColumnWidth(column, m_columns[column].width);
    // The rows listed so far: the grid does not wait for a count.
    if (m_query->rowCount() > 0)
        setCurrentIndex(model()->index(0, 0));
}

// The position counts the query's columns, not only the shown ones. The proxy's row number is used
// for the query as it is, so the proxy must keep the rows in the query's order. No current row, or
// a position past the last column, gives an empty text.
QString DataGrid::currentText(int position) const
{
    const QModelIndex current = currentIndex();
    if (!current.isValid() || position >= m_query->columnCount())
        return {};
    return m_query->text(current.row(), position);
}

// The id of the current row, but only while the user is plainly working with it: the grid has the
// focus, or a command widget has it and the grid was left for the commands. An empty id cell also
// gives no value.
std::optional<qint64> DataGrid::focusedRowId(int position) const
{
    const bool commandFocused =
        std::any_of(m_rowCommands.begin(), m_rowCommands.end(),
                    [](const QWidget* command) { return command->hasFocus(); });
    const bool chosen = hasFocus() || (commandFocused && m_rowChosenForCommands);
    const QString id = currentText(position);
    if (!chosen || id.isEmpty())
        return std::nullopt;
    return id.toLongLong();
}

// Compares the id as decimal text, so 42 matches a cell holding exactly "42". The walk cannot be
// stopped from the callback and runs to its end; the first match is kept. When no row matches, the
// current row stays.
void DataGrid::showRowWithId(int position, qint64 id)
{
    const QByteArray wanted = QByteArray::number(id);
    int row = 0;
    int found = -1;
    m_query->forEachRow([&](const TextRow& cells) {
        if (found < 0 && cells.utf8(position) == wanted)
            found = row;
        ++row;
    });
    if (found >= 0)
        setCurrentIndex(model()->index(found, 0));
}

// Same order as columnWidths and the cells of tableRows: a table made from the three matches them
// by position.
QList<TableFile::Column> DataGrid::tableColumns() const
{
    QList<TableFile::Column> columns;
    for (const GridColumn& column : m_columns)
        columns.append({column.title, column.kind});
    return columns;
}

QList<int> DataGrid::columnWidths() const
{
    QList<int> widths;
    for (const GridColumn& column : m_columns)
        widths.append(column.width);
    return widths;
}

TableFile::Rows DataGrid::tableRows() const
{
    // The export reads the columns it shows, the first ones of the listing.
    const std::optional<PagedRows::Walk> walk = m_query->walk(int(m_columns.size()));
    if (!walk)
        return [](const TableFile::RowSink&) {};
    // Holds its own copies of the walk and the column count and does not refer to the grid. The
    // row is made once at full size and overwritten for each record.
    return [walk = *walk, columns = m_columns.size()](const TableFile::RowSink& sink) {
        TableFile::Row texts(columns);
        walk.forEachRow([&](const TextRow& cells) {
            for (int position = 0; position < columns; ++position)
                texts[position] = cells.utf8(position);
            sink(texts);
        });
    };
}

int DataGrid::listedRowCount() const
{
    return m_query->recordCount();
}

void DataGrid::contextMenuEvent(QContextMenuEvent* event)
{
    // The menu lives only for this call and owns the two actions made here; m_menuActions are
    // merely shown in it and remain their owner's.
    QMenu menu(this);
    QAction* exporting = menu.addAction(tr("Exportovat…"));
    exporting->setShortcut(kExportKey);
    connect(exporting, &QAction::triggered, this, &DataGrid::exportRequested);
    QAction* printing = menu.addAction(tr("Tisk…"));
    printing->setShortcut(kPrintKey);
    connect(printing, &QAction::triggered, this, &DataGrid::printRequested);
    if (!m_menuActions.isEmpty()) {
        menu.addSeparator();
        menu.addActions(m_menuActions);
    }
    menu.exec(event->globalPos());
}

// The widgets are not owned, and focusedRowId asks each of them for its focus, so they must live
// as long as they are listed.
void DataGrid::setRowCommands(const QList<QWidget*>& commands)
{
    m_rowCommands = commands;
}

void DataGrid::followFocus(QWidget*, QWidget* now)
{
    // A message box or another window taking the focus for a while changes nothing here.
    if (!now || now->window() != window())
        return;
    // Moving from the grid to a command widget keeps the row chosen, and so does moving on to
    // another command. Passing through a different control, such as a search field, clears it, and
    // a command reached from there finds no row.
    if (now == this)
        m_rowChosenForCommands = true;
    else if (!m_rowCommands.contains(now))
        m_rowChosenForCommands = false;
}

// Makes the export and print keys work while the focus is anywhere within the area. Only the text
// fields that exist at the time of the call get the event filter, so the area should be filled
// first.
void DataGrid::reachFrom(QWidget* area)
{
    const std::pair<QKeySequence, void (DataGrid::*)()> commands[] = {
        {kExportKey, &DataGrid::exportRequested}, {kPrintKey, &DataGrid::printRequested}};
    for (const auto& [key, signal] : commands) {
        auto* shortcut = new QShortcut(key, area);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, signal);
    }
    // A text field would take Ctrl+E for the end of its line.
    for (QLineEdit* field : area->findChildren<QLineEdit*>())
        field->installEventFilter(this);
}

bool DataGrid::eventFilter(QObject* watched, QEvent* event)
{
    // Qt offers a key to the focused widget with this event before it tries shortcuts; a widget
    // that accepts it keeps the key. Ignoring the event and returning true hides it from the
    // field.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(key->keyCombination());
        if (pressed == kExportKey || pressed == kPrintKey) {
            // Left to the shortcut.
            event->ignore();
            return true;
        }
    }
    return QTableView::eventFilter(watched, event);
}

namespace {
constexpr int kKeysToldMs = 4000;
} // namespace

void DataGrid::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    // Told when the user moves to the grid, by the mouse or the keyboard, not when a listing
    // gives it the focus.
    const Qt::FocusReason reason = event->reason();
    const bool byTheUser = reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason ||
                           reason == Qt::BacktabFocusReason;
    // The order of the two tests matters: a focus set by the program ends the condition before the
    // exchange, so it does not use up the single showing of the hint.
    if (!byTheUser || std::exchange(m_keysTold, true))
        return;
    QToolTip::showText(mapToGlobal(QPoint(0, height())),
                       tr("Ctrl+E export, Ctrl+P tisk (také v místní nabídce)"), this, {},
                       kKeysToldMs);
}

void DataGrid::keyPressEvent(QKeyEvent* event)
{
    // Enter on the numeric pad arrives with KeypadModifier and counts as a plain key. With Ctrl,
    // Shift or Alt the same keys go to the table view.
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        switch (event->key()) {
        case Qt::Key_Delete:
            event->accept();
            emit deleteRequested();
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_F2:
            event->accept();
            emit editRequested();
            return;
        default:
            break;
        }
    }
    QTableView::keyPressEvent(event);
}

bool DataGrid::viewportEvent(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QTableView::viewportEvent(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex index = indexAt(help->pos());
    const QString text = index.isValid() ? index.data().toString() : QString();
    // The cell's text area: the cell less the margins that the style leaves around its text.
    const int margins = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
    // With a focus margin of 2 the margins are 2 * (2 + 1) = 6: a 60 pixel column has room for 54,
    // so a text 55 pixels wide gets a tip and one of 54 does not.
    const bool cut = !text.isEmpty() && viewport()->fontMetrics().horizontalAdvance(text) >
                                            visualRect(index).width() - margins;
    if (cut)
        QToolTip::showText(help->globalPos(), text, viewport(), visualRect(index));
    else
        QToolTip::hideText();
    // Reports the event as handled, so the view does not show a tip of its own.
    return true;
}
