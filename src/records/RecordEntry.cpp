#include "records/RecordEntry.h"

#include "core/AppError.h"
#include "core/Clock.h"
#include "core/DateText.h"
#include "core/Dialogs.h"
#include "core/ExtractField.h"
#include "core/FieldLimits.h"
#include "core/KindName.h"
#include "core/Messages.h"
#include "core/RecordTotal.h"
#include "data/LedgerSafety.h"
#include "data/QueryObject.h"
#include "data/RecordQueries.h"
#include "data/RowAsLoaded.h"
#include "widgets/Controls.h"
#include "widgets/DataGrid.h"
#include "widgets/GroupBox.h"
#include "widgets/PictureButton.h"
#include "widgets/RowChoice.h"

#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {
const QString kNotADate = QStringLiteral(
    "Zadejte datum ve tvaru den.měsíc.rok se čtyřmístným rokem, například 5.3.2006.");
} // namespace

RecordEntry::RecordEntry(const SectionContext& context, QueryObject& query, DataGrid& grid,
                         QGroupBox* recordsGroup, QObject* parent)
    : QObject(parent)
    , m_context(context)
    , m_query(query)
    , m_grid(grid)
{
    setObjectName(QStringLiteral("RecordEntry"));
    buildRowPictures(recordsGroup);
    buildEntryGroup(recordsGroup);
    EditID = new QLineEdit(recordsGroup);
    EditID->setObjectName(QStringLiteral("EditID"));
    EditID->hide();
    EditStav = new QLineEdit(recordsGroup);
    EditStav->setObjectName(QStringLiteral("EditStav"));
    EditStav->hide();
    connectHandlers();
}

void RecordEntry::buildEntryGroup(QGroupBox* recordsGroup)
{
    GroupPridat = addGroupBox(recordsGroup, "GroupPridat", QStringLiteral(" Přidat záznam "),
                              QRect(8, 288, 529, 57));
    GroupPridat->hide();

    addLabel(GroupPridat, QStringLiteral("Datum"), 24, 16);
    addLabel(GroupPridat, QStringLiteral("Ks"), 85, 16);
    addLabel(GroupPridat, QStringLiteral("Cena/Ks"), 130, 16);
    addLabel(GroupPridat, QStringLiteral("Cena celkem"), 196, 16);
    addLabel(GroupPridat, QStringLiteral("Identifikace"), 269, 16);
    addLabel(GroupPridat, QStringLiteral("Poznámka"), 357, 16);
    EditDatum = addEdit(GroupPridat, "EditDatum", 24, 30, 57, FieldLimits::Text);
    EditDatum->setReadOnly(true);
    setCream(EditDatum);
    // The narrow face of the same font: the longest date (28.12.2026) fits the narrow field.
    QFont narrow = EditDatum->font();
    narrow.setFamily(QStringLiteral("Liberation Sans Narrow"));
    EditDatum->setFont(narrow);
    EditKs = addEdit(GroupPridat, "EditKs", 85, 30, 41, FieldLimits::Text);
    EditCena = addEdit(GroupPridat, "EditCena", 130, 30, 62, FieldLimits::Text);
    EditCelkem = addEdit(GroupPridat, "EditCelkem", 196, 30, 69, FieldLimits::Text);
    EditCelkem->setReadOnly(true);
    setReadOnlyLook(EditCelkem);
    EditKrouzek = addEdit(GroupPridat, "EditKrouzek", 269, 30, 84, FieldLimits::Text);
    EditPoz = addEdit(GroupPridat, "EditPoz", 357, 30, 84, FieldLimits::Long);

    ImgDat = addPictureButton(GroupPridat, "ImgDat", PictureButton::Icon::Edit,
                              QRect(6, 33, 16, 16), QStringLiteral("Umožní změnit datum"));
    const QRect savePlace(471, 30, 51, 21);
    const QString hint = QStringLiteral("Přidá záznam");
    std::tie(ImgPridat, ButPridat) = addTextCommand(GroupPridat, "ImgPridat", "ButPridat",
                                                    QStringLiteral("Přidat"), savePlace, hint);
    ImgPridatUp =
        addPictureButton(GroupPridat, "ImgPridatUp", QStringLiteral("Upravit"), savePlace);
    ImgPridatUp->hide();

    // Tab walks the row pictures, the grid, then the entry from the date to its button.
    setTabChain({ImgSmaz, ImgUpra, &m_grid, ImgDat, EditDatum, EditKs, EditCena, EditCelkem,
                 EditKrouzek, EditPoz, ImgPridat, ImgPridatUp});
}

void RecordEntry::buildRowPictures(QGroupBox* recordsGroup)
{
    ImgSmaz = addPictureButton(recordsGroup, "ImgSmaz", PictureButton::Icon::Cross,
                               QRect(14, 86, 16, 16), QStringLiteral("Odstranit záznam"));
    ImgSmaz->hide();
    ImgUpra = addPictureButton(recordsGroup, "ImgUpra", PictureButton::Icon::Edit,
                               QRect(36, 86, 16, 16), QStringLiteral("Upravit záznam"));
    ImgUpra->hide();
}

void RecordEntry::ClearRecordEntry()
{
    EditDatum->setText(m_context.clock.todayText());
    for (QLineEdit* field : {EditKs, EditCena, EditCelkem, EditKrouzek, EditPoz, EditID, EditStav})
        field->clear();
    ButPridat->setText(QStringLiteral("Přidat"));
    ImgPridat->show();
    ImgPridatUp->hide();
}

void RecordEntry::setScope(const RecordScope& scope)
{
    m_scope = scope;
}

void RecordEntry::showControls()
{
    for (QWidget* control : std::initializer_list<QWidget*>{ImgUpra, ImgSmaz, GroupPridat})
        control->show();
}

bool RecordEntry::isEditing() const
{
    return EditStav->text() == QLatin1String("1");
}

void RecordEntry::connectHandlers()
{
    connect(EditKs, &QLineEdit::textChanged, this, [this] { EditKsChange(); });
    connect(EditCena, &QLineEdit::textChanged, this, [this] { EditKsChange(); });
    const auto save = m_context.handler(this, &RecordEntry::ButPridatClick);
    onCommand({ImgPridat, ButPridat}, this, save);
    connect(ImgPridatUp, &PictureButton::clicked, this, save);
    connect(ImgUpra, &PictureButton::clicked, this,
            m_context.handler(this, &RecordEntry::ImgUpraClick));
    connect(ImgSmaz, &PictureButton::clicked, this,
            m_context.handler(this, &RecordEntry::ImgSmazClick));
    connect(ImgDat, &PictureButton::clicked, this,
            m_context.handler(this, &RecordEntry::ImgDatClick));
    connect(&m_grid, &DataGrid::deleteRequested, this,
            m_context.handler(this, &RecordEntry::ImgSmazClick));
    // The keyboard reaches the row as the pictures do: Enter edits it, and the pictures reached
    // by Tab from the grid act on its current row.
    m_grid.setRowCommands({ImgSmaz, ImgUpra});
    connect(&m_grid, &DataGrid::editRequested, this, m_context.handler([this] {
        ImgUpraClick();
        if (isEditing())
            EditKs->setFocus();
    }));
    // Enter in a field saves, as the button does; Escape ends an edit.
    for (QLineEdit* field : entryFields()) {
        connect(field, &QLineEdit::returnPressed, this, save);
        field->installEventFilter(this);
    }
    m_grid.installEventFilter(this);
}

QList<QLineEdit*> RecordEntry::entryFields() const
{
    return {EditDatum, EditKs, EditCena, EditCelkem, EditKrouzek, EditPoz};
}

bool RecordEntry::eventFilter(QObject* watched, QEvent* event)
{
    // The date locks again when the focus moves to another control, not while a message box
    // or a popup has it for a moment.
    if (watched == EditDatum && event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            EditDatumExit();
    }
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && isEditing()) {
        ClearRecordEntry();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void RecordEntry::EditKsChange()
{
    EditCelkem->setText(RecordTotal::totalText(EditKs->text(), EditCena->text()));
}

void RecordEntry::ButPridatClick()
{
    const QString date = EditDatum->text().trimmed();
    const QString pieces = EditKs->text();
    const QString price = EditCena->text();
    const QString year = ExtractField(date, QLatin1Char('.'), 2);

    if (pieces.isEmpty() || price.isEmpty()) {
        m_context.dialogs.inform(Messages::FillEverything);
        return;
    }
    if (!parseDateText(date)) {
        m_context.dialogs.inform(kNotADate);
        return;
    }
    RecordTotal::requireNumber(pieces);
    RecordTotal::requireNumber(price);
    const QString total = EditCelkem->text();
    if (total.isEmpty()) {
        m_context.dialogs.inform(Messages::FillEverything);
        return;
    }

    // The year is listed first: a record is never stored under a year that no list reaches.
    emit yearUsed(year);
    SqlParams values{date,         pieces, price, total, EditKrouzek->text(), EditPoz->text(),
                     m_scope.side, year};
    if (isEditing()) {
        const SqlParams found = m_editedRow.params();
        values.insert(values.end(), found.begin(), found.end());
        if (m_query.execStatement(RecordQueries::update(m_scope.table), values) == 0)
            RowAsLoaded::failUnchanged(m_context.database, m_scope.table, m_editedRow.id,
                                       Messages::EditedRowIsGone);
    } else {
        m_query.execStatement(RecordQueries::insert(m_scope.table), values);
    }
    m_grid.setFocus();
    emit saved(year);
}

void RecordEntry::ImgUpraClick()
{
    const auto row = chosenRow(m_grid, RecordQueries::Id, m_context.dialogs);
    if (!row)
        return;
    m_editedRow = *row;
    EditDatum->setText(row->texts[RecordQueries::Datum]);
    EditKs->setText(row->texts[RecordQueries::Ks]);
    EditCena->setText(row->texts[RecordQueries::CenaKs]);
    EditCelkem->setText(row->texts[RecordQueries::CenaCelkem]);
    EditKrouzek->setText(row->texts[RecordQueries::Identifikace]);
    EditPoz->setText(row->texts[RecordQueries::Poznamka]);
    EditID->setText(QString::number(row->id));
    EditStav->setText(QStringLiteral("1"));
    ButPridat->setText(QStringLiteral("Upravit"));
    ImgPridat->hide();
    ImgPridatUp->show();
}

void RecordEntry::ImgSmazClick()
{
    const auto row = chosenRow(m_grid, RecordQueries::Id, m_context.dialogs);
    if (!row)
        return;
    if (!m_context.dialogs.confirm(Messages::ConfirmRemoval))
        return;

    const bool removesEditedRow = isEditing() && m_editedRow.id == row->id;
    if (!isEditing())
        EditID->setText(QString::number(row->id));
    const QString broughtBack =
        QStringLiteral("Obnoven záznam: %1, %2, %3")
            .arg(KindName::capitals(m_scope.table), RecordScope::sideName(m_scope.side),
                 row->texts[RecordQueries::Datum]);
    if (m_context.safety.removals().removeRow(m_context.database, m_scope.table,
                                              RecordQueries::remove(m_scope.table), row->params(),
                                              row->id, broughtBack) == 0)
        RowAsLoaded::failUnchanged(m_context.database, m_scope.table, row->id,
                                   Messages::RemovedRowIsGone);
    // An edit of the removed row has nothing left to save.
    if (removesEditedRow)
        ClearRecordEntry();
    emit removed();
}

void RecordEntry::ImgDatClick()
{
    if (isEditing()) {
        m_context.dialogs.inform(QStringLiteral("Datum lze měnit pouze u nového záznamu."));
        return;
    }
    EditDatum->setReadOnly(false);
    EditDatum->selectAll();
    EditDatum->setFocus();
}

void RecordEntry::EditDatumExit()
{
    EditDatum->setReadOnly(true);
}
