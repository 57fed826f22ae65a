#pragma once

#include "ledger/RecordScope.h"
#include "widgets/EntryMode.h"
#include "widgets/SectionContext.h"

#include <QObject>
#include <optional>

class DataGrid;
class PictureButton;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QueryObject;

// The entry under the records grid, which adds a purchase or sale or saves the changes of a row
// loaded from the grid, and the edit and remove pictures above the grid. It works within the scope
// it is handed and reports what it stored; it lists nothing itself.
class RecordEntry : public QObject {
    Q_OBJECT

public:
    // The entry stands in the records group, under its grid.
    RecordEntry(const SectionContext& context, QueryObject& query, DataGrid& grid,
                QGroupBox* recordsGroup, QObject* parent);

    // The kind, side and year that the records grid shows: a record is saved to the kind and side,
    // and removed from the kind.
    void setScope(const RecordScope& scope);

    // Shows the entry and the row pictures, which stay hidden until a kind is shown.
    void showControls();

    // Empties the entry: today's date, empty fields, new-record mode. Escape does it during an
    // edit.
    void clearRecordEntry();

    // The total follows pieces and price on every change.
    void updateTotal();
    // Saves the entry: a new record, or the changes of the row being edited.
    void saveRecord();
    // Loads the grid's current row for editing.
    void editCurrentRecord();
    // Removes the grid's current row after a confirmation.
    void removeCurrentRecord();
    // Unlocks the date of a new record until the focus moves to another control.
    void unlockDate();
    void lockDate();

    bool isEditing() const;

signals:
    // A record was added or changed; it is filed under this year, which the year list now holds.
    void saved(const QString& year);
    // A record was removed from the listing's kind.
    void removed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildEntryGroup(QGroupBox* recordsGroup);
    void buildRowPictures(QGroupBox* recordsGroup);
    void connectHandlers();
    QList<QLineEdit*> entryFields() const;

    const SectionContext m_context;
    QueryObject& m_query;
    RecordScope m_scope;
    DataGrid& m_grid;

    QGroupBox* m_entryGroup;
    QLineEdit* m_dateEdit;
    PictureButton* m_datePicture;
    QLineEdit* m_piecesEdit;
    QLineEdit* m_priceEdit;
    QLineEdit* m_totalEdit;
    QLineEdit* m_identificationEdit;
    QLineEdit* m_noteEdit;
    PictureButton* m_addPicture;
    PictureButton* m_savePicture;
    QPushButton* m_saveButton;
    PictureButton* m_editPicture;
    PictureButton* m_removePicture;
    std::optional<EntryMode> m_mode;
};
