#include "MaterialSection.h"

#include "MaterialQueries.h"
#include "app/Controls.h"
#include "app/DataGrid.h"
#include "app/GroupBox.h"
#include "app/PictureButton.h"
#include "app/TFormDefault.h"
#include "data/QueryObject.h"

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
    , m_form(form) {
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

    connect(form.ADOmat, &QueryObject::dataChange, this, &MaterialSection::DataMatDataChange);
}

void MaterialSection::buildSearchGroup() {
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

void MaterialSection::buildEntryGroup() {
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
    ImgMpridat = addPictureButton(GroupMprid, "ImgMpridat", QStringLiteral("Přidat"), place, hint);
    ButMpridat = addHiddenTwin(GroupMprid, "ButMpridat", QStringLiteral("Přidat"), place, hint);
    QWidget::setTabOrder(EditMDruh, EditMcena);
    QWidget::setTabOrder(EditMcena, EditMpoz);
}

void MaterialSection::listYear(const QString& year) {
    m_form.ADOmat->openQuery(MaterialQueries::list, {year});
}

void MaterialSection::DataMatDataChange() {
    m_form.ShowRowCount(*m_form.ADOmat, QStringLiteral("MATERIÁL"), 3);
}
