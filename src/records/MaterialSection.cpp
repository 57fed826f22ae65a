#include "records/MaterialSection.h"

#include "core/AppError.h"
#include "core/Clock.h"
#include "core/Dialogs.h"
#include "core/FieldLimits.h"
#include "core/Messages.h"
#include "core/RecordTotal.h"
#include "core/RowCountText.h"
#include "core/SearchPattern.h"
#include "data/LedgerSafety.h"
#include "data/MaterialQueries.h"
#include "data/QueryObject.h"
#include "widgets/Controls.h"
#include "widgets/DataGrid.h"
#include "widgets/GridOutput.h"
#include "widgets/GroupBox.h"
#include "widgets/PictureButton.h"
#include "widgets/RowChoice.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

MaterialSection::MaterialSection(const SectionContext& context, QueryObject& query, QWidget* panel)
    : QObject(panel)
    , m_context(context)
    , m_query(query)
{
    setObjectName(QStringLiteral("MaterialSection"));
    GroupMat = addGroupBox(panel, "GroupMat", QStringLiteral("MATERIÁL"), QRect(560, 12, 273, 351),
                           GroupBox::Caption::BoldGreen);

    buildSearchGroup();
    ImgMsmaz = addPictureButton(GroupMat, "ImgMsmaz", PictureButton::Icon::Cross,
                                QRect(12, 84, 16, 16), QStringLiteral("Odstranit záznam"));
    GridMat = new DataGrid(&query,
                           {{QStringLiteral("Druh"), 60},
                            {QStringLiteral("Cena"), 60, TableFile::Column::Kind::Amount},
                            {QStringLiteral("Poznámka"), 100}},
                           GroupMat);
    GridMat->setObjectName(QStringLiteral("GridMat"));
    GridMat->setGeometry(8, 102, 254, 169);
    buildEntryGroup();

    connectHandlers();
}

void MaterialSection::connectHandlers()
{
    connect(&m_query, &QueryObject::currentRecordChanged, this,
            &MaterialSection::DataMatDataChange);
    onCommand({ImgMpridat, ButMpridat}, this,
              m_context.handler(this, &MaterialSection::ButMpridatClick));
    connect(ImgMsmaz, &PictureButton::clicked, this,
            m_context.handler(this, &MaterialSection::ImgMsmazClick));
    connect(EditMHled, &QLineEdit::textChanged, this,
            m_context.handler(this, &MaterialSection::EditMHledChange));
    connect(GridMat, &DataGrid::deleteRequested, this,
            m_context.handler(this, &MaterialSection::ImgMsmazClick));
    GridMat->setRowCommands({ImgMsmaz});
    connect(GridMat, &DataGrid::exportRequested, this, m_context.handler([this] {
        exportGrid(m_context, *GridMat, QStringLiteral("Material_%1.xlsx").arg(m_year));
    }));
    connect(GridMat, &DataGrid::printRequested, this, m_context.handler([this] {
        printGrid(m_context, *GridMat, QStringLiteral("Materiál %1").arg(m_year),
                  QStringLiteral("Material_%1").arg(m_year));
    }));
    // Enter in a field of the entry adds, as the button does.
    for (QLineEdit* field : {EditMDruh, EditMcena, EditMpoz}) {
        connect(field, &QLineEdit::returnPressed, this,
                m_context.handler(this, &MaterialSection::ButMpridatClick));
    }
}

void MaterialSection::buildSearchGroup()
{
    LMDGroupBox1 = addGroupBox(GroupMat, "LMDGroupBox1", QStringLiteral(" Hledat podle "),
                               QRect(8, 22, 257, 59));
    RadMdruh = addRadio(LMDGroupBox1, "RadMdruh", QStringLiteral("Druh"), 16, 16);
    RadMdruh->setChecked(true);
    RadMcena = addRadio(LMDGroupBox1, "RadMcena", QStringLiteral("Cena"), 72, 16);
    RadMpoz = addRadio(LMDGroupBox1, "RadMpoz", QStringLiteral("Poznámka"), 16, 32);
    addLabel(LMDGroupBox1, QStringLiteral("Hledaný výraz"), 143, 16);
    EditMHled = addEdit(LMDGroupBox1, "EditMHled", 144, 30, 105);
}

void MaterialSection::buildEntryGroup()
{
    GroupMprid = addGroupBox(GroupMat, "GroupMprid", QStringLiteral(" Přidat záznam "),
                             QRect(8, 286, 257, 57));
    addLabel(GroupMprid, QStringLiteral("Druh"), 8, 16);
    addLabel(GroupMprid, QStringLiteral("Cena"), 68, 16);
    addLabel(GroupMprid, QStringLiteral("Poznámka"), 136, 16);
    EditMDruh = addEdit(GroupMprid, "EditMDruh", 8, 30, 57, FieldLimits::Text);
    EditMcena = addEdit(GroupMprid, "EditMcena", 68, 30, 65, FieldLimits::Text);
    EditMpoz = addEdit(GroupMprid, "EditMpoz", 136, 30, 65, FieldLimits::Long);
    const QRect place(208, 30, 41, 21);
    const QString hint = QStringLiteral("Přidá záznam");
    std::tie(ImgMpridat, ButMpridat) = addTextCommand(GroupMprid, "ImgMpridat", "ButMpridat",
                                                      QStringLiteral("Přidat"), place, hint);
    setTabChain({EditMDruh, EditMcena, EditMpoz, ImgMpridat});
}

void MaterialSection::listYear(const QString& year)
{
    m_year = year;
    m_query.openQuery(MaterialQueries::list(), {year});
}

void MaterialSection::DataMatDataChange()
{
    emit statusChanged(rowCountText(QStringLiteral("MATERIÁL"), m_query.recordCount()));
}

void MaterialSection::ButMpridatClick()
{
    const QString material = EditMDruh->text();
    const QString price = EditMcena->text();
    // The expense is filed under the listed year, so that it stays in view.
    const QString year = m_year.isEmpty() ? m_context.clock.todayYear() : m_year;
    if (material.isEmpty() || price.isEmpty()) {
        m_context.dialogs.inform(Messages::FillEverything);
        return;
    }
    // The statistics sum the prices: a text that is no whole number is never stored.
    RecordTotal::requireNumber(price);
    // The year joins the year list first: an expense is never stored under a year that no list
    // reaches.
    emit yearUsed(year);
    m_query.execStatement(MaterialQueries::insert, {material, price, EditMpoz->text(), year});
    for (QLineEdit* field : {EditMDruh, EditMcena, EditMpoz})
        field->clear();
    GridMat->setFocus();
    listYear(year);
}

void MaterialSection::ImgMsmazClick()
{
    const auto row = chosenRow(*GridMat, MaterialQueries::Id, m_context.dialogs);
    if (!row)
        return;
    if (!m_context.dialogs.confirm(Messages::ConfirmRemoval))
        return;
    const QString broughtBack =
        QStringLiteral("Obnoven výdaj za materiál: %1").arg(row->texts[MaterialQueries::Druh]);
    if (m_context.safety.removals().removeRow(m_context.database, MaterialQueries::table,
                                              MaterialQueries::remove, row->params(), row->id,
                                              broughtBack) == 0)
        RowAsLoaded::failUnchanged(m_context.database, MaterialQueries::table, row->id,
                                   Messages::RemovedRowIsGone);
    listYear(m_year);
}

void MaterialSection::EditMHledChange()
{
    // An emptied field shows the listing itself, rows without a value in the column included.
    if (EditMHled->text().isEmpty()) {
        listYear(m_year);
        return;
    }
    const QString column = checkedColumn({{RadMdruh, "Druh"}, {RadMcena, "Kc"}}, "Poznamka");
    m_query.openQuery(MaterialQueries::search(column),
                      {beginsWithPattern(EditMHled->text()), m_year});
}
