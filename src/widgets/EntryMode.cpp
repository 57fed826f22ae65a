/*
 * Keeps the save button's text, the two pictures' visibility and the remembered row in step:
 * edit() and add() each set the row, then let show() switch the widgets.
 */
#include "widgets/EntryMode.h"

#include "widgets/PictureButton.h"

#include <QPushButton>

EntryMode::EntryMode(PictureButton* addPicture, PictureButton* savePicture, QPushButton* saveButton)
    : m_addPicture(addPicture)
    , m_savePicture(savePicture)
    , m_saveButton(saveButton)
{
}

void EntryMode::edit(LoadedRow row)
{
    m_edited = std::move(row);
    show(true);
}

void EntryMode::add()
{
    m_edited.reset();
    show(false);
}

void EntryMode::show(bool editing)
{
    m_saveButton->setText(editing ? tr("Upravit") : tr("Přidat"));
    m_addPicture->setVisible(!editing);
    m_savePicture->setVisible(editing);
}
