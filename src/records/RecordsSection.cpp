#include "records/RecordsSection.h"

#include "core/Clock.h"
#include "core/KindName.h"
#include "core/RowCountText.h"
#include "core/Settings.h"
#include "data/QueryObject.h"
#include "data/RecordQueries.h"
#include "records/RecordEntry.h"
#include "records/RecordSearch.h"
#include "widgets/DataGrid.h"
#include "widgets/GroupBox.h"
#include "widgets/PictureButton.h"

#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The side of a record, as the records keep it.
const QString kPurchases = QStringLiteral("N");
const QString kSales = QStringLiteral("P");

// Where a list of years shows the wanted year chosen: at the year, else at the first.
int yearPosition(const QStringList& years, const QString& wanted)
{
    return std::max<int>(0, int(years.indexOf(wanted)));
}

} // namespace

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

    connect(&m_query, &QueryObject::dataChange, this, &RecordsSection::DataSourceDataChange);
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

    GridZaz = new DataGrid(&m_query,
                           {{QStringLiteral("Datum"), 80},
                            {QStringLiteral("Ks"), 50},
                            {QStringLiteral("Cena/Ks"), 60},
                            {QStringLiteral("Cena celkem"), 90},
                            {QStringLiteral("Identifikace"), 100},
                            {QStringLiteral("Poznámka"), 100}},
                           GroupZaz);
    GridZaz->setObjectName(QStringLiteral("GridZaz"));
    GridZaz->setGeometry(11, 104, 520, 169);
    GridZaz->hide();

    m_search = new RecordSearch(m_context, *this, m_query, GroupZaz);
    m_entry = new RecordEntry(m_context, *this, m_query, *GridZaz, GroupZaz);
    ComboDruh->raise();
}

void RecordsSection::LoadLists()
{
    readKindLists(0);
    fillYearCombo(m_context.clock.todayYear());
    ShowKindRecords();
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
    ComboRok->setCurrentIndex(years.isEmpty() ? -1 : yearPosition(years, selected));
}

std::optional<SqlStatement> RecordsSection::countAtStart(const Settings& settings,
                                                         const Clock& clock)
{
    const QStringList kinds = settings.kinds();
    if (!settings.firstRunDone() || kinds.isEmpty())
        return std::nullopt;
    const QStringList years = settings.years();
    const QString today = clock.todayYear();
    const QString year = years.isEmpty() ? today : years.at(yearPosition(years, today));
    return SqlStatement{RecordQueries::list(kinds.first()).countStatement(), {kPurchases, year}};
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
    GroupZaz->setTitle(ComboDruh->currentText());
    for (QWidget* control : std::initializer_list<QWidget*>{GroupZobraz, GroupRok, GridZaz})
        control->show();
    m_search->showControls();
    m_entry->showControls();
    emit kindShown(tableName());
    ClearRecordEntry();
    RadNakupClick();
}

void RecordsSection::RadNakupClick()
{
    const QString year = selectedYear();
    ClearRecordEntry();
    listRecords(sectionCode(), year);
    emit yearListed(year);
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

QString RecordsSection::tableName() const
{
    return m_shownKind;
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

QString RecordsSection::sectionCode() const
{
    return RadNakup->isChecked() ? kPurchases : kSales;
}

QString RecordsSection::selectedYear() const
{
    const QString year = ComboRok->currentText();
    return year.isEmpty() ? m_context.clock.todayYear() : year;
}

void RecordsSection::listRecords(const QString& sectionCode, const QString& year)
{
    m_query.openQuery(RecordQueries::list(tableName()), {sectionCode, year});
}

void RecordsSection::focusGrid()
{
    GridZaz->setFocus();
}
