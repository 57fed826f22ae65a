#pragma once

#include "ledger/YearHistory.h"
#include "report/PagedReport.h"

#include <QDialog>

class Clock;
class Dialogs;
class QChart;
class QChartView;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

// The window "Vývoj podle let": for the whole ledger and every kind, a row a year with the
// statistics' figures and the change of the profit, beside a chart: the profit of each kind as
// bars grouped by year, or, for a chosen kind, its income, expenses and profit as lines.
class HistoryWindow : public QDialog {
    Q_OBJECT

public:
    // The kinds shown as bars at the most; more are narrowed to those of the largest turnover.
    static constexpr int kMostBarKinds = 8;

    // The lines come whole ledger first; the captions are those of the kinds, in their order.
    HistoryWindow(QList<YearHistory::Line> lines, QStringList kindCaptions, Dialogs& dialogs,
                  const Clock& clock, QWidget* parent);

    // A saved chart is drawn at this many times the window's size.
    static constexpr int kPngScale = 2;

    QChart* chart() const;
    // Saves the chart as it is shown, drawn at twice its size; an AppError naming the file when it
    // cannot be written.
    void saveChartPng(const QString& path) const;
    // The window as printed (Ctrl+P): the table of years, then the chart on a page of its own,
    // A4 portrait unless another page is given.
    PagedReport::Document printedPages(const PagedReport::PageFrame& frame = {}) const;
    // The same for any page, to be laid out on any thread: the chart is drawn when it is made.
    PagedReport::Report printedReport() const;
    // The table of years as it goes to a file, with its units.
    static QList<TableFile::Column> tableColumns();
    TableFile::Rows tableRows() const;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void fillTable();
    void clearChart();
    // What the chart shows, for a screen reader: its title as its name, its figures as its
    // description, a line each.
    void describeChart(const QStringList& figures);
    void showProfitBars();
    void showKindLines(int line);
    void lineChosen(QTreeWidgetItem* item);
    void askAndSavePng();
    void printHistory();
    // Saves the table of years as a workbook or CSV (Ctrl+E).
    void exportTable();

    Dialogs& m_dialogs;
    const Clock& m_clock;
    QList<YearHistory::Line> m_lines;
    QStringList m_captions;
    QTreeWidget* m_table;
    QChartView* m_chartView;
    QLabel* m_noteLabel;
};
