#pragma once

#include <QDialog>
#include <QList>

class GradientPanel;
class PictureButton;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QTimer;
struct KindFigures;
struct YearFigures;

// Where a summary label of the given width stands in a window of the given client width:
// material centred in the left third, expenses in the middle, income in the right third (bottom
// band), the total profit ending 10 pixels short of the right edge (top band). Divisions truncate.
enum class Summary { Material, Expenses, Income, Profit };
int summaryLeft(Summary summary, int clientWidth, int labelWidth);

// The statistics window: a box per kind with its five lines (pieces bought, expenses, pieces
// sold, income, profit) and, for the whole year, the material and the year's totals; a negative
// total profit blinks while the window is open. It draws figures computed beforehand, so a
// failure never leaves a half-filled window.
class TFormSouc : public QDialog {
    Q_OBJECT

public:
    explicit TFormSouc(QWidget* parent);

    // One kind ("Statistika"): its caption is the kind as shown in the kind list.
    void showKind(const QString& kindCaption, const QString& year, const KindFigures& figures);
    // Every kind of the list, the material and the totals ("Statistika za rok " and the year).
    void showYear(const QString& year, const QStringList& kindCaptions, const YearFigures& figures);

    void ButZavClick();

signals:
    // Ctrl+E or "Exportovat…" of the context menu: the figures are to be saved to a file.
    void exportRequested();
    // Ctrl+P or "Tisk…": the figures are to be printed.
    void printRequested();
    // Ctrl+R or "Roční přehled…": the year is to be printed in one document.
    void yearReportRequested();
    // Ctrl+G or the picture "Vývoj podle let" of the year's window: the years are to be compared.
    void historyRequested();

public:
    // Turns the total profit silver, or red again when it is silver.
    void Timer1Timer();

public slots:
    // Every way of closing destroys the boxes and stops the blinking.
    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void buildBands();
    void buildSummaryLabels();
    // A kind box with its captions and values, in the scroll area.
    void addKindBox(const QString& caption, const QString& boxName, const QString& suffix,
                    QPoint place, const KindFigures& figures);
    void FormClose();

    GradientPanel* LMDPanelFill1;
    GradientPanel* PanBotom;
    QPushButton* ButZav;
    QComboBox* ComboLab;
    QScrollArea* Scrol;
    QWidget* m_boxArea;
    QLabel* Zisk;
    QLabel* Mater;
    QLabel* Vydaj;
    QLabel* Prijem;
    PictureButton* ImgZav;
    PictureButton* ImgVyvoj;
    QTimer* Timer1;
    QList<QGroupBox*> m_boxes;
};
