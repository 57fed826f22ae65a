#pragma once

#include <QObject>
#include <QString>

class DataGrid;
class MaterialSection;
class PictureButton;
class QComboBox;
class QGroupBox;
class QListWidget;
class QPushButton;
class QRadioButton;
class RecordEntry;
class RecordSearch;
class TFormDefault;

// The records section of the main window: the kind list, the year list in the top bar, the
// purchase/sale choice and the records grid of the selected kind, side and year, with the
// search and the entry under it.
class RecordsSection : public QObject {
    Q_OBJECT

public:
    RecordsSection(TFormDefault& form, MaterialSection& material);

    // Reloads the kind and year lists and shows the first kind in today's year.
    void LoadLists();
    // Relabels and shows the section for the selected kind and lists it.
    void ShowKindRecords();
    // Lists the records of the selected kind, side and year, and the material of the year.
    void RadNakupClick();
    void ComboDruhChange();
    void ClearRecordEntry();
    void DataSourceDataChange();

    // Brings the hidden kind list and the kind combo in step with the settings file, keeping
    // the selected position, without listing anything.
    void syncKindLists();

    // The table of every records statement: the caption of the records group.
    QString tableName() const;
    // "N" for purchases, "P" for sales.
    QString sectionCode() const;
    // The year of the year list; today's year while the list holds none.
    QString selectedYear() const;
    // The records listing of a side and year, by date.
    void listRecords(const QString& sectionCode, const QString& year);
    // Adds a year to the settings' year list, reads the list again and selects the last item
    // equal to `selected` (the first item when none is).
    void rememberYear(const QString& year, const QString& selected);

    QComboBox* ComboDruh;
    QListWidget* ListTlacDruh;
    QGroupBox* GroupRok;
    QComboBox* ComboRok;
    QGroupBox* GroupZaz;
    PictureButton* ImgUpDruh;
    QPushButton* ButUpDruh;
    QGroupBox* GroupZobraz;
    QRadioButton* RadNakup;
    QRadioButton* RadProdej;
    DataGrid* GridZaz;
    RecordSearch* search;
    RecordEntry* entry;

private:
    void buildYearGroup();
    void buildRecordsGroup();
    // Reads the kinds into the hidden list and, in capitals, into the kind combo.
    void readKindLists(int selected);
    void fillYearCombo(const QString& selected);

    TFormDefault& m_form;
    MaterialSection& m_material;
};
