#pragma once

#include "widgets/SectionContext.h"

#include <QObject>

class QGroupBox;
class QLineEdit;
class QRadioButton;
class QueryObject;
class RecordsSection;

// The search above the records grid: keeps the records of the selected kind, side and year whose
// chosen column begins with the typed text, as the user types.
class RecordSearch : public QObject {
    Q_OBJECT

public:
    // The search stands in the records group, above its grid.
    RecordSearch(const SectionContext& context, RecordsSection& records, QueryObject& query,
                 QGroupBox* recordsGroup);

    // Shows the search, which stays hidden until a kind is shown.
    void showControls();
    // Lists the records whose chosen column begins with the search text.
    void EditZHledChange();
    // Choosing a column moves the focus to the search text.
    void RadDatumClick();

private:
    QString searchedColumn() const;

    const SectionContext& m_context;
    RecordsSection& m_records;
    QueryObject& m_query;

    QGroupBox* GroupHledat;
    QRadioButton* RadDatum;
    QRadioButton* RadKs;
    QRadioButton* RadCena;
    QRadioButton* RadCelkem;
    QRadioButton* RadKrouzek;
    QRadioButton* RadPoznam;
    QLineEdit* EditZHled;
};
