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
    void ListAllContacts();
    // Lists every contact again, with the saved one as the current row.
    void showSavedContact(qint64 id);
    void DataKonDataChange();
    // Lists the contacts whose chosen column begins with the search text.
    void EditHledatChange();
    // Choosing a column moves the focus to the search text.
    void RadPrijClick();
    // Opens the print preview of the shown contacts; does nothing while none is shown.
    void ImgTiskClick();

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

    QGroupBox* LMDGroupBox2;
    QGroupBox* GroupKonHled;
    QRadioButton* RadPrij;
    QRadioButton* RadJmen;
    QRadioButton* RadAdres;
    QRadioButton* RadMail;
    QRadioButton* RadMob;
    QRadioButton* RadTel;
    QLabel* Label7;
    QLineEdit* EditHledat;
    PictureButton* ImgTisk;
    DataGrid* GridKon;
    ContactEntry* m_entry;
};
