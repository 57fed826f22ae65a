#pragma once

#include "widgets/SectionContext.h"

#include <QObject>

class DataGrid;
class PictureButton;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QueryObject;

// The material group beside the records: the material expenses of the listed year, with their
// entry, removal and search.
class MaterialSection : public QObject {
    Q_OBJECT

public:
    MaterialSection(const SectionContext& context, QueryObject& query, QWidget* panel);

    // The material listing: the expenses of a year in the order of entry.
    void listYear(const QString& year);

    void DataMatDataChange();
    // Adds an expense under the listed year (today's year before anything is listed).
    void ButMpridatClick();
    // Removes the grid's current expense after a confirmation.
    void ImgMsmazClick();
    // Lists the expenses of the year whose chosen column begins with the search text.
    void EditMHledChange();

signals:
    // The text of the material's status panel.
    void statusChanged(const QString& text);
    // An expense was filed under this year.
    void yearUsed(const QString& year);

private:
    void buildSearchGroup();
    void buildEntryGroup();
    void connectHandlers();

    const SectionContext m_context;
    QueryObject& m_query;
    // The year that the list shows.
    QString m_year;

    QGroupBox* GroupMat;
    PictureButton* ImgMsmaz;
    DataGrid* GridMat;
    QGroupBox* LMDGroupBox1;
    QRadioButton* RadMdruh;
    QRadioButton* RadMcena;
    QRadioButton* RadMpoz;
    QLineEdit* EditMHled;
    QGroupBox* GroupMprid;
    QLineEdit* EditMDruh;
    QLineEdit* EditMcena;
    QLineEdit* EditMpoz;
    PictureButton* ImgMpridat;
    QPushButton* ButMpridat;
};
