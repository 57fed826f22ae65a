#include "kinds/KindsDialog.h"

#include "core/Dialogs.h"
#include "core/KindName.h"
#include "core/Settings.h"
#include "ledger/Ledger.h"
#include "widgets/BackupFirst.h"
#include "widgets/GradientPanel.h"
#include "widgets/ObjectNames.h"
#include "widgets/PictureButton.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPalette>
#include <QPushButton>
#include <QTreeWidget>

namespace {
constexpr int kItemHeight = 16;
} // namespace

KindsDialog::KindsDialog(const SectionContext& context, const QString& kindInUse, QWidget* parent)
    : QDialog(parent)
    , m_context(context)
    , m_kindInUse(kindInUse)
{
    setObjectName(ObjectNames::FormDruh);
    setWindowTitle(tr("Druhy zvířat"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(209, 278);
    // The window's colours are its own, whatever the desktop's theme: dark text on its green.
    setPalette(QPalette(Qt::white));

    m_nameLabel = new QLabel(tr("Zadejte druh :"), this);
    m_nameLabel->setObjectName(ObjectNames::LMDLabel2);
    m_nameLabel->setGeometry(8, 8, 68, 15);
    m_nameEdit = new QLineEdit(this);
    m_nameEdit->setObjectName(ObjectNames::EditDruh);
    m_nameEdit->setGeometry(8, 24, 129, 21);
    m_nameLabel->setBuddy(m_nameEdit);

    m_kindList = new QTreeWidget(this);
    m_kindList->setObjectName(ObjectNames::ListDruh);
    m_kindList->setGeometry(8, 56, 193, 185);
    m_kindList->setHeaderLabel(tr("Seznam druhů"));
    m_kindList->header()->resizeSection(0, 193);
    m_kindList->setRootIsDecorated(false);
    m_kindList->setUniformRowHeights(true);
    m_kindList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QWidget::setTabOrder(m_nameEdit, m_kindList);
    m_kindList->installEventFilter(this);

    const QRect addPlace(144, 24, 59, 21), removePlace(8, 248, 75, 25),
        closePlace(125, 248, 75, 25);
    const auto add =
        addTextCommand(this, ObjectNames::ImgPrid, ObjectNames::ButPrid, tr("Přidat"), addPlace);
    const auto remove = addTextCommand(this, ObjectNames::ImgOdstr, ObjectNames::ButOdstr,
                                       tr("Odstranit"), removePlace);
    const auto close =
        addTextCommand(this, ObjectNames::ImgZav, ObjectNames::ButZav, tr("Zavřít"), closePlace);
    std::tie(m_addPicture, m_addButton) = add;
    std::tie(m_removePicture, m_removeButton) = remove;
    std::tie(m_closePicture, m_closeButton) = close;
    onCommand(add, this, m_context.handler(this, &KindsDialog::addKind));
    onCommand(remove, this, m_context.handler(this, &KindsDialog::removeKind));
    onCommand(close, this, m_context.handler(this, &KindsDialog::closeDialog));
    // Enter in the name field adds the kind, as "Přidat" does.
    connect(m_nameEdit, &QLineEdit::returnPressed, this,
            m_context.handler(this, &KindsDialog::addKind));

    m_context.guarded([this] { listKinds(); });
}

void KindsDialog::listKinds()
{
    for (const QString& kind : m_context.settings.kinds())
        appendToList(kind);
}

void KindsDialog::setKindInUse(const QString& tableName)
{
    m_kindInUse = tableName;
}

void KindsDialog::appendToList(const QString& kindName)
{
    auto* item = new QTreeWidgetItem(m_kindList, {kindName});
    item->setSizeHint(0, QSize(0, kItemHeight));
}

int KindsDialog::selectedIndex() const
{
    const QList<QTreeWidgetItem*> selected = m_kindList->selectedItems();
    return selected.isEmpty() ? -1 : m_kindList->indexOfTopLevelItem(selected.first());
}

void KindsDialog::addKind()
{
    if (m_nameEdit->text().isEmpty()) {
        m_context.dialogs.inform(tr("Zadejte druh zvířete!"));
        m_nameEdit->setFocus();
        return;
    }
    m_nameEdit->setText(m_nameEdit->text().replace(QLatin1Char(' '), QLatin1Char('_')));
    const QString kindName = m_nameEdit->text();

    m_context.ledger.addKind(kindName);
    appendToList(kindName);
    emit kindAdded();
    m_nameEdit->clear();
    m_nameEdit->setFocus();
}

void KindsDialog::removeKind()
{
    const int index = selectedIndex();
    if (index < 0) {
        m_context.dialogs.inform(tr("Zvolte druh ze seznamu!"));
        m_nameEdit->setFocus();
        return;
    }
    const QString kindName = m_kindList->topLevelItem(index)->text(0);
    if (kindName == m_kindInUse) {
        m_context.dialogs.inform(
            tr("Nelze odebrat, druh [%1] je právě používán aplikací.").arg(kindName));
        return;
    }
    if (!m_context.dialogs.confirm(tr("Opravdu chcete druh [%1] odstranit? Odstraní se tak i "
                                      "všechny záznamy k tomuto druhu.")
                                       .arg(kindName)))
        return;

    // The kind's records go with it: the ledger is backed up first, and the removal can be
    // taken back during the session. Without a backup, the user decides again.
    const auto question = [&](const QString& reason) {
        const qint64 records = m_context.ledger.recordCount(kindName);
        return tr("Zálohu nelze vytvořit (%1). Přesto odstranit druh %2 %3?")
            .arg(reason, KindName::capitals(kindName),
                 records == 0   ? tr("bez záznamů")
                 : records == 1 ? tr("s jeho jediným záznamem")
                                : tr("se všemi %Ln záznamy", nullptr, int(records)));
    };
    if (!backUpOrAsk(m_context, {BackupManifest::Reason::BeforeKindRemoval, kindName}, question))
        return;
    m_context.ledger.removeKind(kindName);
    // The main window's kind lists hold the same kinds in the same order.
    delete m_kindList->takeTopLevelItem(index);
    m_kindList->clearSelection();
    emit kindRemoved(index);
    m_nameEdit->setFocus();
}

void KindsDialog::closeDialog()
{
    close();
}

bool KindsDialog::canClose()
{
    if (m_kindList->topLevelItemCount() == 0) {
        m_context.dialogs.inform(tr("Nebyl zadán žádný druh zvířat. Zadání je nutné "
                                    "pro pokračování aplikace."));
        // The program cannot go on without a kind, but the user can always leave it.
        if (m_context.dialogs.confirm(tr("Ukončit program?"))) {
            done(QuitProgram);
            return false;
        }
        m_nameEdit->setFocus();
        return false;
    }
    // A marker that cannot be written only means the next start asks for the kinds again.
    m_context.guarded([this] { m_context.settings.markFirstRunDone(); });
    return true;
}

void KindsDialog::reject()
{
    m_context.guarded([this] {
        if (canClose())
            QDialog::reject();
    });
}

bool KindsDialog::eventFilter(QObject* watched, QEvent* event)
{
    // The list highlights the kind it stands on as soon as it has the focus, so that the arrows,
    // Home and "Odstranit" act on the kind that is shown chosen.
    if (watched == m_kindList && event->type() == QEvent::FocusIn &&
        m_kindList->selectedItems().isEmpty() && m_kindList->topLevelItemCount() > 0) {
        QTreeWidgetItem* current = m_kindList->currentItem();
        m_kindList->setCurrentItem(current ? current : m_kindList->topLevelItem(0));
    }
    return QDialog::eventFilter(watched, event);
}

void KindsDialog::paintEvent(QPaintEvent*)
{
    paintGradient(this, MoneyGreen, Qt::white);
}
