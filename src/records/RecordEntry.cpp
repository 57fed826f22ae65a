#include "RecordEntry.h"

#include "RecordsSection.h"
#include "app/Clock.h"
#include "app/Controls.h"
#include "app/GroupBox.h"
#include "app/PictureButton.h"
#include "app/TFormDefault.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace {
// The longest texts that the record columns hold.
constexpr int kTextColumn = 50;
constexpr int kNoteColumn = 255;
} // namespace

RecordEntry::RecordEntry(TFormDefault& form, RecordsSection& records)
    : QObject(&records)
    , m_form(form)
    , m_records(records) {
    setObjectName(QStringLiteral("RecordEntry"));
    buildEntryGroup();
    buildRowPictures();
    EditID = new QLineEdit(form.Panel1);
    EditID->setObjectName(QStringLiteral("EditID"));
    EditID->hide();
    EditStav = new QLineEdit(form.Panel1);
    EditStav->setObjectName(QStringLiteral("EditStav"));
    EditStav->hide();
}

void RecordEntry::buildEntryGroup() {
    GroupPridat = new GroupBox(QStringLiteral(" Přidat záznam "), m_records.GroupZaz);
    GroupPridat->setObjectName(QStringLiteral("GroupPridat"));
    GroupPridat->setGeometry(8, 288, 529, 57);
    GroupPridat->hide();

    addLabel(GroupPridat, QStringLiteral("Datum"), 24, 16);
    addLabel(GroupPridat, QStringLiteral("Ks"), 85, 16);
    addLabel(GroupPridat, QStringLiteral("Cena/Ks"), 130, 16);
    addLabel(GroupPridat, QStringLiteral("Cena celkem"), 196, 16);
    addLabel(GroupPridat, QStringLiteral("Identifikace"), 269, 16);
    addLabel(GroupPridat, QStringLiteral("Poznámka"), 357, 16);
    EditDatum = addEdit(GroupPridat, "EditDatum", 24, 30, 57, kTextColumn);
    EditDatum->setReadOnly(true);
    setCream(EditDatum);
    EditKs = addEdit(GroupPridat, "EditKs", 85, 30, 41, kTextColumn);
    EditCena = addEdit(GroupPridat, "EditCena", 130, 30, 62, kTextColumn);
    EditCelkem = addEdit(GroupPridat, "EditCelkem", 196, 30, 69, kTextColumn);
    EditCelkem->setReadOnly(true);
    EditKrouzek = addEdit(GroupPridat, "EditKrouzek", 269, 30, 84, kTextColumn);
    EditPoz = addEdit(GroupPridat, "EditPoz", 357, 30, 84, kNoteColumn);

    ImgDat = addPictureButton(GroupPridat, "ImgDat", PictureButton::Icon::Edit,
                              QRect(6, 33, 16, 16), QStringLiteral("Umožní změnit datum"));
    const QRect savePlace(471, 30, 51, 21);
    const QString hint = QStringLiteral("Přidá záznam");
    ImgPridat =
        addPictureButton(GroupPridat, "ImgPridat", QStringLiteral("Přidat"), savePlace, hint);
    ImgPridatUp =
        addPictureButton(GroupPridat, "ImgPridatUp", QStringLiteral("Upravit"), savePlace);
    ImgPridatUp->hide();
    ButPridat = addHiddenTwin(GroupPridat, "ButPridat", QStringLiteral("Přidat"), savePlace, hint);

    QWidget::setTabOrder(EditDatum, EditKs);
    QWidget::setTabOrder(EditKs, EditCena);
    QWidget::setTabOrder(EditCena, EditCelkem);
    QWidget::setTabOrder(EditCelkem, EditKrouzek);
    QWidget::setTabOrder(EditKrouzek, EditPoz);
}

void RecordEntry::buildRowPictures() {
    ImgSmaz = addPictureButton(m_records.GroupZaz, "ImgSmaz", PictureButton::Icon::Cross,
                               QRect(14, 86, 16, 16), QStringLiteral("Odstranit záznam"));
    ImgSmaz->hide();
    ImgUpra = addPictureButton(m_records.GroupZaz, "ImgUpra", PictureButton::Icon::Edit,
                               QRect(36, 86, 16, 16), QStringLiteral("Upravit záznam"));
    ImgUpra->hide();
}

void RecordEntry::ClearRecordEntry() {
    EditDatum->setText(m_form.clock().todayText());
    for (QLineEdit* field : {EditKs, EditCena, EditCelkem, EditKrouzek, EditPoz, EditID, EditStav})
        field->clear();
    ImgPridat->show();
    ImgPridatUp->hide();
}
