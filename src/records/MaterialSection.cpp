#include "MaterialSection.h"

#include "MaterialQueries.h"
#include "app/AppError.h"
#include "app/Clock.h"
#include "app/Controls.h"
#include "app/DataGrid.h"
#include "app/Dialogs.h"
#include "app/GroupBox.h"
#include "app/Messages.h"
#include "app/PictureButton.h"
#include "app/TFormDefault.h"
#include "data/QueryObject.h"
#include "records/RecordsSection.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {
// The longest texts that the material columns hold.
constexpr int kTextColumn = 50;
constexpr int kNoteColumn = 255;
} // namespace

MaterialSection::MaterialSection(TFormDefault& form)
    : QObject(&form)
    , m_form(form)
{
    setObjectName(QStringLiteral("MaterialSection"));
    GroupMat = new GroupBox(QStringLiteral("MATERIÁL"), form.Panel1, GroupBox::Caption::BoldGreen);
    GroupMat->setObjectName(QStringLiteral("GroupMat"));
    GroupMat->setGeometry(560, 12, 273, 351);

    buildSearchGroup();
    ImgMsmaz = addPictureButton(GroupMat, "ImgMsmaz", PictureButton::Icon::Cross,
                                QRect(12, 84, 16, 16), QStringLiteral("Odstranit záznam"));
    GridMat = new DataGrid(form.ADOmat,
                           {{QStringLiteral("Druh"), 60},
                            {QStringLiteral("Cena"), 60},
                            {QStringLiteral("Poznámka"), 100}},
                           GroupMat);
    GridMat->setObjectName(QStringLiteral("GridMat"));
    GridMat->setGeometry(8, 102, 254, 169);
    buildEntryGroup();

    connectHandlers();
}

void MaterialSection::connectHandlers()
{
    connect(m_form.ADOmat, &QueryObject::dataChange, this, &MaterialSection::DataMatDataChange);
    onCommand({ImgMpridat, ButMpridat}, this,
              m_form.handler(this, &MaterialSection::ButMpridatClick));
    connect(ImgMsmaz, &PictureButton::clicked, this,
            m_form.handler(this, &MaterialSection::ImgMsmazClick));
    connect(EditMHled, &QLineEdit::textChanged, this,
            m_form.handler(this, &MaterialSection::EditMHledChange));
}

void MaterialSection::buildSearchGroup()
{
    LMDGroupBox1 = new GroupBox(QStringLiteral(" Hledat podle "), GroupMat);
    LMDGroupBox1->setObjectName(QStringLiteral("LMDGroupBox1"));
    LMDGroupBox1->setGeometry(8, 22, 257, 59);
    RadMdruh = addRadio(LMDGroupBox1, "RadMdruh", QStringLiteral("Druh"), 16, 16);
    RadMdruh->setChecked(true);
    RadMcena = addRadio(LMDGroupBox1, "RadMcena", QStringLiteral("Cena"), 72, 16);
    RadMpoz = addRadio(LMDGroupBox1, "RadMpoz", QStringLiteral("Poznámka"), 16, 32);
    addLabel(LMDGroupBox1, QStringLiteral("Hledaný výraz"), 143, 16);
    EditMHled = addEdit(LMDGroupBox1, "EditMHled", 144, 30, 105);
}

void MaterialSection::buildEntryGroup()
{
    GroupMprid = new GroupBox(QStringLiteral(" Přidat záznam "), GroupMat);
    GroupMprid->setObjectName(QStringLiteral("GroupMprid"));
    GroupMprid->setGeometry(8, 286, 257, 57);
    addLabel(GroupMprid, QStringLiteral("Druh"), 8, 16);
    addLabel(GroupMprid, QStringLiteral("Cena"), 68, 16);
    addLabel(GroupMprid, QStringLiteral("Poznámka"), 136, 16);
    EditMDruh = addEdit(GroupMprid, "EditMDruh", 8, 30, 57, kTextColumn);
    EditMcena = addEdit(GroupMprid, "EditMcena", 68, 30, 65, kTextColumn);
    EditMpoz = addEdit(GroupMprid, "EditMpoz", 136, 30, 65, kNoteColumn);
    const QRect place(208, 30, 41, 21);
    const QString hint = QStringLiteral("Přidá záznam");
    std::tie(ImgMpridat, ButMpridat) = addTextCommand(GroupMprid, "ImgMpridat", "ButMpridat",
                                                      QStringLiteral("Přidat"), place, hint);
    QWidget::setTabOrder(EditMDruh, EditMcena);
    QWidget::setTabOrder(EditMcena, EditMpoz);
}

void MaterialSection::listYear(const QString& year)
{
    m_form.ADOmat->openQuery(MaterialQueries::list, {year});
}

void MaterialSection::DataMatDataChange()
{
    m_form.ShowRowCount(*m_form.ADOmat, QStringLiteral("MATERIÁL"), 3);
}

QString MaterialSection::selectedYear() const
{
    return m_form.records->selectedYear();
}

void MaterialSection::ButMpridatClick()
{
    const QString material = EditMDruh->text();
    const QString price = EditMcena->text();
    const QString year = m_form.clock().todayYear();
    if (material.isEmpty() || price.isEmpty()) {
        m_form.dialogs().inform(Messages::FillEverything);
        return;
    }
    m_form.ADOmat->execStatement(MaterialQueries::insert,
                                 {material, price, EditMpoz->text(), year});
    // The year joins the year list, so that the expense can always be listed.
    m_form.records->rememberYear(year, m_form.records->ComboRok->currentText());
    for (QLineEdit* field : {EditMDruh, EditMcena, EditMpoz})
        field->clear();
    GridMat->setFocus();
    listYear(selectedYear());
}

void MaterialSection::ImgMsmazClick()
{
    const auto id = GridMat->focusedRowId(MaterialQueries::Id);
    if (!id) {
        m_form.dialogs().inform(Messages::ChooseRecord);
        return;
    }
    if (!m_form.dialogs().confirm(Messages::ConfirmRemoval))
        return;
    if (m_form.ADOmat->execStatement(MaterialQueries::remove, {*id}) == 0)
        throw AppError(Messages::RemovedRowIsGone);
    listYear(selectedYear());
}

void MaterialSection::EditMHledChange()
{
    const QString column = checkedColumn({{RadMdruh, "Druh"}, {RadMcena, "Kc"}}, "Poznamka");
    m_form.ADOmat->openQuery(MaterialQueries::search(column),
                             {EditMHled->text() + QLatin1Char('%'), selectedYear()});
}
