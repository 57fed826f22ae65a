#pragma once

#include "io/TableFile.h"

#include <QKeySequence>
#include <QList>
#include <QString>
#include <QTableView>
#include <optional>

class QueryObject;

// A shown column of a data grid: its title and width. The grid shows the query's columns in
// order under these titles and hides the columns after them.
struct GridColumn {
    QString title;
    int width;
    // What an export writes of it: text, or whole numbers.
    TableFile::Column::Kind kind = TableFile::Column::Kind::Text;
};

// The read-only grid over a query object: whole-row selection, row and column lines, a row
// indicator, bold titles and no border. Like a grid over a data set, it has a current row
// whenever its query holds rows; moving the current row makes the query signal a data change.
// Tab leaves the grid; Delete asks to remove the current row, Enter and F2 to edit it.
class DataGrid : public QTableView {
    Q_OBJECT

public:
    DataGrid(QueryObject* query, QList<GridColumn> columns, QWidget* parent);

    // The displayed text of the current row at a column position; empty without a current row.
    QString currentText(int position) const;
    // The row key at a column position of the current row, when the grid holds a row and the
    // keyboard focus, or when one of its row commands holds the focus that came to it straight
    // from the grid: the row that an edit or a removal acts on.
    std::optional<qint64> focusedRowId(int position) const;
    // Makes the listed row with this key at a column position the current row; the current row
    // stays where it is when no row has it. Reads the listing up to that row.
    void showRowWithId(int position, qint64 id);
    // The shown columns as a table has them, their widths, and the listed rows as shown. The rows
    // are read through a connection of their own, on whatever thread reads them: an export or a
    // printout reads them on a thread of its own.
    QList<TableFile::Column> tableColumns() const;
    QList<int> columnWidths() const;
    TableFile::Rows tableRows() const;
    // How many rows the listing holds, those not yet shown included.
    int listedRowCount() const;
    // The controls that act on the current row (the edit and remove pictures).
    void setRowCommands(const QList<QWidget*>& commands);
    // A command of the grid's section beyond export and print, offered in its context menu.
    void addMenuAction(QAction* action) { m_menuActions.append(action); }
    // Ctrl+E and Ctrl+P reach the grid's export and print wherever the focus stands in the
    // area (the grid's section), its text fields included; called once the area is built.
    void reachFrom(QWidget* area);

    static inline const QKeySequence kExportKey{Qt::CTRL | Qt::Key_E};
    static inline const QKeySequence kPrintKey{Qt::CTRL | Qt::Key_P};

signals:
    // Delete was pressed in the grid: the user asks to remove the current row.
    void deleteRequested();
    // Enter or F2 was pressed in the grid: the user asks to edit the current row.
    void editRequested();
    // Ctrl+E or "Exportovat…" of the context menu: the user asks to save the listing to a file.
    void exportRequested();
    // Ctrl+P or "Tisk…" of the context menu: the user asks to print the listing.
    void printRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // The first time the user moves to the grid, a tooltip names its export and print keys: the
    // status bar's panels are the counts'.
    void focusInEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A cell whose text its column cuts shows the whole text as a tooltip.
    bool viewportEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QList<QAction*> m_menuActions;
    void applyColumns();

    void followFocus(QWidget* old, QWidget* now);

    QueryObject* m_query;
    QList<GridColumn> m_columns;
    QList<QWidget*> m_rowCommands;
    // The focus went from the grid to its row commands and stayed among them.
    bool m_rowChosenForCommands = false;
    bool m_keysTold = false;
};
