#include "records/RecordsSection.h"

#include "core/AppError.h"
#include "core/Clock.h"
#include "core/Dialogs.h"
#include "core/KindName.h"
#include "core/RowCountText.h"
#include "core/Settings.h"
#include "data/FirstListing.h"
#include "data/KindTables.h"
#include "data/QueryObject.h"
#include "data/RecordQueries.h"
#include "records/RecordEntry.h"
#include "records/RecordSearch.h"
#include "widgets/DataGrid.h"
#include "widgets/GridOutput.h"
#include "widgets/GroupBox.h"
#include "widgets/PictureButton.h"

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
    setObjectName(QStringLiteral("RecordsSection"));
    ListTlacDruh = new QListWidget(panel);
    ListTlacDruh->setObjectName(QStringLiteral("ListTlacDruh"));
    ListTlacDruh->hide();
    buildYearGroup(topBar);
    buildRecordsGroup(panel);

    connect(&m_query, &QueryObject::currentRecordChanged, this,
            &RecordsSection::DataSourceDataChange);
    connect(ComboRok, &QComboBox::currentTextChanged, this, &RecordsSection::publishScope);
    connect(RadNakup, &QRadioButton::toggled, this, &RecordsSection::publishScope);
    publishScope();
}

void RecordsSection::buildYearGroup(QWidget* topBar)
{
    GroupRok = addGroupBox(topBar, "GroupRok", QStringLiteral(" Ročník "), QRect(8, 4, 81, 45));
    GroupRok->hide();
    ComboRok = new QComboBox(GroupRok);
    ComboRok->setObjectName(QStringLiteral("ComboRok"));
    ComboRok->setGeometry(8, 16, 65, 21);
    connect(ComboRok, &QComboBox::activated, this,
            m_context.handler(this, &RecordsSection::RadNakupClick));
}

void RecordsSection::buildRecordsGroup(QWidget* panel)
{
    GroupZaz = addGroupBox(panel, "GroupZaz", QStringLiteral("ZÁZNAMY"), QRect(8, 10, 545, 353),
                           GroupBox::Caption::BoldGreen);

    // The kind list stands on the records group's top edge, in place of its caption's tail.
    ComboDruh = new QComboBox(panel);
    ComboDruh->setObjectName(QStringLiteral("ComboDruh"));
    ComboDruh->setGeometry(16, 10, 289, 21);
    setGreenFont(ComboDruh);
    connect(ComboDruh, &QComboBox::activated, this,
            m_context.handler(this, &RecordsSection::ComboDruhChange));

    const QString hint = QStringLiteral("Umožní přidat/odebrat druh zvířat");
    const QRect place(424, 0, 113, 21);
    const auto kinds = addTextCommand(GroupZaz, "ImgUpDruh", "ButUpDruh",
                                      QStringLiteral("Upravit druhy"), place, hint);
    std::tie(ImgUpDruh, ButUpDruh) = kinds;
    onCommand(kinds, this, [this] { emit kindsEditRequested(); });

    GroupZobraz =
        addGroupBox(GroupZaz, "GroupZobraz", QStringLiteral(" Zobrazit "), QRect(8, 24, 89, 57));
    GroupZobraz->hide();
    RadNakup = new QRadioButton(QStringLiteral("Nákup"), GroupZobraz);
    RadNakup->setObjectName(QStringLiteral("RadNakup"));
    RadNakup->move(24, 16);
    RadNakup->setChecked(true);
    RadProdej = new QRadioButton(QStringLiteral("Prodej"), GroupZobraz);
    RadProdej->setObjectName(QStringLiteral("RadProdej"));
    RadProdej->move(24, 32);
    for (QRadioButton* side : {RadNakup, RadProdej}) {
        connect(side, &QRadioButton::clicked, this,
                m_context.handler(this, &RecordsSection::RadNakupClick));
    }

    QList<GridColumn> columns;
    for (const RecordQueries::ListedColumn& column : RecordQueries::listedColumns())
        columns.append({column.title, column.width, column.kind});
    GridZaz = new DataGrid(&m_query, columns, GroupZaz);
    GridZaz->setObjectName(QStringLiteral("GridZaz"));
    GridZaz->setGeometry(11, 104, 520, 169);
    GridZaz->hide();

    m_search = new RecordSearch(m_context, m_query, GroupZaz, this);
    m_entry = new RecordEntry(m_context, m_query, *GridZaz, GroupZaz, this);
    ComboDruh->raise();
    connect(m_entry, &RecordEntry::yearUsed, this, &RecordsSection::addYear);
    connect(m_entry, &RecordEntry::saved, this, &RecordsSection::showSavedYear);
    connect(m_entry, &RecordEntry::removed, this, &RecordsSection::listScope);
    connect(GridZaz, &DataGrid::exportRequested, this, m_context.handler([this] {
        exportGrid(m_context, *GridZaz, listingName() + QStringLiteral(".xlsx"));
    }));
    connect(GridZaz, &DataGrid::printRequested, this, m_context.handler([this] {
        const RecordScope shown = scope();
        printGrid(m_context, *GridZaz,
                  QStringLiteral("%1 - %2 %3")
                      .arg(KindName::capitals(shown.table), RecordScope::sideName(shown.side),
                           shown.year),
                  listingName());
    }));
}

void RecordsSection::LoadLists()
{
    readKindLists(0);
    fillYearCombo(m_context.clock.todayYear());
    ShowKindRecords();
}

void RecordsSection::listAgain()
{
    const QString shown = m_shownKind;
    readKindLists(0);
    const int position = int(listedKinds().indexOf(shown));
    if (shown.isEmpty() || position < 0) {
        LoadLists();
        return;
    }
    ComboDruh->setCurrentIndex(position);
    fillYearCombo(ComboRok->currentText());
    publishScope();
    listScope();
    emit yearListed(scope().year);
}

void RecordsSection::syncKindLists()
{
    readKindLists(ComboDruh->currentIndex());
}

void RecordsSection::readKindLists(int selected)
{
    ListTlacDruh->clear();
    ListTlacDruh->addItems(m_context.settings.kinds());
    ComboDruh->clear();
    for (int i = 0; i < ListTlacDruh->count(); ++i)
        ComboDruh->addItem(KindName::capitals(ListTlacDruh->item(i)->text()));
    if (ComboDruh->count() > 0)
        ComboDruh->setCurrentIndex(std::clamp(selected, 0, ComboDruh->count() - 1));
}

void RecordsSection::removeKindAt(int position)
{
    // The lists hold the same kinds in the same order: remove the same position.
    delete ListTlacDruh->takeItem(position);
    ComboDruh->removeItem(position);
    ShowKindRecords();
}

void RecordsSection::fillYearCombo(const QString& selected)
{
    const QStringList years = m_context.settings.years();
    ComboRok->clear();
    ComboRok->addItems(years);
    ComboRok->setCurrentIndex(years.isEmpty() ? -1 : FirstListing::yearPosition(years, selected));
}

void RecordsSection::selectYear(const QString& year)
{
    fillYearCombo(year);
}

void RecordsSection::addYear(const QString& year)
{
    m_context.settings.addYear(year);
    fillYearCombo(ComboRok->currentText());
}

void RecordsSection::setYearChoiceEnabled(bool enabled)
{
    GroupRok->setEnabled(enabled);
}

void RecordsSection::ShowKindRecords()
{
    const int selected = ComboDruh->currentIndex();
    m_shownKind = selected < 0 ? QString() : ListTlacDruh->item(selected)->text();
    publishScope();
    GroupZaz->setTitle(ComboDruh->currentText());
    for (QWidget* control : std::initializer_list<QWidget*>{GroupZobraz, GroupRok, GridZaz})
        control->show();
    m_search->showControls();
    m_entry->showControls();
    emit kindShown(m_shownKind);
    ClearRecordEntry();
    RadNakupClick();
}

void RecordsSection::RadNakupClick()
{
    // Today's year stands in for an empty year list: the scope follows the clock too.
    publishScope();
    ClearRecordEntry();
    listScope();
    emit yearListed(scope().year);
}

void RecordsSection::showSavedYear(const QString& year)
{
    selectYear(year);
    RadNakupClick();
}

void RecordsSection::ComboDruhChange()
{
    ShowKindRecords();
}

void RecordsSection::ClearRecordEntry()
{
    m_entry->ClearRecordEntry();
}

void RecordsSection::DataSourceDataChange()
{
    emit statusChanged(rowCountText(ComboDruh->currentText(), m_query.recordCount()));
}

QString RecordsSection::listingName() const
{
    const RecordScope shown = scope();
    return QStringLiteral("%1_%2_%3")
        .arg(shown.table, RecordScope::sideName(shown.side), shown.year);
}

RecordScope RecordsSection::scope() const
{
    const QString year = ComboRok->currentText();
    return {m_shownKind, RadNakup->isChecked() ? RecordScope::Purchases : RecordScope::Sales,
            year.isEmpty() ? m_context.clock.todayYear() : year};
}

void RecordsSection::publishScope()
{
    const RecordScope current = scope();
    m_search->setScope(current);
    m_entry->setScope(current);
}

void RecordsSection::showFirstKindUnlessShown()
{
    if (m_shownKind.isEmpty() && ComboDruh->count() > 0)
        LoadLists();
}

QStringList RecordsSection::listedKinds() const
{
    QStringList kinds;
    for (int i = 0; i < ListTlacDruh->count(); ++i)
        kinds.append(ListTlacDruh->item(i)->text());
    return kinds;
}

void RecordsSection::listScope()
{
    const RecordScope current = scope();
    try {
        m_query.openQuery(RecordQueries::list(current.table), RecordQueries::listParams(current));
    } catch (const DbError&) {
        // Another window on the same ledger may have removed the kind: the lists follow the
        // settings again. A kind that the settings still list is a failure of its own.
        if (current.table.isEmpty() || m_context.settings.kinds().contains(current.table) ||
            KindTables::exists(m_context.database, current.table))
            throw;
        m_context.dialogs.inform(
            QStringLiteral("Druh [%1] mezitím odstranil jiný program.").arg(current.table));
        LoadLists();
    }
}
