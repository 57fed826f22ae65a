#pragma once

#include <QObject>

class PictureButton;
class QGroupBox;
class QLineEdit;
class QPushButton;
class RecordsSection;
class TFormDefault;

// The entry under the records grid, which adds a purchase or sale or saves the changes of a row
// loaded from the grid, and the edit and remove pictures above the grid.
class RecordEntry : public QObject {
    Q_OBJECT

public:
    RecordEntry(TFormDefault& form, RecordsSection& records);

    // Empties the entry: today's date, empty fields, new-record mode.
    void ClearRecordEntry();

    QGroupBox* GroupPridat;
    QLineEdit* EditDatum;
    PictureButton* ImgDat;
    QLineEdit* EditKs;
    QLineEdit* EditCena;
    QLineEdit* EditCelkem;
    QLineEdit* EditKrouzek;
    QLineEdit* EditPoz;
    PictureButton* ImgPridat;
    PictureButton* ImgPridatUp;
    QPushButton* ButPridat;
    QLineEdit* EditID;
    QLineEdit* EditStav;
    PictureButton* ImgUpra;
    PictureButton* ImgSmaz;

private:
    void buildEntryGroup();
    void buildRowPictures();

    TFormDefault& m_form;
    RecordsSection& m_records;
};
