#pragma once

#include <QObject>

class TFormDefault;

// The contacts section: the address book in the main window's second panel.
class ContactsSection : public QObject {
    Q_OBJECT

public:
    explicit ContactsSection(TFormDefault& form);

    // Lists every contact, by surname in Czech alphabetical order.
    void ListAllContacts();
    void DataKonDataChange();

private:
    TFormDefault& m_form;
};
