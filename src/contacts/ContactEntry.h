#pragma once

#include "widgets/EntryMode.h"
#include "widgets/SectionContext.h"

#include <QList>
#include <QObject>
#include <optional>

class DataGrid;
class PictureButton;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QueryObject;

// The entry under the contacts grid, which adds a contact or saves the changes of one loaded
// from the grid, and the edit and remove pictures above the grid. Every field but the surname
// that is left empty is stored as "---". It reports what it stored; it lists nothing itself.
class ContactEntry : public QObject {
    Q_OBJECT

public:
    // The entry stands in the contacts group, under its grid.
    ContactEntry(const SectionContext& context, QueryObject& query, DataGrid& grid,
                 QGroupBox* contactsGroup, QObject* parent);

    // Saves the entry: a new contact, or the changes of the contact being edited.
    void saveContact();
    // Loads the grid's current contact for editing.
    void editCurrentContact();
    // Removes the grid's current contact after a confirmation.
    void removeCurrentContact();
    // Empties the entry and returns it to add mode. Escape does it during an edit.
    void clearContactEntry();

    bool isEditing() const;

signals:
    // A contact was added or changed; id is its key.
    void saved(qint64 id);
    // A contact was removed.
    void removed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildEntryGroup(QGroupBox* contactsGroup);
    void connectHandlers();
    QList<QLineEdit*> entryFields() const;

    const SectionContext m_context;
    QueryObject& m_query;
    DataGrid& m_grid;

    PictureButton* m_removePicture;
    PictureButton* m_editPicture;
    QGroupBox* m_entryGroup;
    QLineEdit* m_surnameEdit;
    QLineEdit* m_firstNameEdit;
    QLineEdit* m_addressEdit;
    QLineEdit* m_emailEdit;
    QLineEdit* m_mobileEdit;
    QLineEdit* m_phoneEdit;
    PictureButton* m_addPicture;
    PictureButton* m_savePicture;
    QPushButton* m_saveButton;
    std::optional<EntryMode> m_mode;
};
