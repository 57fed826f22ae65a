#include "records/RecordSearch.h"

#include "core/SearchPattern.h"
#include "data/QueryObject.h"
#include "data/RecordQueries.h"
#include "widgets/Controls.h"
#include "widgets/GroupBox.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

RecordSearch::RecordSearch(const SectionContext& context, QueryObject& query,
                           QGroupBox* recordsGroup, QObject* parent)
    : QObject(parent)
    , m_context(context)
    , m_query(query)
{
    setObjectName(QStringLiteral("RecordSearch"));
    GroupHledat = addGroupBox(recordsGroup, "GroupHledat", QStringLiteral(" Hledat podle "),
                              QRect(104, 24, 433, 57));
    GroupHledat->hide();

    RadDatum = addRadio(GroupHledat, "RadDatum", QStringLiteral("Datum"), 8, 16);
    RadDatum->setChecked(true);
    RadKs = addRadio(GroupHledat, "RadKs", QStringLiteral("Ks"), 8, 32);
    RadCena = addRadio(GroupHledat, "RadCena", QStringLiteral("Cena/Ks"), 84, 16);
    RadCelkem = addRadio(GroupHledat, "RadCelkem", QStringLiteral("Cena celkem"), 84, 32);
    RadKrouzek = addRadio(GroupHledat, "RadKrouzek", QStringLiteral("Identifikace"), 192, 16);
    RadPoznam = addRadio(GroupHledat, "RadPoznam", QStringLiteral("Poznámka"), 192, 32);
    addLabel(GroupHledat, QStringLiteral("Hledaný výraz"), 302, 14);
    EditZHled = addEdit(GroupHledat, "EditZHled", 303, 28, 122);

    connect(EditZHled, &QLineEdit::textChanged, this,
            m_context.handler(this, &RecordSearch::EditZHledChange));
    for (QRadioButton* column : {RadDatum, RadKs, RadCena, RadCelkem, RadKrouzek, RadPoznam})
        connect(column, &QRadioButton::clicked, this, &RecordSearch::RadDatumClick);
}

void RecordSearch::setScope(const RecordScope& scope)
{
    m_scope = scope;
}

void RecordSearch::showControls()
{
    GroupHledat->show();
}

QString RecordSearch::searchedColumn() const
{
    return checkedColumn({{RadDatum, "Datum"},
                          {RadKs, "Ks"},
                          {RadCena, "Cena_Ks"},
                          {RadCelkem, "Cena_celkem"},
                          {RadKrouzek, "Identifikace"}},
                         "Poznamka");
}

void RecordSearch::EditZHledChange()
{
    // An emptied field shows the listing itself, rows without a value in the column included.
    if (EditZHled->text().isEmpty()) {
        m_query.openQuery(RecordQueries::list(m_scope.table), RecordQueries::listParams(m_scope));
        return;
    }
    m_query.openQuery(RecordQueries::search(m_scope.table, searchedColumn()),
                      RecordQueries::searchParams(m_scope, beginsWithPattern(EditZHled->text())));
}

void RecordSearch::RadDatumClick()
{
    EditZHled->setFocus();
}
