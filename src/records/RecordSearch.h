#pragma once

#include <QObject>

class QGroupBox;
class QLineEdit;
class QRadioButton;
class RecordsSection;
class TFormDefault;

// The search above the records grid: keeps the records of the selected kind, side and year whose
// chosen column begins with the typed text, as the user types.
class RecordSearch : public QObject {
    Q_OBJECT

public:
    RecordSearch(TFormDefault& form, RecordsSection& records);

    // Lists the records whose chosen column begins with the search text.
    void EditZHledChange();
    // Choosing a column moves the focus to the search text.
    void RadDatumClick();

    QGroupBox* GroupHledat;
    QRadioButton* RadDatum;
    QRadioButton* RadKs;
    QRadioButton* RadCena;
    QRadioButton* RadCelkem;
    QRadioButton* RadKrouzek;
    QRadioButton* RadPoznam;
    QLineEdit* EditZHled;

private:
    QString searchedColumn() const;

    TFormDefault& m_form;
    RecordsSection& m_records;
};
