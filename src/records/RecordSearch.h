#pragma once

#include "ledger/RecordScope.h"
#include "widgets/Controls.h"
#include "widgets/SectionContext.h"

#include <QList>
#include <QObject>
#include <QString>
#include <utility>

class QGroupBox;
class QLineEdit;
class QRadioButton;
class QueryObject;

// The search above the records grid: keeps the records of the scope it is handed (the kind, side
// and year of the grid) whose chosen column begins with the typed text, as the user types.
class RecordSearch : public QObject {
    Q_OBJECT

public:
    // The search stands in the records group, above its grid.
    RecordSearch(const SectionContext& context, QueryObject& query, QGroupBox* recordsGroup,
                 QObject* parent);

    void setScope(const RecordScope& scope);

    // Shows the search, which stays hidden until a kind is shown.
    void showControls();
    // Lists the records whose chosen column begins with the search text.
    void search();
    // Choosing a column moves the focus to the search text.
    void focusSearchText();
    // What the grid's rows were found by, as a printout or an export names it ("Identifikace
    // začíná na „Kal“"); empty when the grid lists the whole scope.
    const QString& shownSearch() const { return m_shownSearch; }

private:
    const SectionContext m_context;
    QueryObject& m_query;
    RecordScope m_scope;
    QString m_shownSearch;

    QGroupBox* m_searchGroup;
    QRadioButton* m_dateChoice;
    QRadioButton* m_piecesChoice;
    QRadioButton* m_priceChoice;
    QRadioButton* m_totalChoice;
    QRadioButton* m_identificationChoice;
    QRadioButton* m_noteChoice;
    // Each choice and the column it searches, the last standing when none is checked.
    QList<ColumnChoice> m_choices;
    QLineEdit* m_searchEdit;
};
