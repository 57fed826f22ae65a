#include "contacts/ContactEntry.h"

#include "core/AppError.h"
#include "core/Dialogs.h"
#include "core/FieldLimits.h"
#include "core/Messages.h"
#include "data/ContactQueries.h"
#include "data/LedgerSafety.h"
#include "data/QueryObject.h"
#include "data/RowAsLoaded.h"
#include "widgets/Controls.h"
#include "widgets/DataGrid.h"
#include "widgets/GroupBox.h"
#include "widgets/PictureButton.h"
#include "widgets/RowChoice.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
const QString kNothing = QStringLiteral("---");

// What is stored for an optional field: its text, or "---" for the empty text.
QString storedText(const QLineEdit* field)
{
    return field->text().isEmpty() ? kNothing : field->text();
}
} // namespace

ContactEntry::ContactEntry(const SectionContext& context, QueryObject& query, DataGrid& grid,
                           QGroupBox* contactsGroup, QObject* parent)
    : QObject(parent)
    , m_context(context)
    , m_query(query)
    , m_grid(grid)
{
    setObjectName(QStringLiteral("ContactEntry"));
    ImgKonSmaz = addPictureButton(contactsGroup, "ImgKonSmaz", PictureButton::Icon::Cross,
                                  QRect(14, 86, 16, 16), QStringLiteral("Odstranit záznam"));
    ImgKonUp = addPictureButton(contactsGroup, "ImgKonUp", PictureButton::Icon::Edit,
                                QRect(36, 86, 16, 16), QStringLiteral("Upravit záznam"));
    buildEntryGroup(contactsGroup);
    EditKonUp = new QLineEdit(contactsGroup);
    EditKonUp->setObjectName(QStringLiteral("EditKonUp"));
    EditKonUp->hide();
    EditKonID = new QLineEdit(contactsGroup);
    EditKonID->setObjectName(QStringLiteral("EditKonID"));
    EditKonID->hide();
    connectHandlers();
}

void ContactEntry::buildEntryGroup(QGroupBox* contactsGroup)
{
    LMDGroupBox5 = addGroupBox(contactsGroup, "LMDGroupBox5", QStringLiteral(" Přidat záznam "),
                               QRect(8, 288, 809, 57));
    const char* labels[] = {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6"};
    const QString captions[] = {QStringLiteral("Příjmení"), QStringLiteral("Jméno"),
                                QStringLiteral("Adresa"),   QStringLiteral("E-mail"),
                                QStringLiteral("Mobil"),    QStringLiteral("Telefon")};
    const int lefts[] = {8, 133, 258, 433, 537, 641};
    for (int i = 0; i < 6; ++i)
        addLabel(LMDGroupBox5, captions[i], lefts[i], 16)->setObjectName(QLatin1String(labels[i]));
    EditPrij = addEdit(LMDGroupBox5, "EditPrij", 8, 30, 120, FieldLimits::Text);
    setCream(EditPrij);
    EditJmen = addEdit(LMDGroupBox5, "EditJmen", 133, 30, 120, FieldLimits::Text);
    EditAdres = addEdit(LMDGroupBox5, "EditAdres", 258, 30, 170, FieldLimits::Long);
    EditMail = addEdit(LMDGroupBox5, "EditMail", 433, 30, 100, FieldLimits::Text);
    EditMob = addEdit(LMDGroupBox5, "EditMob", 537, 30, 100, FieldLimits::Text);
    EditTel = addEdit(LMDGroupBox5, "EditTel", 641, 30, 100, FieldLimits::Text);

    const QRect savePlace(751, 30, 51, 21);
    std::tie(ImgKonPrid, ButKonPrid) =
        addTextCommand(LMDGroupBox5, "ImgKonPrid", "ButKonPrid", QStringLiteral("Přidat"),
                       savePlace, QStringLiteral("Přidá záznam"));
    ImgKup = addPictureButton(LMDGroupBox5, "ImgKup", QStringLiteral("Upravit"), savePlace);
    ImgKup->hide();
    // Tab walks the row pictures, the grid, then the entry from the surname to its button.
    setTabChain({ImgKonSmaz, ImgKonUp, &m_grid, EditPrij, EditJmen, EditAdres, EditMail, EditMob,
                 EditTel, ImgKonPrid, ImgKup});
}

void ContactEntry::connectHandlers()
{
    const auto save = m_context.handler(this, &ContactEntry::ButKonPridClick);
    onCommand({ImgKonPrid, ButKonPrid}, this, save);
    connect(ImgKup, &PictureButton::clicked, this, save);
    connect(ImgKonUp, &PictureButton::clicked, this,
            m_context.handler(this, &ContactEntry::ImgKonUpClick));
    const auto remove = m_context.handler(this, &ContactEntry::ImgKonSmazClick);
    connect(ImgKonSmaz, &PictureButton::clicked, this, remove);
    connect(&m_grid, &DataGrid::deleteRequested, this, remove);
    // The keyboard reaches the row as the pictures do: Enter edits it, and the pictures reached
    // by Tab from the grid act on its current row.
    m_grid.setRowCommands({ImgKonSmaz, ImgKonUp});
    connect(&m_grid, &DataGrid::editRequested, this, m_context.handler([this] {
        ImgKonUpClick();
        if (isEditing())
            EditPrij->setFocus();
    }));
    // Enter in a field saves, as the button does; Escape ends an edit.
    for (QLineEdit* field : entryFields()) {
        connect(field, &QLineEdit::returnPressed, this, save);
        field->installEventFilter(this);
    }
    m_grid.installEventFilter(this);
}

QList<QLineEdit*> ContactEntry::entryFields() const
{
    return {EditPrij, EditJmen, EditAdres, EditMail, EditMob, EditTel};
}

bool ContactEntry::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && isEditing()) {
        ClearContactEntry();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

bool ContactEntry::isEditing() const
{
    return EditKonUp->text() == QLatin1String("1");
}

void ContactEntry::ClearContactEntry()
{
    for (QLineEdit* field : entryFields())
        field->clear();
    EditKonID->clear();
    EditKonUp->clear();
    ButKonPrid->setText(QStringLiteral("Přidat"));
    ImgKonPrid->show();
    ImgKup->hide();
}

void ContactEntry::ButKonPridClick()
{
    if (EditPrij->text().isEmpty()) {
        m_context.dialogs.inform(QStringLiteral("Zadejte příjmení!"));
        return;
    }
    SqlParams values{EditPrij->text(),    storedText(EditJmen), storedText(EditAdres),
                     storedText(EditTel), storedText(EditMob),  storedText(EditMail)};
    if (isEditing()) {
        const SqlParams found = m_editedRow.params();
        values.insert(values.end(), found.begin(), found.end());
        if (m_query.execStatement(ContactQueries::update, values) == 0)
            RowAsLoaded::failUnchanged(m_context.database, ContactQueries::table, m_editedRow.id,
                                       Messages::EditedRowIsGone);
    } else {
        m_query.execStatement(ContactQueries::insert, values);
    }
    const qint64 savedId =
        isEditing()
            ? m_editedRow.id
            : m_context.database.integers(QStringLiteral("SELECT last_insert_rowid()")).at(0);
    ClearContactEntry();
    m_grid.setFocus();
    emit saved(savedId);
}

void ContactEntry::ImgKonUpClick()
{
    const auto row = chosenRow(m_grid, ContactQueries::Id, m_context.dialogs);
    if (!row)
        return;
    m_editedRow = *row;
    EditPrij->setText(row->texts[ContactQueries::Prijmeni]);
    EditJmen->setText(row->texts[ContactQueries::Jmeno]);
    EditAdres->setText(row->texts[ContactQueries::Adresa]);
    EditMail->setText(row->texts[ContactQueries::Email]);
    EditMob->setText(row->texts[ContactQueries::Mobil]);
    EditTel->setText(row->texts[ContactQueries::Telefon]);
    EditKonID->setText(QString::number(row->id));
    EditKonUp->setText(QStringLiteral("1"));
    ButKonPrid->setText(QStringLiteral("Upravit"));
    ImgKonPrid->hide();
    ImgKup->show();
}

void ContactEntry::ImgKonSmazClick()
{
    const auto row = chosenRow(m_grid, ContactQueries::Id, m_context.dialogs);
    if (!row)
        return;
    if (!m_context.dialogs.confirm(Messages::ConfirmRemoval))
        return;
    const QString broughtBack =
        QStringLiteral("Obnoven kontakt: %1 %2")
            .arg(row->texts[ContactQueries::Prijmeni], row->texts[ContactQueries::Jmeno])
            .trimmed();
    if (m_context.safety.removals().removeRow(m_context.database, ContactQueries::table,
                                              ContactQueries::remove, row->params(), row->id,
                                              broughtBack) == 0)
        RowAsLoaded::failUnchanged(m_context.database, ContactQueries::table, row->id,
                                   Messages::RemovedRowIsGone);
    emit removed();
    ClearContactEntry();
}
