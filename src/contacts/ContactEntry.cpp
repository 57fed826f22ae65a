/*
 * Runs the entry row of the contacts, which serves both to add a contact and to edit the one
 * chosen in the grid. m_mode holds which of the two is on: editCurrentContact fills the fields and
 * hands it the row, saveContact passes its edited row to the ledger, and clearContactEntry empties
 * the fields and goes back to adding. The pictures, the button and the keys of the fields and the
 * grid all lead to these methods or to removeCurrentContact. Listeners learn of a write through
 * saved and removed.
 */
#include "contacts/ContactEntry.h"

#include "core/Dialogs.h"
#include "core/FieldLimits.h"
#include "ledger/ContactQueries.h"
#include "ledger/Ledger.h"
#include "ledger/QueryObject.h"
#include "widgets/Controls.h"
#include "widgets/DataGrid.h"
#include "widgets/GroupBox.h"
#include "widgets/ObjectNames.h"
#include "widgets/PictureButton.h"
#include "widgets/RowChoice.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// An empty field is stored as "---", and a field that already holds "---" is stored as it stands,
// so saving an edited contact again keeps the mark.
const QString kNothing = QStringLiteral("---");

// What is stored for an optional field: its text, or "---" for the empty text.
QString storedText(const QLineEdit* field)
{
    return field->text().isEmpty() ? kNothing : field->text();
}
} // namespace

// The query and the grid are kept as references and must outlive this object. The handlers are
// connected last, since they need the widgets that buildEntryGroup creates.
ContactEntry::ContactEntry(const SectionContext& context, QueryObject& query, DataGrid& grid,
                           QGroupBox* contactsGroup, QObject* parent)
    : QObject(parent)
    , m_context(context)
    , m_query(query)
    , m_grid(grid)
{
    setObjectName(ObjectNames::ContactEntry);
    m_removePicture =
        addPictureButton(contactsGroup, ObjectNames::ImgKonSmaz, PictureButton::Icon::Cross,
                         QRect(14, 86, 16, 16), tr("Odstranit záznam"));
    m_editPicture =
        addPictureButton(contactsGroup, ObjectNames::ImgKonUp, PictureButton::Icon::Edit,
                         QRect(36, 86, 16, 16), tr("Upravit záznam"));
    buildEntryGroup(contactsGroup);
    connectHandlers();
}

void ContactEntry::buildEntryGroup(QGroupBox* contactsGroup)
{
    m_entryGroup = addGroupBox(contactsGroup, ObjectNames::LMDGroupBox5, tr(" Přidat záznam "),
                               QRect(8, 288, 809, 57));
    const char* labels[] = {ObjectNames::Label1, ObjectNames::Label2, ObjectNames::Label3,
                            ObjectNames::Label4, ObjectNames::Label5, ObjectNames::Label6};
    const QString captions[] = {tr("Příjmení"), tr("Jméno"), tr("Adresa"),
                                tr("E-mail"),   tr("Mobil"), tr("Telefon")};
    // Labels, captions and left edges are read by one index. The edges repeat those of the fields
    // below, so that each caption stands over its field: moving a field means changing both
    // numbers.
    const int lefts[] = {8, 133, 258, 433, 537, 641};
    QList<QLabel*> captionLabels;
    for (int i = 0; i < 6; ++i) {
        captionLabels.append(addLabel(m_entryGroup, captions[i], lefts[i], 16));
        captionLabels.back()->setObjectName(QLatin1String(labels[i]));
    }
    m_surnameEdit = addEdit(m_entryGroup, ObjectNames::EditPrij, 8, 30, 120, FieldLimits::Text);
    setCream(m_surnameEdit);
    m_firstNameEdit = addEdit(m_entryGroup, ObjectNames::EditJmen, 133, 30, 120, FieldLimits::Text);
    m_addressEdit = addEdit(m_entryGroup, ObjectNames::EditAdres, 258, 30, 170, FieldLimits::Long);
    m_emailEdit = addEdit(m_entryGroup, ObjectNames::EditMail, 433, 30, 100, FieldLimits::Text);
    m_mobileEdit = addEdit(m_entryGroup, ObjectNames::EditMob, 537, 30, 100, FieldLimits::Text);
    m_phoneEdit = addEdit(m_entryGroup, ObjectNames::EditTel, 641, 30, 100, FieldLimits::Text);
    // Needs all six fields to exist, as entryFields reads their pointers. Captions and fields run
    // in the same order, from the surname to the phone.
    captionFields(captionLabels, entryFields());

    // The add command and the picture that saves an edit share this rectangle. It ends at 751 + 51
    // = 802, inside the group's width of 809.
    const QRect savePlace(751, 30, 51, 21);
    std::tie(m_addPicture, m_saveButton) =
        addTextCommand(m_entryGroup, ObjectNames::ImgKonPrid, ObjectNames::ButKonPrid, tr("Přidat"),
                       savePlace, tr("Přidá záznam"));
    m_savePicture = addPictureButton(m_entryGroup, ObjectNames::ImgKup, tr("Upravit"), savePlace);
    // The mode can be built only now that its three widgets exist. isEditing dereferences it, so
    // nothing may ask for the mode before this point.
    m_mode.emplace(m_addPicture, m_savePicture, m_saveButton);
    m_mode->add();
    // Tab walks the row pictures, the grid, then the entry from the surname to its button.
    setTabChain({m_removePicture, m_editPicture, &m_grid, m_surnameEdit, m_firstNameEdit,
                 m_addressEdit, m_emailEdit, m_mobileEdit, m_phoneEdit, m_addPicture,
                 m_savePicture});
}

void ContactEntry::connectHandlers()
{
    // One handler serves the pictures, the button and Enter, because saveContact learns from
    // m_mode whether it adds or edits.
    const auto save = m_context.handler(this, &ContactEntry::saveContact);
    onCommand({m_addPicture, m_saveButton}, this, save);
    connect(m_savePicture, &PictureButton::clicked, this, save);
    connect(m_editPicture, &PictureButton::clicked, this,
            m_context.handler(this, &ContactEntry::editCurrentContact));
    const auto remove = m_context.handler(this, &ContactEntry::removeCurrentContact);
    connect(m_removePicture, &PictureButton::clicked, this, remove);
    connect(&m_grid, &DataGrid::deleteRequested, this, remove);
    // The keyboard reaches the row as the pictures do: Enter edits it, and the pictures reached
    // by Tab from the grid act on its current row.
    m_grid.setRowCommands({m_removePicture, m_editPicture});
    // editCurrentContact returns early when it gets no row, so the mode is tested afterwards: with
    // no edit on, the focus stays where it was.
    connect(&m_grid, &DataGrid::editRequested, this, m_context.handler([this] {
        editCurrentContact();
        if (isEditing())
            m_surnameEdit->setFocus();
    }));
    // Enter in a field saves, as the button does; Escape ends an edit.
    for (QLineEdit* field : entryFields()) {
        connect(field, &QLineEdit::returnPressed, this, save);
        field->installEventFilter(this);
    }
    // The grid is filtered too, so that Escape ends an edit from there as well as from the fields.
    m_grid.installEventFilter(this);
}

QList<QLineEdit*> ContactEntry::entryFields() const
{
    return {m_surnameEdit, m_firstNameEdit, m_addressEdit, m_emailEdit, m_mobileEdit, m_phoneEdit};
}

// Escape is swallowed only while an edit is on; otherwise it goes on to the field or the grid as
// usual.
bool ContactEntry::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && isEditing()) {
        clearContactEntry();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

bool ContactEntry::isEditing() const
{
    return m_mode->isEditing();
}

// Returning to add mode matters as much as emptying the fields: it ends the edit, so the next save
// adds a contact.
void ContactEntry::clearContactEntry()
{
    for (QLineEdit* field : entryFields())
        field->clear();
    m_mode->add();
}

// The surname alone is required. If the ledger throws, the lines after it are skipped, so the
// typed texts and the mode stay for another try.
void ContactEntry::saveContact()
{
    if (m_surnameEdit->text().isEmpty()) {
        m_context.dialogs.inform(tr("Zadejte příjmení!"));
        return;
    }
    // The order here is not the one on the screen: phone, mobile and e-mail come last, where the
    // fields run e-mail, mobile, phone. All are texts, so a swap would compile and fill the wrong
    // columns. The edited row must be read before clearContactEntry resets the mode.
    const qint64 savedId = m_context.ledger.saveContact(
        {m_surnameEdit->text(), storedText(m_firstNameEdit), storedText(m_addressEdit),
         storedText(m_phoneEdit), storedText(m_mobileEdit), storedText(m_emailEdit)},
        m_mode->editedRow());
    // The listing is read again: the written contact joins it.
    m_query.close();
    clearContactEntry();
    m_grid.setFocus();
    // Sent last, with the old listing closed and the entry back to adding, so a listener can list
    // again and look for the contact by its id.
    emit saved(savedId);
}

void ContactEntry::editCurrentContact()
{
    const auto row = chosenRow(m_grid, ContactQueries::Id, m_context.dialogs);
    if (!row)
        return;
    m_surnameEdit->setText(row->texts[ContactQueries::Prijmeni]);
    m_firstNameEdit->setText(row->texts[ContactQueries::Jmeno]);
    m_addressEdit->setText(row->texts[ContactQueries::Adresa]);
    m_emailEdit->setText(row->texts[ContactQueries::Email]);
    m_mobileEdit->setText(row->texts[ContactQueries::Mobil]);
    m_phoneEdit->setText(row->texts[ContactQueries::Telefon]);
    // The row given here comes back as editedRow in saveContact, which ties the save to this
    // contact.
    m_mode->edit(*row);
}

void ContactEntry::removeCurrentContact()
{
    if (!removeChosenRow(
            m_grid, ContactQueries::Id, m_context.dialogs, [this](const LoadedRow& row) {
                // The text is worded for the moment the contact is brought back. trimmed() drops
                // the space left over when the first name is empty.
                m_context.ledger.removeRow(
                    Ledger::Area::Contacts, {}, row,
                    tr("Obnoven kontakt: %1 %2")
                        .arg(row.texts[ContactQueries::Prijmeni], row.texts[ContactQueries::Jmeno])
                        .trimmed());
            }))
        return;
    emit removed();
    // Ends an edit that may be of the contact just removed; saving it afterwards would refer to a
    // row that is gone. When nothing was removed, the early return leaves the entry as it was.
    clearContactEntry();
}
