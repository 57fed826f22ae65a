/*
 * Keeps the kind, side and year choices, the grid's query, the search and the entry in agreement.
 * The scope is not stored: it is put together from the shown kind and the two other choices
 * whenever it is needed, and handed on as a copy. A choice of side or year leads to listRecords,
 * which hands out the scope, empties the entry, opens the query and announces the year; a choice
 * of kind first sets the shown kind and then takes the same path. The hidden kind list holds table
 * names and the combo their capitals at the same positions, so an index from one is valid in the
 * other.
 */
#include "records/RecordsSection.h"

#include "core/AppError.h"
#include "core/Clock.h"
#include "core/Dialogs.h"
#include "core/KindName.h"
#include "core/Settings.h"
#include "ledger/KindTables.h"
#include "ledger/Ledger.h"
#include "ledger/QueryObject.h"
#include "ledger/RecordQueries.h"
#include "preview/GridOutput.h"
#include "records/RecordEntry.h"
#include "records/RecordSearch.h"
#include "records/TableImportDialog.h"
#include "widgets/DataGrid.h"
#include "widgets/GroupBox.h"
#include "widgets/ObjectNames.h"
#include "widgets/OutputFolder.h"
#include "widgets/PictureButton.h"
#include "widgets/RecordColumns.h"
#include "widgets/RowCountText.h"
#include "widgets/SideName.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

RecordsSection::RecordsSection(const SectionContext& context, QueryObject& query, QWidget* panel,
                               QWidget* topBar)
    : QObject(panel)
    , m_context(context)
    , m_query(query)
{
    setObjectName(ObjectNames::RecordsSection);
    m_kindList = new QListWidget(panel);
    m_kindList->setObjectName(ObjectNames::ListTlacDruh);
    m_kindList->hide();
    buildYearGroup(topBar);
    buildRecordsGroup(panel);

    // These connections wait until both groups are built: publishScope reads the year list and the
    // side choice and calls the search and the entry, whose pointers are not set earlier.
    connect(&m_query, &QueryObject::currentRecordChanged, this, &RecordsSection::showCount);
    connect(m_yearCombo, &QComboBox::currentTextChanged, this, &RecordsSection::publishScope);
    // The two side buttons exclude each other, so the purchases button toggles at every switch of
    // side and one connection is enough.
    connect(m_purchasesChoice, &QRadioButton::toggled, this, &RecordsSection::publishScope);
    // The purchases button was checked before its signal was connected, so the first scope is
    // handed over here, still with an empty kind.
    publishScope();
}

void RecordsSection::buildYearGroup(QWidget* topBar)
{
    m_yearGroup = addGroupBox(topBar, ObjectNames::GroupRok, tr(" Ročník "), QRect(8, 4, 81, 45));
    m_yearGroup->hide();
    m_yearCombo = new QComboBox(m_yearGroup);
    m_yearCombo->setObjectName(ObjectNames::ComboRok);
    m_yearCombo->setGeometry(8, 16, 65, 21);
    // The activated signal comes from the user's choice only, so refilling or selecting a year in
    // code lists nothing by itself.
    connect(m_yearCombo, &QComboBox::activated, this,
            m_context.handler(this, &RecordsSection::listRecords));
}

void RecordsSection::buildRecordsGroup(QWidget* panel)
{
    m_recordsGroup = addGroupBox(panel, ObjectNames::GroupZaz, tr("ZÁZNAMY"),
                                 QRect(8, 10, 545, 353), GroupBox::Caption::BoldGreen);

    // The kind list stands on the records group's top edge, in place of its caption's tail.
    m_kindCombo = new QComboBox(panel);
    m_kindCombo->setObjectName(ObjectNames::ComboDruh);
    m_kindCombo->setGeometry(16, 10, 289, 21);
    setGreenFont(m_kindCombo);
    connect(m_kindCombo, &QComboBox::activated, this,
            m_context.handler(this, &RecordsSection::kindChosen));

    const QString hint = tr("Umožní přidat/odebrat druh zvířat");
    const QRect place(424, 0, 113, 21);
    const auto kinds = addTextCommand(m_recordsGroup, ObjectNames::ImgUpDruh,
                                      ObjectNames::ButUpDruh, tr("Upravit druhy"), place, hint);
    std::tie(m_editKindsPicture, m_editKindsButton) = kinds;
    onCommand(kinds, this, [this] { emit kindsEditRequested(); });

    m_sideGroup = addGroupBox(m_recordsGroup, ObjectNames::GroupZobraz, tr(" Zobrazit "),
                              QRect(8, 24, 89, 57));
    m_sideGroup->hide();
    m_purchasesChoice = new QRadioButton(tr("Nákup"), m_sideGroup);
    m_purchasesChoice->setObjectName(ObjectNames::RadNakup);
    m_purchasesChoice->move(24, 16);
    m_purchasesChoice->setChecked(true);
    m_salesChoice = new QRadioButton(tr("Prodej"), m_sideGroup);
    m_salesChoice->setObjectName(ObjectNames::RadProdej);
    m_salesChoice->move(24, 32);
    // A switch of side toggles both buttons but clicks only one, so listening to clicked lists the
    // records once.
    for (QRadioButton* side : {m_purchasesChoice, m_salesChoice}) {
        connect(side, &QRadioButton::clicked, this,
                m_context.handler(this, &RecordsSection::listRecords));
    }

    QList<GridColumn> columns;
    for (const RecordColumns::Column& column : RecordColumns::listed())
        columns.append({column.title, column.width, column.kind});
    m_grid = new DataGrid(&m_query, columns, m_recordsGroup);
    m_grid->setObjectName(ObjectNames::GridZaz);
    m_grid->setGeometry(11, 104, 520, 169);
    m_grid->hide();

    // The grid has to exist by now, because the entry takes it by reference and loads and removes
    // its current row.
    m_search = new RecordSearch(m_context, m_query, m_recordsGroup, this);
    m_entry = new RecordEntry(m_context, m_query, *m_grid, m_recordsGroup, this);
    m_grid->reachFrom(m_recordsGroup);
    // The combo is a sibling of the records group and overlaps its top edge, so it must lie above
    // the group to be seen and clicked.
    m_kindCombo->raise();
    connect(m_entry, &RecordEntry::saved, this, &RecordsSection::showSavedYear);
    connect(m_entry, &RecordEntry::removed, this, &RecordsSection::listScope);
    // The scope, title and search are read when the export is asked for, not when this is
    // connected, so they describe the rows then shown.
    connect(m_grid, &DataGrid::exportRequested, this, m_context.handler([this] {
        const RecordScope shown = scope();
        exportGrid(m_context, *m_grid, listingName() + QStringLiteral(".xlsx"),
                   {QStringLiteral("%1 %2 %3").arg(shown.table, sideName(shown.side), shown.year),
                    listingSearch().isEmpty()
                        ? listingTitle()
                        : QStringLiteral("%1 (%2)").arg(listingTitle(), listingSearch())});
    }));
    connect(m_grid, &DataGrid::printRequested, this, m_context.handler([this] {
        printGrid(m_context, *m_grid, listingTitle(), listingName(), listingSearch());
    }));
    // The shortcut works while the focus is in the records group or a widget inside it, so the
    // action is added to the group as well as to the grid's menu.
    auto* importing = new QAction(tr("Načíst tabulku…"), this);
    importing->setShortcut(kImportTableKey);
    importing->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    m_recordsGroup->addAction(importing);
    m_grid->addMenuAction(importing);
    connect(importing, &QAction::triggered, this,
            m_context.handler(this, &RecordsSection::importTable));
}

void RecordsSection::importTable()
{
    // A table comes into a kind: there is none before the first is added.
    if (scope().table.isEmpty())
        return;
    // Stands before the file dialog, so that a refusal comes before the user has picked a file.
    m_context.ledger.refuseWhenReadOnly();
    const QString path =
        m_context.dialogs.openFile(tr("Načíst tabulku"), OutputFolder::suggest(QString()),
                                   tr("Tabulky (*.csv *.xlsx *.ods *.xls);;Všechny soubory (*)"));
    if (path.isEmpty())
        return;
    TableImportDialog dialog(m_context, path, TableImport::headerOf(path), scope(),
                             m_recordsGroup->window());
    // Runs while the dialog is still open, since it emits imported before it accepts. The years
    // are read first, because listRecords takes its year from that list.
    connect(&dialog, &TableImportDialog::imported, this, [this](const QString& summary) {
        showYears();
        listRecords();
        emit tableImported(summary);
    });
    // The dialog's constructor only sets the column choices; this first check fills its rows
    // before it is shown.
    dialog.checkRows();
    dialog.exec();
}

void RecordsSection::loadLists()
{
    // Both lists are filled before showKindRecords, which takes the kind from the first and the
    // year from the second.
    readKindLists(0);
    fillYearCombo(m_context.clock.todayYear());
    showKindRecords();
}

void RecordsSection::listAgain()
{
    // The kind is remembered by name, because its position may shift: with an earlier kind gone,
    // the one at position 2 is found at 1.
    const QString shown = m_shownKind;
    readKindLists(0);
    const int position = int(listedKinds().indexOf(shown));
    if (shown.isEmpty() || position < 0) {
        loadLists();
        return;
    }
    m_kindCombo->setCurrentIndex(position);
    fillYearCombo(m_yearCombo->currentText());
    // Also drops the search's description, as the listing that follows shows the whole scope
    // again.
    publishScope();
    // Not listRecords, which would empty the entry.
    listScope();
    emit yearListed(scope().year);
}

void RecordsSection::syncKindLists()
{
    // The position is read before readKindLists clears the combo.
    readKindLists(m_kindCombo->currentIndex());
}

void RecordsSection::readKindLists(int selected)
{
    m_kindList->clear();
    m_kindList->addItems(m_context.settings.kinds());
    m_kindCombo->clear();
    for (int i = 0; i < m_kindList->count(); ++i)
        m_kindCombo->addItem(KindName::capitals(m_kindList->item(i)->text()));
    // A position past the end falls on the last kind: 3 with two kinds left becomes 1, and -1
    // becomes 0. The check for an empty combo is needed because std::clamp must not get an upper
    // bound below the lower one. The shown kind is not touched here.
    if (m_kindCombo->count() > 0)
        m_kindCombo->setCurrentIndex(std::clamp(selected, 0, m_kindCombo->count() - 1));
}

void RecordsSection::removeKindAt(int position)
{
    // The lists hold the same kinds in the same order: remove the same position.
    delete m_kindList->takeItem(position);
    m_kindCombo->removeItem(position);
    // When the last kind has gone, the combo's index is -1, the shown kind becomes empty and
    // listScope closes the query.
    showKindRecords();
}

void RecordsSection::fillYearCombo(const QString& selected)
{
    // Today's year is always there to choose, in its place among the others, though it joins the
    // settings only when something is saved in it: a start on 1 January shows the new year.
    QStringList years = m_context.settings.years();
    const QString today = m_context.clock.todayYear();
    // Today's year goes before the first later one, which relies on ascending years: 2026 joins
    // 2024, 2025, 2027 ahead of 2027. With no later year it goes to the end.
    if (!years.contains(today)) {
        const auto later = std::find_if(years.begin(), years.end(), [&](const QString& year) {
            return year.toInt() > today.toInt();
        });
        years.insert(later, today);
    }
    // Clearing and refilling change the combo's text, so publishScope can run several times on the
    // way; the last run sees the year finally selected.
    m_yearCombo->clear();
    m_yearCombo->addItems(years);
    // The wanted year, else the first.
    m_yearCombo->setCurrentIndex(years.isEmpty() ? -1
                                                 : std::max<int>(0, int(years.indexOf(selected))));
}

void RecordsSection::selectYear(const QString& year)
{
    fillYearCombo(year);
}

void RecordsSection::showYears()
{
    fillYearCombo(m_yearCombo->currentText());
}

void RecordsSection::setYearChoiceEnabled(bool enabled)
{
    m_yearGroup->setEnabled(enabled);
}

void RecordsSection::showKindRecords()
{
    const int selected = m_kindCombo->currentIndex();
    // The only place where the shown kind changes, so scope() keeps naming the same kind while the
    // combo is merely refilled.
    m_shownKind = selected < 0 ? QString() : m_kindList->item(selected)->text();
    publishScope();
    m_recordsGroup->setTitle(m_kindCombo->currentText());
    for (QWidget* control : std::initializer_list<QWidget*>{m_sideGroup, m_yearGroup, m_grid})
        control->show();
    m_search->showControls();
    m_entry->showControls();
    emit kindShown(m_shownKind);
    clearRecordEntry();
    listRecords();
}

void RecordsSection::listRecords()
{
    // Today's year stands in for an empty year list: the scope follows the clock too.
    publishScope();
    clearRecordEntry();
    listScope();
    // The scope is read afresh, because listScope may have reloaded the lists and with them the
    // selected year.
    emit yearListed(scope().year);
}

void RecordsSection::showSavedYear(const QString& year)
{
    // Selecting the year does not list it, so listRecords has to follow.
    selectYear(year);
    listRecords();
}

void RecordsSection::kindChosen()
{
    showKindRecords();
}

void RecordsSection::clearRecordEntry()
{
    m_entry->clearRecordEntry();
}

void RecordsSection::showCount()
{
    emit statusChanged(rowCountText(m_kindCombo->currentText(), m_query.knownRecordCount()));
}

QString RecordsSection::listingName() const
{
    const RecordScope shown = scope();
    const QString name =
        QStringLiteral("%1_%2_%3").arg(shown.table, sideName(shown.side), shown.year);
    // Purchases of Králíci in 2026 give Králíci_Nákup_2026, and the rows of a search
    // Králíci_Nákup_2026_hledani, so the two do not share a file name.
    return m_search->shownSearch().isEmpty() ? name : name + QStringLiteral("_hledani");
}

QString RecordsSection::listingTitle() const
{
    const RecordScope shown = scope();
    return QStringLiteral("%1 - %2 %3")
        .arg(KindName::capitals(shown.table), sideName(shown.side), shown.year);
}

QString RecordsSection::listingSearch() const
{
    const QString& search = m_search->shownSearch();
    return search.isEmpty() ? QString() : tr("hledáno: %1").arg(search);
}

RecordScope RecordsSection::scope() const
{
    const QString year = m_yearCombo->currentText();
    return {m_shownKind,
            m_purchasesChoice->isChecked() ? RecordScope::Purchases : RecordScope::Sales,
            year.isEmpty() ? m_context.clock.todayYear() : year};
}

// Handing over the scope also clears the search's description, so listingName and listingSearch
// then speak of the whole listing.
void RecordsSection::publishScope()
{
    const RecordScope current = scope();
    m_search->setScope(current);
    m_entry->setScope(current);
}

void RecordsSection::showFirstKindUnlessShown()
{
    if (m_shownKind.isEmpty() && m_kindCombo->count() > 0)
        loadLists();
}

QStringList RecordsSection::listedKinds() const
{
    QStringList kinds;
    for (int i = 0; i < m_kindList->count(); ++i)
        kinds.append(m_kindList->item(i)->text());
    return kinds;
}

void RecordsSection::listScope()
{
    const RecordScope current = scope();
    // A ledger without kinds lists nothing: there is no table to ask.
    if (current.table.isEmpty()) {
        m_query.close();
        return;
    }
    // An error is passed on while the settings still list the kind or its table still exists; only
    // a kind gone from both is treated as removed elsewhere.
    try {
        m_query.openQuery(RecordQueries::list(current.table), RecordQueries::listParams(current));
    } catch (const DbError&) {
        // Another window on the same ledger may have removed the kind: the lists follow the
        // settings again. A kind that the settings still list is a failure of its own.
        if (current.table.isEmpty() || m_context.settings.kinds().contains(current.table) ||
            KindTables::exists(m_context.ledger.database(), current.table))
            throw;
        m_context.dialogs.inform(
            tr("Druh [%1] mezitím odstranil jiný program.").arg(current.table));
        // Leads back into this method through listRecords, now with the first kind that the
        // settings list, or with none, which closes the query.
        loadLists();
    }
}
