#pragma once

#include "data/YearHistory.h"
#include "widgets/PagedReport.h"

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

    QChart* chart() const;
    // Saves the chart as it is shown; false when the file cannot be written.
    bool saveChartPng(const QString& path) const;
    // The chart as printed: a page of its own under the window's title, A4 portrait unless
    // another page is given.
    QList<PagedReport::Page> chartPages(const PagedReport::PageFrame& frame = {}) const;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void fillTable();
    void clearChart();
    void showProfitBars();
    void showKindLines(int line);
    void lineChosen(QTreeWidgetItem* item);
    void askAndSavePng();
    void printChart();

    Dialogs& m_dialogs;
    const Clock& m_clock;
    QList<YearHistory::Line> m_lines;
    QStringList m_captions;
    QTreeWidget* m_table;
    QChartView* m_chartView;
    QLabel* m_noteLabel;
};
