#pragma once

#include "ledger/StatisticsFigures.h"
#include "report/PagedReport.h"
#include "stats/StatisticsTable.h"
#include "widgets/SectionContext.h"

#include <QDialog>
#include <QList>
#include <QStringList>

class GradientPanel;
class PictureButton;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QTimer;

// Where a summary label of the given width stands in a window of the given client width:
// material centred in the left third, expenses in the middle, income in the right third (bottom
// band), the total profit ending 10 pixels short of the right edge (top band). Divisions truncate.
enum class Summary { Material, Expenses, Income, Profit };
int summaryLeft(Summary summary, int clientWidth, int labelWidth);

// The statistics window: a box per kind with its five lines (pieces bought, expenses, pieces
// sold, income, profit) and, for the whole year, the material and the year's totals; a negative
// total profit blinks while the window is open. Its figures are computed before anything is
// drawn, so a failure never leaves a half-filled window. It exports and prints what it shows
// (Ctrl+E, Ctrl+P); the year's window also prints the year in one document (Ctrl+R) and compares
// the years (Ctrl+G).
class StatisticsWindow : public QDialog {
    Q_OBJECT

public:
    StatisticsWindow(const SectionContext& context, QWidget* parent);

    // One kind ("Statistika"), by its table name.
    void showKind(const QString& table, const QString& year);
    // The kinds given, by their table names in list order, the material and the totals
    // ("Statistika za rok " and the year).
    void showYear(const QStringList& kinds, const QString& year);

    void closeDialog();
    // Saves the figures shown as a workbook or CSV file that the user names.
    void exportFigures();
    // The print preview of the figures shown.
    void printFigures();
    // The print preview of the year in one document; the year's window only.
    void printYearReport();
    // The same contents saved as one workbook (Ctrl+Shift+R); the year's window only.
    void exportYearWorkbook();
    // The window "Vývoj podle let"; the year's window only.
    void showHistory();
    // Turns the total profit silver, or red again when it is silver.
    void blinkProfit();

public slots:
    // Every way of closing destroys the boxes and stops the blinking.
    void done(int result) override;

private:
    // A command of the window: its menu text, its keys and what it does.
    struct Command {
        QString text;
        QKeySequence key;
        void (StatisticsWindow::*run)();
    };
    QList<Command> commands() const;
    // The table of the figures shown: the material is the year's, not a kind's.
    StatisticsTable::Scope tableScope() const
    {
        return m_wholeYear ? StatisticsTable::Scope::WholeYear : StatisticsTable::Scope::OneKind;
    }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void buildBands();
    void buildSummaryLabels();
    void drawKind(const QString& kindCaption, const QString& year, const KindFigures& figures);
    void drawYear(const QString& year, const QStringList& kindCaptions, const YearFigures& figures);
    // A kind box with its captions and values, in the scroll area.
    void addKindBox(const QString& caption, const QString& boxName, const QString& suffix,
                    QPoint place, const KindFigures& figures);
    void clearBoxes();
    void showPreview(const PagedReport::Report& report, const QString& title,
                     const QString& pdfName);

    const SectionContext m_context;
    // What is shown: the kinds by table name and caption, the year and its figures; the file
    // name an export suggests.
    QStringList m_kinds;
    QStringList m_captions;
    QString m_year;
    YearFigures m_figures;
    bool m_wholeYear = false;
    QString m_suggestedName;

    GradientPanel* m_topBand;
    GradientPanel* m_bottomBand;
    QPushButton* m_closeButton;
    QComboBox* m_lineCaptions;
    QScrollArea* m_scrollArea;
    QWidget* m_boxArea;
    QLabel* m_profitLabel;
    QLabel* m_materialLabel;
    QLabel* m_expensesLabel;
    QLabel* m_incomeLabel;
    PictureButton* m_closePicture;
    PictureButton* m_historyPicture;
    QTimer* m_blinkTimer;
    QList<QGroupBox*> m_boxes;
};
