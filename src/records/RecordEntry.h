#pragma once

#include <QObject>
#include <optional>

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

    // The total follows pieces and price on every change.
    void EditKsChange();
    // Saves the entry: a new record, or the changes of the row being edited.
    void ButPridatClick();
    // Loads the grid's current row for editing.
    void ImgUpraClick();
    // Removes the grid's current row after a confirmation.
    void ImgSmazClick();
    // Unlocks the date of a new record until the date field loses the focus.
    void ImgDatClick();
    void EditDatumExit();

    bool isEditing() const;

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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildEntryGroup();
    void connectHandlers();
    // The ID of the grid's current row; none, after "Vyberte záznam!", without a focused row.
    std::optional<qint64> chosenRow() const;
    void buildRowPictures();

    TFormDefault& m_form;
    RecordsSection& m_records;
};
