#pragma once

#include "ledger/RowAsLoaded.h"

#include <QCoreApplication>
#include <optional>

class PictureButton;
class QPushButton;

// The two modes of an entry under a grid: adding a new row ("Přidat", its add picture shown), or
// saving the changes of a row loaded from the grid ("Upravit", its save picture shown in the same
// place), with that row as it was loaded.
class EntryMode {
    Q_DECLARE_TR_FUNCTIONS(EntryMode)

public:
    EntryMode(PictureButton* addPicture, PictureButton* savePicture, QPushButton* saveButton);

    // Edits a loaded row.
    void edit(LoadedRow row);
    // Back to adding.
    void add();

    bool isEditing() const { return m_edited.has_value(); }
    // The row being edited, as it was loaded; none while adding.
    const std::optional<LoadedRow>& editedRow() const { return m_edited; }

private:
    void show(bool editing);

    PictureButton* m_addPicture;
    PictureButton* m_savePicture;
    QPushButton* m_saveButton;
    std::optional<LoadedRow> m_edited;
};
