/*
 * Builds the group of material expenses and carries out its commands on one query, which the grid
 * shows. listYear() sets the year that adding, searching, exporting and printing go by and opens
 * its listing; search() opens a narrower one on the same query. Adding and removing go through the
 * ledger and then list the year again, so the change comes into view. The controls are built
 * before connectHandlers() runs, as it needs their pointers.
 */
#include "records/MaterialSection.h"

#include "core/Clock.h"
#include "core/Dialogs.h"
#include "core/FieldLimits.h"
#include "core/RecordTotal.h"
#include "core/SearchPattern.h"
#include "ledger/Ledger.h"
#include "ledger/MaterialQueries.h"
#include "ledger/QueryObject.h"
#include "preview/GridOutput.h"
#include "widgets/Controls.h"
#include "widgets/DataGrid.h"
#include "widgets/GroupBox.h"
#include "widgets/Messages.h"
#include "widgets/ObjectNames.h"
#include "widgets/PictureButton.h"
#include "widgets/RowChoice.h"
#include "widgets/RowCountText.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

MaterialSection::MaterialSection(const SectionContext& context, QueryObject& query, QWidget* panel)
    : QObject(panel)
    , m_context(context)
    , m_query(query)
{
    setObjectName(ObjectNames::MaterialSection);
    m_materialGroup = addGroupBox(panel, ObjectNames::GroupMat, tr("MATERIÁL"),
                                  QRect(560, 12, 273, 351), GroupBox::Caption::BoldGreen);

    buildSearchGroup();
    m_removePicture =
        addPictureButton(m_materialGroup, ObjectNames::ImgMsmaz, PictureButton::Icon::Cross,
                         QRect(12, 84, 16, 16), tr("Odstranit záznam"));
    m_grid = new DataGrid(&query,
                          {{tr("Druh"), 60},
                           {tr("Cena"), 60, TableFile::Column::Kind::Amount},
                           {tr("Poznámka"), 100}},
                          m_materialGroup);
    m_grid->setObjectName(ObjectNames::GridMat);
    m_grid->setGeometry(8, 102, 254, 169);
    buildEntryGroup();
    m_grid->reachFrom(m_materialGroup);

    connectHandlers();
}

void MaterialSection::connectHandlers()
{
    // The count is worked out anew whenever the current record changes, so the methods that open a
    // listing do not call showCount() themselves.
    connect(&m_query, &QueryObject::currentRecordChanged, this, &MaterialSection::showCount);
    onCommand({m_addPicture, m_addButton}, this,
              m_context.handler(this, &MaterialSection::addExpense));
    connect(m_removePicture, &PictureButton::clicked, this,
            m_context.handler(this, &MaterialSection::removeCurrentExpense));
    // textChanged runs the search at every change of the text, without a button or Enter.
    connect(m_searchEdit, &QLineEdit::textChanged, this,
            m_context.handler(this, &MaterialSection::search));
    connect(m_grid, &DataGrid::deleteRequested, this,
            m_context.handler(this, &MaterialSection::removeCurrentExpense));
    m_grid->setRowCommands({m_removePicture});
    // The year is read when the command runs, not when it is connected: with 2006 listed, the file
    // offered is Material_2006.xlsx.
    connect(m_grid, &DataGrid::exportRequested, this, m_context.handler([this] {
        const QString title = tr("Materiál %1").arg(m_year);
        exportGrid(m_context, *m_grid, QStringLiteral("Material_%1.xlsx").arg(m_year),
                   {title, title});
    }));
    connect(m_grid, &DataGrid::printRequested, this, m_context.handler([this] {
        printGrid(m_context, *m_grid, tr("Materiál %1").arg(m_year),
                  QStringLiteral("Material_%1").arg(m_year));
    }));
    // Enter in a field of the entry adds, as the button does.
    for (QLineEdit* field : {m_itemEdit, m_priceEdit, m_noteEdit}) {
        connect(field, &QLineEdit::returnPressed, this,
                m_context.handler(this, &MaterialSection::addExpense));
    }
}

void MaterialSection::buildSearchGroup()
{
    m_searchGroup = addGroupBox(m_materialGroup, ObjectNames::LMDGroupBox1, tr(" Hledat podle "),
                                QRect(8, 22, 257, 59));
    m_itemChoice = addRadio(m_searchGroup, ObjectNames::RadMdruh, tr("Druh"), 16, 16);
    // One choice is checked from the start, so search() has a column to look in before the user
    // picks one.
    m_itemChoice->setChecked(true);
    m_priceChoice = addRadio(m_searchGroup, ObjectNames::RadMcena, tr("Cena"), 72, 16);
    m_noteChoice = addRadio(m_searchGroup, ObjectNames::RadMpoz, tr("Poznámka"), 16, 32);
    QLabel* const searchCaption = addLabel(m_searchGroup, tr("Hledaný výraz"), 143, 16);
    m_searchEdit = addEdit(m_searchGroup, ObjectNames::EditMHled, 144, 30, 105);
    searchCaption->setBuddy(m_searchEdit);
}

void MaterialSection::buildEntryGroup()
{
    m_entryGroup = addGroupBox(m_materialGroup, ObjectNames::GroupMprid, tr(" Přidat záznam "),
                               QRect(8, 286, 257, 57));
    const QList<QLabel*> captions{addLabel(m_entryGroup, tr("Druh"), 8, 16),
                                  addLabel(m_entryGroup, tr("Cena"), 68, 16),
                                  addLabel(m_entryGroup, tr("Poznámka"), 136, 16)};
    m_itemEdit = addEdit(m_entryGroup, ObjectNames::EditMDruh, 8, 30, 57, FieldLimits::Text);
    m_priceEdit = addEdit(m_entryGroup, ObjectNames::EditMcena, 68, 30, 65, FieldLimits::Text);
    m_noteEdit = addEdit(m_entryGroup, ObjectNames::EditMpoz, 136, 30, 65, FieldLimits::Long);
    captionFields(captions, {m_itemEdit, m_priceEdit, m_noteEdit});
    const QRect place(208, 30, 41, 21);
    const QString hint = tr("Přidá záznam");
    // The picture and the button are two controls for one command in the same place;
    // connectHandlers() ties both to addExpense().
    std::tie(m_addPicture, m_addButton) = addTextCommand(
        m_entryGroup, ObjectNames::ImgMpridat, ObjectNames::ButMpridat, tr("Přidat"), place, hint);
    setTabChain({m_itemEdit, m_priceEdit, m_noteEdit, m_addPicture});
}

void MaterialSection::listYear(const QString& year)
{
    // Stored for the commands that come later: a new expense, a search, a removal and the titles
    // of exports and printouts all take the year from here.
    m_year = year;
    // The entry files an expense under the year listed: it says which one that is.
    m_entryGroup->setTitle(year.isEmpty() ? tr(" Přidat záznam ")
                                          : tr(" Přidat záznam do roku %1 ").arg(year));
    m_query.openQuery(MaterialQueries::list(), MaterialQueries::listParams(year));
}

void MaterialSection::showCount()
{
    emit statusChanged(rowCountText(tr("MATERIÁL"), m_query.knownRecordCount()));
}

void MaterialSection::addExpense()
{
    const QString material = m_itemEdit->text();
    const QString price = m_priceEdit->text();
    // The expense is filed under the listed year, so that it stays in view.
    const QString year = m_year.isEmpty() ? m_context.clock.todayYear() : m_year;
    // The note may stay empty; the item and the price may not.
    if (material.isEmpty() || price.isEmpty()) {
        m_context.dialogs.inform(Messages::fillEverything());
        return;
    }
    // The statistics sum the prices: a text that is no whole number of crowns is never stored,
    // and one written as the program prints money is stored as its number.
    m_context.ledger.addExpense(year,
                                {material, RecordTotal::wholeCrowns(price), m_noteEdit->text()});
    // Sent after the ledger call has returned, so a listener that reads the years again finds the
    // new expense's year. If the price or the ledger call throws, neither this nor the clearing
    // below is reached, and the fields keep what was typed.
    emit expenseAdded();
    for (QLineEdit* field : {m_itemEdit, m_priceEdit, m_noteEdit})
        field->clear();
    m_grid->setFocus();
    // Opens the full listing of the year, also when a search had narrowed it, so the new expense
    // shows whatever the search was for.
    listYear(year);
}

void MaterialSection::removeCurrentExpense()
{
    // The row is removed inside the callback, and the listing is read again only when
    // removeChosenRow() reports a removal; otherwise the grid stays as it was. The ledger receives
    // the row as loaded, together with a text saying that the expense was restored, named by its
    // Druh.
    if (removeChosenRow(
            *m_grid, MaterialQueries::Id, m_context.dialogs, [this](const LoadedRow& row) {
                m_context.ledger.removeRow(
                    Ledger::Area::Material, {}, row,
                    tr("Obnoven výdaj za materiál: %1").arg(row.texts[MaterialQueries::Druh]));
            }))
        listYear(m_year);
}

void MaterialSection::search()
{
    // An emptied field shows the listing itself, rows without a value in the column included.
    if (m_searchEdit->text().isEmpty()) {
        listYear(m_year);
        return;
    }
    // These are the names of the columns in the query, not the captions on screen: the choice
    // shown as "Cena" looks in Kc.
    const QString column = checkedChoice({{m_itemChoice, QStringLiteral("Druh")},
                                          {m_priceChoice, QStringLiteral("Kc")},
                                          {m_noteChoice, QStringLiteral("Poznamka")}})
                               .second;
    // The column, one of the three names above, shapes the query itself, while the typed text goes
    // in as a parameter, turned into a pattern for the beginning of the value. The year is passed
    // too, so a search stays within the year listed.
    m_query.openQuery(
        MaterialQueries::search(column),
        MaterialQueries::searchParams(beginsWithPattern(m_searchEdit->text()), m_year));
}
