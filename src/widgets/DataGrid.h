#pragma once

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
};

// The read-only grid over a query object: whole-row selection, row and column lines, a row
// indicator, bold titles and no border. Like a grid over a data set, it has a current row
// whenever its query holds rows; moving the current row makes the query signal a data change.
// Tab leaves the grid; Delete asks to remove the current row.
class DataGrid : public QTableView {
    Q_OBJECT

public:
    DataGrid(QueryObject* query, QList<GridColumn> columns, QWidget* parent);

    // The displayed text of the current row at a column position; empty without a current row.
    QString currentText(int position) const;
    // The row key at a column position of the current row, when the grid holds the keyboard
    // focus and a row: the row that an edit or a removal acts on.
    std::optional<qint64> focusedRowId(int position) const;

signals:
    // Delete was pressed in the grid: the user asks to remove the current row.
    void deleteRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // A cell whose text its column cuts shows the whole text as a tooltip.
    bool viewportEvent(QEvent* event) override;

private:
    void applyColumns();

    QueryObject* m_query;
    QList<GridColumn> m_columns;
};
