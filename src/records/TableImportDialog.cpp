/*
 * Lets the user match a table's columns to the fields of a record, shows the checked rows and
 * brings in the chosen ones. The combos themselves hold the mapping: showMapping writes it into
 * them and chosenMapping reads it back. A user's choice there runs checkRows, which refills the
 * rows model, and the model's choiceChanged signal updates the count and the import button.
 * Checking and importing run as background work on connections of their own, and an import goes
 * through the backup step first.
 */
#include "records/TableImportDialog.h"

#include "core/Cancelled.h"
#include "core/Dialogs.h"
#include "core/KindName.h"
#include "core/Settings.h"
#include "ledger/Ledger.h"
#include "ledger/LedgerFile.h"
#include "records/CheckedRowsModel.h"
#include "records/RememberedMapping.h"
#include "sqlite/Database.h"
#include "widgets/BackgroundWork.h"
#include "widgets/BackupFirst.h"
#include "widgets/ImportWords.h"
#include "widgets/ObjectNames.h"
#include "widgets/SideName.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

using Field = TableColumns::Field;

// The choice of no column; one kind or side for every row is chosen by its name.
constexpr int kNoColumn = TableColumns::kNone;

// The column's name in the choices: its letter and its header.
QString columnName(int column, const QString& title)
{
    QString letters;
    // Letters run as in a spreadsheet, without a zero digit, hence the minus one in each round.
    // Column 0 gives A and column 25 gives Z; column 27 starts with rest 28, which yields B, then
    // rest 1, which puts A in front: AB.
    for (int rest = column + 1; rest > 0; rest = (rest - 1) / 26)
        letters.prepend(QChar(u'A' + (rest - 1) % 26));
    return title.isEmpty() ? letters : QStringLiteral("%1: %2").arg(letters, title);
}

} // namespace

TableImportDialog::TableImportDialog(const SectionContext& context, QString path,
                                     TableImport::Header header, const RecordScope& shown,
                                     QWidget* parent)
    : QDialog(parent)
    , m_context(context)
    , m_path(std::move(path))
    , m_header(std::move(header))
    , m_rows(new CheckedRowsModel(this))
    , m_grid(new QTableView(this))
    , m_choice(new QLabel(this))
{
    setObjectName(ObjectNames::FormTabulka);
    setWindowTitle(tr("Načíst tabulku %1").arg(QFileInfo(m_path).fileName()));
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(tr("Vyberte sloupec tabulky pro každý údaj záznamu. Zaškrtnuté "
                                "řádky se načtou; řádky, které už v evidenci jsou nebo se "
                                "opakují, lze zaškrtnout ručně."),
                             this);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    // The combos have to exist before the loop below, which makes each one the buddy of its
    // caption and places it.
    buildColumnChoices();
    auto* choices = new QGridLayout;
    for (int field = 0; field < TableColumns::kFieldCount; ++field) {
        auto* caption = new QLabel(ImportWords::fieldName(Field(field)) + QLatin1Char(':'), this);
        caption->setBuddy(m_columnChoices[size_t(field)]);
        // Four fields stand in a row, each taking two grid columns: field 5 has its caption in row
        // 1, column 2, and its combo in column 3.
        choices->addWidget(caption, field / 4, (field % 4) * 2);
        choices->addWidget(m_columnChoices[size_t(field)], field / 4, (field % 4) * 2 + 1);
    }
    layout->addLayout(choices);
    m_grid->setObjectName(ObjectNames::GridTabulka);
    m_grid->setModel(m_rows);
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    layout->addWidget(m_grid, 1);
    m_choice->setObjectName(ObjectNames::LabTabStav);
    layout->addWidget(m_choice);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    m_importButton = buttons->addButton(tr("Načíst"), QDialogButtonBox::AcceptRole);
    m_importButton->setObjectName(ObjectNames::ButTabNacist);
    layout->addWidget(buttons);
    // The button leads to importChosen and not straight to accept, so the dialog stays open when
    // the backup step declines or the import is cancelled.
    connect(buttons, &QDialogButtonBox::accepted, this,
            m_context.handler(this, &TableImportDialog::importChosen));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_rows, &CheckedRowsModel::choiceChanged, this, &TableImportDialog::showChoice);
    resize(900, 560);

    // A mapping remembered for the same header replaces the proposed one as a whole. The shown
    // kind and side then fill in only where the mapping has neither a column nor a fixed value.
    TableColumns::Mapping mapping = TableColumns::proposed(m_header.titles);
    if (const auto remembered = RememberedMapping::of(m_header.titles))
        mapping = *remembered;
    if (mapping[Field::Kind] == kNoColumn && mapping.fixedKind.isEmpty())
        mapping.fixedKind = shown.table;
    if (mapping[Field::Side] == kNoColumn && mapping.fixedSide.isEmpty())
        mapping.fixedSide = shown.side;
    showMapping(mapping);
    for (QComboBox* choice : m_columnChoices) {
        // The activated signal is not sent by showMapping's setCurrentIndex, so opening the dialog
        // starts no check; the caller runs the first one.
        connect(choice, &QComboBox::activated, this,
                m_context.handler(this, &TableImportDialog::checkRows));
    }
}

void TableImportDialog::buildColumnChoices()
{
    for (int field = 0; field < TableColumns::kFieldCount; ++field) {
        auto* choice = new QComboBox(this);
        choice->setObjectName(QLatin1String(ObjectNames::ComboTab[field]));
        // This entry comes first in every combo, so index 0 means no column, which showMapping
        // relies on as its fallback.
        choice->addItem(tr("(žádný)"), kNoColumn);
        for (int column = 0; column < m_header.titles.size(); ++column)
            choice->addItem(columnName(column, m_header.titles[column]), column);
        m_columnChoices[size_t(field)] = choice;
    }
    QComboBox* kinds = m_columnChoices[size_t(Field::Kind)];
    // A fixed kind or side is stored as a string list and a column as an int; chosenMapping tells
    // them apart by that type. The list wraps a single name.
    for (const QString& kind : m_context.settings.kinds())
        kinds->addItem(tr("všechny: %1").arg(KindName::capitals(kind)), QStringList{kind});
    QComboBox* sides = m_columnChoices[size_t(Field::Side)];
    for (const QString& side : {RecordScope::Purchases, RecordScope::Sales})
        sides->addItem(tr("všechny: %1").arg(sideName(side)), QStringList{side});
}

TableColumns::Mapping TableImportDialog::chosenMapping() const
{
    TableColumns::Mapping mapping;
    for (int field = 0; field < TableColumns::kFieldCount; ++field) {
        const QVariant chosen = m_columnChoices[size_t(field)]->currentData();
        // Only the kind and side combos hold string lists, so a list that does not belong to the
        // kind belongs to the side.
        if (chosen.typeId() == QMetaType::QStringList) {
            const QString every = chosen.toStringList().value(0);
            (Field(field) == Field::Kind ? mapping.fixedKind : mapping.fixedSide) = every;
        } else {
            mapping.columns[size_t(field)] = chosen.toInt();
        }
    }
    return mapping;
}

void TableImportDialog::showMapping(const TableColumns::Mapping& mapping)
{
    for (int field = 0; field < TableColumns::kFieldCount; ++field) {
        QComboBox* choice = m_columnChoices[size_t(field)];
        const int column = mapping.columns[size_t(field)];
        int index = choice->findData(column);
        if (column == kNoColumn && (Field(field) == Field::Kind || Field(field) == Field::Side)) {
            const QString every =
                Field(field) == Field::Kind ? mapping.fixedKind : mapping.fixedSide;
            // A fixed value that is no longer offered, such as a remembered kind since removed, is
            // not found, and the choice stays at no column.
            const int found = choice->findData(QStringList{every});
            index = found >= 0 ? found : index;
        }
        // findData gives -1 for a column that the table does not have, which becomes 0, the entry
        // for no column.
        choice->setCurrentIndex(std::max(0, index));
    }
}

void TableImportDialog::checkRows()
{
    const TableColumns::Mapping mapping = chosenMapping();
    if (!mapping.isComplete()) {
        // The rows are emptied before the text is set, so that the request for the missing columns
        // has the last word over a count shown by showChoice.
        m_rows->setRows({});
        m_choice->setText(
            tr("Vyberte sloupec pro: %1.").arg(ImportWords::fieldNames(mapping.missing())));
        m_importButton->setEnabled(false);
        return;
    }
    QList<TableImport::CheckedRow> rows;
    try {
        // The work fills rows and reads mapping by reference, so this relies on the call returning
        // only once the work has ended.
        runInBackground(tr("Kontroluje se tabulka…"), 0, this, [&](WorkSteps& steps) {
            // A connection of its own: the window's stays with the window's thread.
            Database database(m_context.ledger.database().filePath(), Database::Access::ReadOnly);
            // The settings are opened anew from their file as well, so the work shares neither
            // object with the window.
            Settings settings(m_context.settings.filePath());
            Ledger ledger(database, settings);
            TableImport::check(m_path, m_header, mapping, ledger,
                               [&](const TableImport::CheckedRow& row) {
                                   rows.append(row);
                                   steps.step();
                                   return true;
                               });
        });
    } catch (const Cancelled&) {
        // Rows checked before the cancellation are dropped, so a partly checked table is not
        // offered for import.
        rows.clear();
    }
    m_rows->setRows(std::move(rows));
    m_grid->resizeColumnsToContents();
}

void TableImportDialog::showChoice()
{
    // With 120 rows of which 5 are left out, 115 are announced for import; when all are left out
    // the button is disabled.
    const qint64 chosen = m_rows->rowCount() - m_rows->leftOutCount();
    // Two translated texts are joined because tr() takes one number for the plural, and each half
    // has its own.
    m_choice->setText(tr("Načte se %Ln záznamů", nullptr, int(chosen)) +
                      tr(", %Ln řádků se vynechá.", nullptr, int(m_rows->leftOutCount())));
    m_importButton->setEnabled(chosen > 0);
}

void TableImportDialog::importChosen()
{
    const QList<ImportedRecord> records = m_rows->chosenRecords();
    if (records.isEmpty())
        return;
    // A false result ends the import before anything is remembered or written.
    if (!backUpOrAsk(
            m_context, {BackupManifest::Reason::BeforeTableImport, {}}, [](const QString& reason) {
                return tr("Zálohu nelze vytvořit (%1). Přesto načíst tabulku?").arg(reason);
            }))
        return;
    // Stored before the import starts, so the choice of columns is kept even when the import is
    // then cancelled.
    RememberedMapping::remember(m_header.titles, chosenMapping());
    TableImport::Summary summary;
    try {
        runInBackground(tr("Načítá se tabulka…"), int(records.size()), this, [&](WorkSteps& steps) {
            // The import opens the ledger as a LedgerFile, where the check was content with a
            // read-only Database.
            LedgerFile database(m_context.ledger.database().filePath());
            Settings settings(m_context.settings.filePath());
            Ledger ledger(database, settings);
            summary =
                TableImport::importRecords(records, m_rows->leftOutCount(), ledger,
                                           ImportWords::takenBackText(QFileInfo(m_path).fileName()),
                                           [&steps] { steps.step(); });
        });
    } catch (const Cancelled&) {
        // The dialog stays open with its rows and choices, and imported is not emitted.
        return;
    }
    // Emitted before accept, so the section lists the new records while the dialog still exists.
    emit imported(ImportWords::summaryText(summary));
    accept();
}
