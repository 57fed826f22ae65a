#include "backups/BackupsDialog.h"

#include "core/Clock.h"
#include "core/Dialogs.h"
#include "core/KindName.h"
#include "data/LedgerSafety.h"
#include "widgets/ObjectNames.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>

BackupsDialog::BackupsDialog(const SectionContext& context, QWidget* parent)
    : QDialog(parent)
    , m_context(context)
{
    setObjectName(ObjectNames::FormZalohy);
    setWindowTitle(QStringLiteral("Zálohy"));
    setFixedSize(560, 300);

    m_backupList = new QTreeWidget(this);
    m_backupList->setObjectName(ObjectNames::ListZal);
    m_backupList->setGeometry(8, 8, 544, 248);
    m_backupList->setRootIsDecorated(false);
    m_backupList->setHeaderLabels({QStringLiteral("Datum a čas"), QStringLiteral("Druhy"),
                                   QStringLiteral("Záznamů"), QStringLiteral("Kontaktů")});
    m_backupList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_backupList->header()->resizeSection(0, 130);
    m_backupList->header()->resizeSection(1, 240);
    m_backupList->header()->resizeSection(2, 80);

    m_restoreButton = new QPushButton(QStringLiteral("Obnovit"), this);
    m_restoreButton->setObjectName(ObjectNames::ButObnovit);
    m_restoreButton->setGeometry(8, 266, 90, 25);
    m_closeButton = new QPushButton(QStringLiteral("Zavřít"), this);
    m_closeButton->setObjectName(ObjectNames::ButZavrit);
    m_closeButton->setGeometry(462, 266, 90, 25);
    connect(m_restoreButton, &QPushButton::clicked, this,
            m_context.handler(this, &BackupsDialog::restoreChosen));
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::reject);

    m_context.guarded([this] { listBackups(); });
}

void BackupsDialog::listBackups()
{
    m_backupList->clear();
    m_entries = m_context.safety.backups().list();
    m_damaged.clear();
    for (const Backups::Entry& entry : m_entries) {
        const Backups::Summary summary = Backups::summarize(entry);
        m_damaged.append(summary.damaged);
        QStringList kinds;
        for (const QString& kind : summary.kinds)
            kinds.append(KindName::capitals(kind));
        auto* item = new QTreeWidgetItem(m_backupList);
        item->setText(0, entry.taken.toString(QStringLiteral("d.M.yyyy H:mm:ss")));
        if (summary.damaged) {
            item->setText(1, QStringLiteral("poškozená, nelze obnovit"));
            item->setForeground(1, Qt::red);
            continue;
        }
        item->setText(1, kinds.join(QStringLiteral(", ")));
        item->setText(2, QString::number(summary.records));
        item->setText(3, QString::number(summary.contacts));
        item->setTextAlignment(2, Qt::AlignCenter);
        item->setTextAlignment(3, Qt::AlignCenter);
    }
    if (m_backupList->topLevelItemCount() > 0)
        m_backupList->setCurrentItem(m_backupList->topLevelItem(0));
}

void BackupsDialog::restoreChosen()
{
    const int chosen = m_backupList->indexOfTopLevelItem(m_backupList->currentItem());
    if (chosen < 0) {
        m_context.dialogs.inform(QStringLiteral("Vyberte zálohu!"));
        return;
    }
    if (m_damaged[chosen]) {
        m_context.dialogs.inform(QStringLiteral("Záloha je poškozená a nelze ji obnovit."));
        return;
    }
    const Backups::Entry entry = m_entries[chosen];
    if (!m_context.dialogs.confirm(
            QStringLiteral("Opravdu chcete obnovit data ze zálohy z %1? Současná data se "
                           "nejprve zálohují, obnovu lze tak vrátit.")
                .arg(entry.taken.toString(QStringLiteral("d.M.yyyy H:mm:ss")))))
        return;
    m_context.safety.restore(entry, m_context.clock.now());
    emit restored();
    listBackups();
}
