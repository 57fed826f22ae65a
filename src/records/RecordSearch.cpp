/*
 * Turns the typed text into a query on the query object that the grid also reads, so a search
 * replaces the grid's rows directly. The section hands over the scope first, because both the
 * search and the plain listing take their table and parameters from it. Each query opened here is
 * followed by an update of the search's description, which the section reads for titles and file
 * names.
 */
#include "records/RecordSearch.h"

#include "core/SearchPattern.h"
#include "ledger/QueryObject.h"
#include "ledger/RecordQueries.h"
#include "widgets/Controls.h"
#include "widgets/GroupBox.h"
#include "widgets/ObjectNames.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>

RecordSearch::RecordSearch(const SectionContext& context, QueryObject& query,
                           QGroupBox* recordsGroup, QObject* parent)
    : QObject(parent)
    , m_context(context)
    , m_query(query)
{
    setObjectName(ObjectNames::RecordSearch);
    m_searchGroup = addGroupBox(recordsGroup, ObjectNames::GroupHledat, tr(" Hledat podle "),
                                QRect(104, 24, 433, 57));
    m_searchGroup->hide();

    m_dateChoice = addRadio(m_searchGroup, ObjectNames::RadDatum, tr("Datum"), 8, 16);
    m_dateChoice->setChecked(true);
    m_piecesChoice = addRadio(m_searchGroup, ObjectNames::RadKs, tr("Ks"), 8, 32);
    m_priceChoice = addRadio(m_searchGroup, ObjectNames::RadCena, tr("Cena/Ks"), 84, 16);
    m_totalChoice = addRadio(m_searchGroup, ObjectNames::RadCelkem, tr("Cena celkem"), 84, 32);
    m_identificationChoice =
        addRadio(m_searchGroup, ObjectNames::RadKrouzek, tr("Identifikace"), 192, 16);
    m_noteChoice = addRadio(m_searchGroup, ObjectNames::RadPoznam, tr("Poznámka"), 192, 32);
    QLabel* const searchCaption = addLabel(m_searchGroup, tr("Hledaný výraz"), 302, 14);
    m_searchEdit = addEdit(m_searchGroup, ObjectNames::EditZHled, 303, 28, 122);
    searchCaption->setBuddy(m_searchEdit);

    // The second value of each pair goes into the query as the column name, so unlike the captions
    // it is not translated.
    m_choices = {{m_dateChoice, QStringLiteral("Datum")},
                 {m_piecesChoice, QStringLiteral("Ks")},
                 {m_priceChoice, QStringLiteral("Cena_Ks")},
                 {m_totalChoice, QStringLiteral("Cena_celkem")},
                 {m_identificationChoice, QStringLiteral("Identifikace")},
                 {m_noteChoice, QStringLiteral("Poznamka")}};

    // A search starts only from a change of the text: choosing another column just moves the
    // focus, and the new column counts from the next change on.
    connect(m_searchEdit, &QLineEdit::textChanged, this,
            m_context.handler(this, &RecordSearch::search));
    for (const auto& [choice, column] : std::as_const(m_choices))
        connect(choice, &QRadioButton::clicked, this, &RecordSearch::focusSearchText);
}

// Opens no query and leaves the typed text in its field; only the description of the old search is
// dropped.
void RecordSearch::setScope(const RecordScope& scope)
{
    m_scope = scope;
    // The section lists the new scope whole.
    m_shownSearch.clear();
}

void RecordSearch::showControls()
{
    m_searchGroup->show();
}

void RecordSearch::search()
{
    // An emptied field shows the listing itself, rows without a value in the column included.
    if (m_searchEdit->text().isEmpty()) {
        m_query.openQuery(RecordQueries::list(m_scope.table), RecordQueries::listParams(m_scope));
        m_shownSearch.clear();
        return;
    }
    const auto [choice, column] = checkedChoice(m_choices);
    m_query.openQuery(
        RecordQueries::search(m_scope.table, column),
        RecordQueries::searchParams(m_scope, beginsWithPattern(m_searchEdit->text())));
    // Set after the query has opened, so a query that throws leaves the earlier description in
    // place.
    m_shownSearch = tr("%1 začíná na „%2“").arg(choice->text(), m_searchEdit->text());
}

void RecordSearch::focusSearchText()
{
    m_searchEdit->setFocus();
}
