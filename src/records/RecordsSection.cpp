#include "RecordsSection.h"

#include "MaterialSection.h"
#include "RecordEntry.h"
#include "RecordQueries.h"
#include "RecordSearch.h"
#include "app/Clock.h"
#include "app/DataGrid.h"
#include "app/GradientPanel.h"
#include "app/GroupBox.h"
#include "app/PictureButton.h"
#include "app/TFormDefault.h"
#include "data/QueryObject.h"
#include "kinds/KindName.h"

#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace {
const QString kKindsSection = QStringLiteral("DruhyZ");
const QString kYearsSection = QStringLiteral("Rocniky");
} // namespace

RecordsSection::RecordsSection(TFormDefault& form, MaterialSection& material)
    : QObject(&form)
    , m_form(form)
    , m_material(material)
{
    setObjectName(QStringLiteral("RecordsSection"));
    ListTlacDruh = new QListWidget(form.Panel1);
    ListTlacDruh->setObjectName(QStringLiteral("ListTlacDruh"));
    ListTlacDruh->hide();
    buildYearGroup();
    buildRecordsGroup();

    connect(form.ADOQuery, &QueryObject::dataChange, this, &RecordsSection::DataSourceDataChange);
}

void RecordsSection::buildYearGroup()
{
    GroupRok = new GroupBox(QStringLiteral(" Ročník "), m_form.LMDPanelFill1);
    GroupRok->setObjectName(QStringLiteral("GroupRok"));
    GroupRok->setGeometry(8, 4, 81, 45);
    GroupRok->hide();
    ComboRok = new QComboBox(GroupRok);
    ComboRok->setObjectName(QStringLiteral("ComboRok"));
    ComboRok->setGeometry(8, 16, 65, 21);
    connect(ComboRok, &QComboBox::activated, this,
            m_form.handler(this, &RecordsSection::RadNakupClick));
}

void RecordsSection::buildRecordsGroup()
{
    GroupZaz = new GroupBox(QStringLiteral("ZÁZNAMY"), m_form.Panel1, GroupBox::Caption::BoldGreen);
    GroupZaz->setObjectName(QStringLiteral("GroupZaz"));
    GroupZaz->setGeometry(8, 10, 545, 353);

    // The kind list stands on the records group's top edge, in place of its caption's tail.
    ComboDruh = new QComboBox(m_form.Panel1);
    ComboDruh->setObjectName(QStringLiteral("ComboDruh"));
    ComboDruh->setGeometry(16, 10, 289, 21);
    setGreenFont(ComboDruh);
    connect(ComboDruh, &QComboBox::activated, this,
            m_form.handler(this, &RecordsSection::ComboDruhChange));

    const QString hint = QStringLiteral("Umožní přidat/odebrat druh zvířat");
    const QRect place(424, 0, 113, 21);
    const auto kinds = addTextCommand(GroupZaz, "ImgUpDruh", "ButUpDruh",
                                      QStringLiteral("Upravit druhy"), place, hint);
    std::tie(ImgUpDruh, ButUpDruh) = kinds;
    onCommand(kinds, this, m_form.handler(&m_form, &TFormDefault::ButUpDruhClick));

    GroupZobraz = new GroupBox(QStringLiteral(" Zobrazit "), GroupZaz);
    GroupZobraz->setObjectName(QStringLiteral("GroupZobraz"));
    GroupZobraz->setGeometry(8, 24, 89, 57);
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
                m_form.handler(this, &RecordsSection::RadNakupClick));
    }

    GridZaz = new DataGrid(m_form.ADOQuery,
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

    search = new RecordSearch(m_form, *this);
    entry = new RecordEntry(m_form, *this);
    ComboDruh->raise();
}

void RecordsSection::LoadLists()
{
    readKindLists(0);
    fillYearCombo(m_form.clock().todayYear());
    ShowKindRecords();
}

void RecordsSection::syncKindLists()
{
    readKindLists(ComboDruh->currentIndex());
}

void RecordsSection::readKindLists(int selected)
{
    ListTlacDruh->clear();
    ListTlacDruh->addItems(m_form.settings().readKeys(kKindsSection));
    ComboDruh->clear();
    for (int i = 0; i < ListTlacDruh->count(); ++i)
        ComboDruh->addItem(KindName::capitals(ListTlacDruh->item(i)->text()));
    if (ComboDruh->count() > 0)
        ComboDruh->setCurrentIndex(std::clamp(selected, 0, ComboDruh->count() - 1));
}

void RecordsSection::fillYearCombo(const QString& selected)
{
    ComboRok->clear();
    ComboRok->addItems(m_form.settings().readKeys(kYearsSection));
    int position = 0;
    for (int i = 0; i < ComboRok->count(); ++i) {
        if (ComboRok->itemText(i) == selected)
            position = i;
    }
    ComboRok->setCurrentIndex(ComboRok->count() > 0 ? position : -1);
}

void RecordsSection::rememberYear(const QString& year, const QString& selected)
{
    m_form.settings().writeValue(kYearsSection, year, QString());
    fillYearCombo(selected);
}

void RecordsSection::ShowKindRecords()
{
    GroupZaz->setTitle(KindName::capitals(ComboDruh->currentText()));
    for (QWidget* control :
         QList<QWidget*>{GroupZobraz, GroupRok, search->GroupHledat, entry->ImgUpra, entry->ImgSmaz,
                         GridZaz, entry->GroupPridat})
        control->show();
    ClearRecordEntry();
    RadNakupClick();
}

void RecordsSection::RadNakupClick()
{
    const QString year = selectedYear();
    ClearRecordEntry();
    listRecords(sectionCode(), year);
    m_material.listYear(year);
}

void RecordsSection::ComboDruhChange()
{
    ShowKindRecords();
}

void RecordsSection::ClearRecordEntry()
{
    entry->ClearRecordEntry();
}

void RecordsSection::DataSourceDataChange()
{
    m_form.ShowRowCount(*m_form.ADOQuery, ComboDruh->currentText(), 0);
}

QString RecordsSection::tableName() const
{
    return GroupZaz->title();
}

QString RecordsSection::sectionCode() const
{
    return RadNakup->isChecked() ? QStringLiteral("N") : QStringLiteral("P");
}

QString RecordsSection::selectedYear() const
{
    const QString year = ComboRok->currentText();
    return year.isEmpty() ? m_form.clock().todayYear() : year;
}

void RecordsSection::listRecords(const QString& sectionCode, const QString& year)
{
    m_form.ADOQuery->openQuery(RecordQueries::list(tableName()), {sectionCode, year});
}
