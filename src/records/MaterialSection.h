#pragma once

#include <QObject>

class DataGrid;
class PictureButton;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TFormDefault;

// The material group beside the records: the material expenses of the selected year, with their
// entry, removal and search.
class MaterialSection : public QObject {
    Q_OBJECT

public:
    explicit MaterialSection(TFormDefault& form);

    // The material listing: the expenses of a year in the order of entry.
    void listYear(const QString& year);
    void DataMatDataChange();

    // Adds an expense under today's year.
    void ButMpridatClick();
    // Removes the grid's current expense after a confirmation.
    void ImgMsmazClick();
    // Lists the expenses of the year whose chosen column begins with the search text.
    void EditMHledChange();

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

private:
    void buildSearchGroup();
    void buildEntryGroup();
    void connectHandlers();
    QString selectedYear() const;

    TFormDefault& m_form;
};
