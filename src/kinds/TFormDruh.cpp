#include "TFormDruh.h"

#include "KindName.h"
#include "app/AppError.h"
#include "app/Dialogs.h"
#include "app/GradientPanel.h"
#include "app/PictureButton.h"
#include "app/TFormDefault.h"
#include "data/QueryObject.h"
#include "data/Schema.h"
#include "records/RecordsSection.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

namespace {
const QString kKindsSection = QStringLiteral("DruhyZ");
constexpr int kItemHeight = 16;
} // namespace

TFormDruh::TFormDruh(TFormDefault& form, RecordsSection& records)
    : QDialog(&form)
    , m_form(form)
    , m_records(records)
{
    setObjectName(QStringLiteral("FormDruh"));
    setWindowTitle(QStringLiteral("Druhy zvířat"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(209, 278);

    LMDLabel2 = new QLabel(QStringLiteral("Zadejte druh :"), this);
    LMDLabel2->setObjectName(QStringLiteral("LMDLabel2"));
    LMDLabel2->setGeometry(8, 8, 68, 15);
    EditDruh = new QLineEdit(this);
    EditDruh->setObjectName(QStringLiteral("EditDruh"));
    EditDruh->setGeometry(8, 24, 129, 21);

    ListDruh = new QTreeWidget(this);
    ListDruh->setObjectName(QStringLiteral("ListDruh"));
    ListDruh->setGeometry(8, 56, 193, 185);
    ListDruh->setHeaderLabel(QStringLiteral("Seznam druhů"));
    ListDruh->header()->resizeSection(0, 193);
    ListDruh->setRootIsDecorated(false);
    ListDruh->setUniformRowHeights(true);
    ListDruh->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QWidget::setTabOrder(EditDruh, ListDruh);

    const QRect addPlace(144, 24, 59, 21), removePlace(8, 248, 75, 25),
        closePlace(125, 248, 75, 25);
    const auto add = addTextCommand(this, "ImgPrid", "ButPrid", QStringLiteral("Přidat"), addPlace);
    const auto remove =
        addTextCommand(this, "ImgOdstr", "ButOdstr", QStringLiteral("Odstranit"), removePlace);
    const auto close =
        addTextCommand(this, "ImgZav", "ButZav", QStringLiteral("Zavřít"), closePlace);
    std::tie(ImgPrid, ButPrid) = add;
    std::tie(ImgOdstr, ButOdstr) = remove;
    std::tie(ImgZav, ButZav) = close;
    onCommand(add, this, form.handler(this, &TFormDruh::ButPridClick));
    onCommand(remove, this, form.handler(this, &TFormDruh::ButOdstrClick));
    onCommand(close, this, form.handler(this, &TFormDruh::ButZavClick));

    form.guarded([this] { FormCreate(); });
}

void TFormDruh::FormCreate()
{
    for (const QString& kind : m_form.settings().readKeys(kKindsSection))
        appendToList(kind);
    // A first run that finds kinds in the settings opens this dialog before the main window
    // has listed them: removals go by position, so the lists must agree first.
    m_records.syncKindLists();
}

void TFormDruh::appendToList(const QString& kindName)
{
    auto* item = new QTreeWidgetItem(ListDruh, {kindName});
    item->setSizeHint(0, QSize(0, kItemHeight));
}

int TFormDruh::selectedIndex() const
{
    const QList<QTreeWidgetItem*> selected = ListDruh->selectedItems();
    return selected.isEmpty() ? -1 : ListDruh->indexOfTopLevelItem(selected.first());
}

void TFormDruh::ButPridClick()
{
    if (EditDruh->text().isEmpty()) {
        m_form.dialogs().inform(QStringLiteral("Zadejte druh zvířete!"));
        EditDruh->setFocus();
        return;
    }
    EditDruh->setText(EditDruh->text().replace(QLatin1Char(' '), QLatin1Char('_')));
    const QString kindName = EditDruh->text();

    CreateKindTable(kindName);
    m_form.settings().writeValue(kKindsSection, kindName, QString());
    appendToList(kindName);
    // Reads the main window's kind lists from the settings again, the new kind last.
    m_records.LoadLists();
    EditDruh->clear();
    EditDruh->setFocus();
}

void TFormDruh::ButOdstrClick()
{
    const int index = selectedIndex();
    if (index < 0) {
        m_form.dialogs().inform(QStringLiteral("Zvolte druh ze seznamu!"));
        EditDruh->setFocus();
        return;
    }
    const QString kindName = ListDruh->topLevelItem(index)->text(0);
    if (KindName::capitals(kindName) == m_records.tableName()) {
        m_form.dialogs().inform(QStringLiteral("Nelze odebrat, druh [") + kindName +
                                QStringLiteral("] je právě používán aplikací."));
        return;
    }
    if (!m_form.dialogs().confirm(QStringLiteral("Opravdu chcete druh [") + kindName +
                                  QStringLiteral("] odstranit? Odstraní se tak i všechny "
                                                 "záznamy k tomuto druhu.")))
        return;

    DropKindTable(kindName);
    m_form.settings().deleteKey(kKindsSection, kindName);
    // The three lists hold the same kinds in the same order: remove the same position.
    delete ListDruh->takeTopLevelItem(index);
    delete m_records.ListTlacDruh->takeItem(index);
    m_records.ComboDruh->removeItem(index);
    ListDruh->clearSelection();
    m_records.ShowKindRecords();
    EditDruh->setFocus();
}

void TFormDruh::ButZavClick()
{
    close();
}

bool TFormDruh::FormCloseQuery()
{
    if (ListDruh->topLevelItemCount() == 0) {
        m_form.dialogs().inform(QStringLiteral("Nebyl zadán žádný druh zvířat. Zadání je nutné "
                                               "pro pokračování aplikace."));
        EditDruh->setFocus();
        return false;
    }
    m_form.settings().writeValue(QStringLiteral("View"), QStringLiteral("ex"), QStringLiteral("1"));
    return true;
}

void TFormDruh::reject()
{
    m_form.guarded([this] {
        if (FormCloseQuery())
            QDialog::reject();
    });
}

void TFormDruh::paintEvent(QPaintEvent*)
{
    paintGradient(this, MoneyGreen, Qt::white);
}

void TFormDruh::CreateKindTable(const QString& kindName)
{
    if (const QString refusal = KindName::refusal(kindName); !refusal.isEmpty())
        throw AppError(refusal);
    m_form.ADOQuery->execStatement(Schema::createKindTable(kindName));
}

void TFormDruh::DropKindTable(const QString& kindName)
{
    m_form.ADOQuery->execStatement(Schema::dropKindTable(kindName));
}
