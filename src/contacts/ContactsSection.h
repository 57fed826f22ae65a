#pragma once

#include "widgets/SectionContext.h"

#include <QObject>

class QueryObject;

// The contacts section: the address book in the main window's second panel.
class ContactsSection : public QObject {
    Q_OBJECT

public:
    ContactsSection(const SectionContext& context, QueryObject& query, QWidget* panel);

    // Lists every contact, by surname in Czech alphabetical order.
    void ListAllContacts();
    void DataKonDataChange();

signals:
    // The text of the contacts' status panel.
    void statusChanged(const QString& text);

private:
    const SectionContext& m_context;
    QueryObject& m_query;
};
