/*
 * Runs the entry of a record under the grid, where the same fields serve to add a record and to
 * edit one; m_mode holds which of the two is under way and the row edited. clearRecordEntry() goes
 * back to adding with today's date, editCurrentRecord() loads the grid's row and starts an edit,
 * and saveRecord() checks the fields and passes them to the ledger. Saving and removing work in
 * the scope given by setScope(), so it has to be set before them. Both end in a signal that lets
 * the owner bring its listing up to date.
 */
#include "records/RecordEntry.h"

#include "core/Clock.h"
#include "core/DateText.h"
#include "core/Dialogs.h"
#include "core/FieldLimits.h"
#include "core/KindName.h"
#include "core/RecordTotal.h"
#include "ledger/Ledger.h"
#include "ledger/QueryObject.h"
#include "ledger/RecordQueries.h"
#include "widgets/Controls.h"
#include "widgets/DataGrid.h"
#include "widgets/GroupBox.h"
#include "widgets/Messages.h"
#include "widgets/ObjectNames.h"
#include "widgets/PictureButton.h"
#include "widgets/RowChoice.h"
#include "widgets/SideName.h"

#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

RecordEntry::RecordEntry(const SectionContext& context, QueryObject& query, DataGrid& grid,
                         QGroupBox* recordsGroup, QObject* parent)
    : QObject(parent)
    , m_context(context)
    , m_query(query)
    , m_grid(grid)
{
    setObjectName(ObjectNames::RecordEntry);
    // The row pictures come first because the tab chain set in buildEntryGroup() begins with them;
    // the handlers come last because they connect controls from both.
    buildRowPictures(recordsGroup);
    buildEntryGroup(recordsGroup);
    connectHandlers();
}

void RecordEntry::buildEntryGroup(QGroupBox* recordsGroup)
{
    m_entryGroup = addGroupBox(recordsGroup, ObjectNames::GroupPridat, tr(" Přidat záznam "),
                               QRect(8, 288, 529, 57));
    // Hidden, like the row pictures, until showControls() is called.
    m_entryGroup->hide();

    const QList<QLabel*> captions{addLabel(m_entryGroup, tr("Datum"), 24, 16),
                                  addLabel(m_entryGroup, tr("Ks"), 85, 16),
                                  addLabel(m_entryGroup, tr("Cena/Ks"), 130, 16),
                                  addLabel(m_entryGroup, tr("Cena celkem"), 196, 16),
                                  addLabel(m_entryGroup, tr("Identifikace"), 269, 16),
                                  addLabel(m_entryGroup, tr("Poznámka"), 357, 16)};
    m_dateEdit = addEdit(m_entryGroup, ObjectNames::EditDatum, 24, 30, 57, FieldLimits::Text);
    // The date is locked against a chance change; unlockDate() opens it for a new record and
    // lockDate() closes it again.
    m_dateEdit->setReadOnly(true);
    setCream(m_dateEdit);
    // The narrow face of the same font: the longest date (28.12.2026) fits the narrow field.
    QFont narrow = m_dateEdit->font();
    narrow.setFamily(QStringLiteral("Liberation Sans Narrow"));
    m_dateEdit->setFont(narrow);
    m_piecesEdit = addEdit(m_entryGroup, ObjectNames::EditKs, 85, 30, 41, FieldLimits::Text);
    m_priceEdit = addEdit(m_entryGroup, ObjectNames::EditCena, 130, 30, 62, FieldLimits::Text);
    m_totalEdit = addEdit(m_entryGroup, ObjectNames::EditCelkem, 196, 30, 69, FieldLimits::Text);
    // The total is not typed: updateTotal() writes it from the pieces and the price.
    m_totalEdit->setReadOnly(true);
    setReadOnlyLook(m_totalEdit);
    m_identificationEdit =
        addEdit(m_entryGroup, ObjectNames::EditKrouzek, 269, 30, 84, FieldLimits::Text);
    m_noteEdit = addEdit(m_entryGroup, ObjectNames::EditPoz, 357, 30, 84, FieldLimits::Long);
    captionFields(captions, entryFields());

    m_datePicture = addPictureButton(m_entryGroup, ObjectNames::ImgDat, PictureButton::Icon::Edit,
                                     QRect(6, 33, 16, 16), tr("Umožní změnit datum"));
    const QRect savePlace(471, 30, 51, 21);
    const QString hint = tr("Přidá záznam");
    std::tie(m_addPicture, m_saveButton) =
        addTextCommand(m_entryGroup, ObjectNames::ImgPridat, ObjectNames::ButPridat, tr("Přidat"),
                       savePlace, hint);
    m_savePicture =
        addPictureButton(m_entryGroup, ObjectNames::ImgPridatUp, tr("Upravit"), savePlace);
    // The mode is made here because it needs the three controls that share the save place.
    // isEditing(), clearRecordEntry() and saveRecord() use it without a test, so it must exist
    // before any handler is connected.
    m_mode.emplace(m_addPicture, m_savePicture, m_saveButton);
    m_mode->add();

    // Tab walks the row pictures, the grid, then the entry from the date to its button.
    setTabChain({m_removePicture, m_editPicture, &m_grid, m_datePicture, m_dateEdit, m_piecesEdit,
                 m_priceEdit, m_totalEdit, m_identificationEdit, m_noteEdit, m_addPicture,
                 m_savePicture});
}

void RecordEntry::buildRowPictures(QGroupBox* recordsGroup)
{
    m_removePicture =
        addPictureButton(recordsGroup, ObjectNames::ImgSmaz, PictureButton::Icon::Cross,
                         QRect(14, 86, 16, 16), tr("Odstranit záznam"));
    m_removePicture->hide();
    m_editPicture = addPictureButton(recordsGroup, ObjectNames::ImgUpra, PictureButton::Icon::Edit,
                                     QRect(36, 86, 16, 16), tr("Upravit záznam"));
    m_editPicture->hide();
}

void RecordEntry::clearRecordEntry()
{
    m_dateEdit->setText(m_context.clock.todayText());
    // Clearing the pieces and the price runs updateTotal() through textChanged. The total comes
    // after them in this list, so it ends up empty whatever that call wrote.
    for (QLineEdit* field :
         {m_piecesEdit, m_priceEdit, m_totalEdit, m_identificationEdit, m_noteEdit})
        field->clear();
    // Leaves any edit, so the next save adds a record and does not change the row edited before.
    m_mode->add();
}

void RecordEntry::setScope(const RecordScope& scope)
{
    // Takes effect at the next save or removal; the fields and an edit under way are left as they
    // are.
    m_scope = scope;
}

void RecordEntry::showControls()
{
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_editPicture, m_removePicture, m_entryGroup})
        control->show();
}

bool RecordEntry::isEditing() const
{
    return m_mode->isEditing();
}

void RecordEntry::connectHandlers()
{
    // textChanged also comes when code sets the text, so the total is worked out again when a row
    // is loaded or the entry is cleared, not just on typing.
    connect(m_piecesEdit, &QLineEdit::textChanged, this, [this] { updateTotal(); });
    connect(m_priceEdit, &QLineEdit::textChanged, this, [this] { updateTotal(); });
    const auto save = m_context.handler(this, &RecordEntry::saveRecord);
    onCommand({m_addPicture, m_saveButton}, this, save);
    connect(m_savePicture, &PictureButton::clicked, this, save);
    connect(m_editPicture, &PictureButton::clicked, this,
            m_context.handler(this, &RecordEntry::editCurrentRecord));
    connect(m_removePicture, &PictureButton::clicked, this,
            m_context.handler(this, &RecordEntry::removeCurrentRecord));
    connect(m_datePicture, &PictureButton::clicked, this,
            m_context.handler(this, &RecordEntry::unlockDate));
    connect(&m_grid, &DataGrid::deleteRequested, this,
            m_context.handler(this, &RecordEntry::removeCurrentRecord));
    // The keyboard reaches the row as the pictures do: Enter edits it, and the pictures reached
    // by Tab from the grid act on its current row.
    m_grid.setRowCommands({m_removePicture, m_editPicture});
    connect(&m_grid, &DataGrid::editRequested, this, m_context.handler([this] {
        editCurrentRecord();
        // editCurrentRecord() may return without a row, and then the focus stays in the grid
        // unless an edit was already under way.
        if (isEditing())
            m_piecesEdit->setFocus();
    }));
    // Enter in a field saves, as the button does; Escape ends an edit.
    for (QLineEdit* field : entryFields()) {
        connect(field, &QLineEdit::returnPressed, this, save);
        field->installEventFilter(this);
    }
    // The grid is watched as well as the fields, so Escape ends an edit from either place.
    m_grid.installEventFilter(this);
}

QList<QLineEdit*> RecordEntry::entryFields() const
{
    return {m_dateEdit, m_piecesEdit, m_priceEdit, m_totalEdit, m_identificationEdit, m_noteEdit};
}

bool RecordEntry::eventFilter(QObject* watched, QEvent* event)
{
    // The date locks again when the focus moves to another control, not while a message box
    // or a popup has it for a moment.
    if (watched == m_dateEdit && event->type() == QEvent::FocusOut) {
        // A message box takes the focus by activating another window and a menu by opening a
        // popup; with those two reasons the date stays open, and the user can go on typing in it
        // afterwards.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            lockDate();
    }
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && isEditing()) {
        // Escape ends the edit and is used up here, so it does not go on to the watched control.
        // With no edit under way it passes through as usual.
        clearRecordEntry();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void RecordEntry::updateTotal()
{
    m_totalEdit->setText(RecordTotal::totalText(m_piecesEdit->text(), m_priceEdit->text()));
}

// Checks the entry step by step and writes only when all of it holds: pieces and price filled in,
// a real date, both numbers, then a total. A check that fails leaves the fields as typed, so the
// user can correct them.
void RecordEntry::saveRecord()
{
    const RecordFields fields{m_dateEdit->text().trimmed(), m_piecesEdit->text(),
                              m_priceEdit->text(),          m_totalEdit->text(),
                              m_identificationEdit->text(), m_noteEdit->text()};
    const QString& date = fields.date;
    const QString& pieces = fields.pieces;
    const QString& price = fields.price;
    if (pieces.isEmpty() || price.isEmpty()) {
        m_context.dialogs.inform(Messages::fillEverything());
        return;
    }
    if (!parseDateText(date)) {
        // Two messages, for two mistakes: 31.2.2006 is written as a date but names a day that
        // February lacks, while a text without the form of a date is answered with the form to
        // use.
        m_context.dialogs.inform(
            hasDateForm(date) ? tr("Datum %1 v kalendáři není: takový den "
                                   "měsíc nemá.")
                                    .arg(date.trimmed())
                              : tr("Zadejte datum ve tvaru den.měsíc.rok se čtyřmístným rokem, "
                                   "například 5.3.2006."));
        return;
    }
    // The results are not used: these calls can stop the save only by throwing, which skips the
    // ledger and everything after it.
    RecordTotal::requireNumber(pieces);
    RecordTotal::requireNumber(price);
    if (fields.total.isEmpty()) {
        m_context.dialogs.inform(Messages::fillEverything());
        return;
    }

    // The edited row tells the ledger which record to change; without one the fields are added as
    // a new record.
    m_context.ledger.saveRecord(m_scope, fields, m_mode->editedRow());
    // The listing is read again: the written row joins it.
    m_query.close();
    m_grid.setFocus();
    emit saved(fields.year());
}

void RecordEntry::editCurrentRecord()
{
    const auto row = chosenRow(m_grid, RecordQueries::Id, m_context.dialogs);
    if (!row)
        return;
    m_dateEdit->setText(row->texts[RecordQueries::Datum]);
    m_piecesEdit->setText(row->texts[RecordQueries::Ks]);
    m_priceEdit->setText(row->texts[RecordQueries::CenaKs]);
    // Must come after the pieces and the price: setting those runs updateTotal(), which would
    // overwrite the stored total. In this order the entry shows the total as it was saved, until
    // the user changes one of the two.
    m_totalEdit->setText(row->texts[RecordQueries::CenaCelkem]);
    m_identificationEdit->setText(row->texts[RecordQueries::Identifikace]);
    m_noteEdit->setText(row->texts[RecordQueries::Poznamka]);
    // The row is handed over last, once all the fields hold its values; from here saveRecord()
    // changes this row.
    m_mode->edit(*row);
}

void RecordEntry::removeCurrentRecord()
{
    // Gives back the removed row, or nothing when no row was removed; in that case an edit under
    // way and the listing are left alone.
    const auto removed =
        removeChosenRow(m_grid, RecordQueries::Id, m_context.dialogs, [this](const LoadedRow& row) {
            m_context.ledger.removeRow(Ledger::Area::Records, m_scope.table, row,
                                       tr("Obnoven záznam: %1, %2, %3")
                                           .arg(KindName::capitals(m_scope.table),
                                                sideName(m_scope.side),
                                                row.texts[RecordQueries::Datum]));
        });
    if (!removed)
        return;
    // An edit of the removed row has nothing left to save.
    if (isEditing() && m_mode->editedRow()->id == removed->id)
        clearRecordEntry();
    // The local variable removed hides the signal of the same name, so the signal has to be
    // reached through this.
    emit this->removed();
}

void RecordEntry::unlockDate()
{
    // A stored record keeps its date: during an edit the field stays locked and the user is told
    // why.
    if (isEditing()) {
        m_context.dialogs.inform(tr("Datum lze měnit pouze u nového záznamu."));
        return;
    }
    m_dateEdit->setReadOnly(false);
    m_dateEdit->selectAll();
    // The date needs the focus once it is open, because leaving the field is what locks it again
    // in eventFilter(). The text is selected, so typing replaces the whole date.
    m_dateEdit->setFocus();
}

void RecordEntry::lockDate()
{
    // Only the typing is blocked; a date entered before stays in the field and is checked in
    // saveRecord().
    m_dateEdit->setReadOnly(true);
}
