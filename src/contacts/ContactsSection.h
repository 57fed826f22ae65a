#pragma once

#include "widgets/SectionContext.h"

#include <QObject>

class ContactEntry;
class DataGrid;
class PictureButton;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QueryObject;

// The contacts section: the address book in the main window's second panel, with its search as
// the user types, its grid, its entry (ContactEntry) and the printout of the shown contacts.
class ContactsSection : public QObject {
    Q_OBJECT

public:
    ContactsSection(const SectionContext& context, QueryObject& query, QWidget* panel);

    // Lists every contact, by surname in Czech alphabetical order.
    void listAllContacts();
    // Lists every contact again, with the saved one as the current row.
    void showSavedContact(qint64 id);
    void showCount();
    // Lists the contacts whose chosen column begins with the search text.
    void search();
    // Choosing a column moves the focus to the search text.
    void focusSearchText();
    // Opens the print preview of the shown contacts; does nothing while none is shown.
    void printContacts();

signals:
    // The text of the contacts' status panel.
    void statusChanged(const QString& text);
    // The print preview lost the focus: it may come back to the main window.
    void previewLeft();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildSearchGroup();
    QString searchedColumn() const;

    const SectionContext m_context;
    QueryObject& m_query;

    QGroupBox* m_contactsGroup;
    QGroupBox* m_searchGroup;
    QRadioButton* m_surnameChoice;
    QRadioButton* m_firstNameChoice;
    QRadioButton* m_addressChoice;
    QRadioButton* m_emailChoice;
    QRadioButton* m_mobileChoice;
    QRadioButton* m_phoneChoice;
    QLabel* m_searchLabel;
    QLineEdit* m_searchEdit;
    PictureButton* m_printPicture;
    DataGrid* m_grid;
    ContactEntry* m_entry;
};
