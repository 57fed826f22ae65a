#include "ContactsSection.h"

#include "app/StatusPanels.h"
#include "app/TFormDefault.h"
#include "data/QueryObject.h"

namespace {
const QString kListAll =
    QStringLiteral("SELECT Prijmeni, Jmeno, Adresa, Email, Mobil, Telefon, ID FROM Adresar"
                   " ORDER BY Prijmeni COLLATE CZECH, ID");
} // namespace

ContactsSection::ContactsSection(TFormDefault& form)
    : QObject(&form)
    , m_form(form)
{
    setObjectName(QStringLiteral("ContactsSection"));
    connect(form.ADOkon, &QueryObject::dataChange, this, &ContactsSection::DataKonDataChange);
}

void ContactsSection::ListAllContacts()
{
    m_form.ADOkon->openQuery(kListAll);
}

void ContactsSection::DataKonDataChange()
{
    m_form.ShowRowCount(*m_form.ADOkon, QStringLiteral("KONTAKTY"), 0);
    m_form.Status->setPanelText(3, QString());
}
