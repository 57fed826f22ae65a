#include "contacts/ContactsSection.h"

#include "core/RowCountText.h"
#include "data/ContactQueries.h"
#include "data/QueryObject.h"

#include <QWidget>

ContactsSection::ContactsSection(const SectionContext& context, QueryObject& query, QWidget* panel)
    : QObject(panel)
    , m_context(context)
    , m_query(query)
{
    setObjectName(QStringLiteral("ContactsSection"));
    connect(&m_query, &QueryObject::dataChange, this, &ContactsSection::DataKonDataChange);
}

void ContactsSection::ListAllContacts()
{
    m_query.openQuery(ContactQueries::listAll);
}

void ContactsSection::DataKonDataChange()
{
    emit statusChanged(rowCountText(QStringLiteral("KONTAKTY"), m_query.recordCount()));
}
