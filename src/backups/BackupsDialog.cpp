#include "backups/BackupsDialog.h"

#include "core/Clock.h"
#include "core/Dialogs.h"
#include "core/KindName.h"
#include "data/LedgerSafety.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>

BackupsDialog::BackupsDialog(const SectionContext& context, QWidget* parent)
    : QDialog(parent)
    , m_context(context)
{
    setObjectName(QStringLiteral("FormZalohy"));
    setWindowTitle(QStringLiteral("Zálohy"));
    setFixedSize(560, 300);

    ListZal = new QTreeWidget(this);
    ListZal->setObjectName(QStringLiteral("ListZal"));
    ListZal->setGeometry(8, 8, 544, 248);
    ListZal->setRootIsDecorated(false);
    ListZal->setHeaderLabels({QStringLiteral("Datum a čas"), QStringLiteral("Druhy"),
                              QStringLiteral("Záznamů"), QStringLiteral("Kontaktů")});
    ListZal->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListZal->header()->resizeSection(0, 130);
    ListZal->header()->resizeSection(1, 240);
    ListZal->header()->resizeSection(2, 80);

    ButObnovit = new QPushButton(QStringLiteral("Obnovit"), this);
    ButObnovit->setObjectName(QStringLiteral("ButObnovit"));
    ButObnovit->setGeometry(8, 266, 90, 25);
    ButZavrit = new QPushButton(QStringLiteral("Zavřít"), this);
    ButZavrit->setObjectName(QStringLiteral("ButZavrit"));
    ButZavrit->setGeometry(462, 266, 90, 25);
    connect(ButObnovit, &QPushButton::clicked, this,
            m_context.handler(this, &BackupsDialog::ButObnovitClick));
    connect(ButZavrit, &QPushButton::clicked, this, &QDialog::reject);

    m_context.guarded([this] { listBackups(); });
}

void BackupsDialog::listBackups()
{
    ListZal->clear();
    m_entries = m_context.safety.backups().list();
    m_damaged.clear();
    for (const Backups::Entry& entry : m_entries) {
        const Backups::Summary summary = Backups::summarize(entry);
        m_damaged.append(summary.damaged);
        QStringList kinds;
        for (const QString& kind : summary.kinds)
            kinds.append(KindName::capitals(kind));
        auto* item = new QTreeWidgetItem(ListZal);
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
    if (ListZal->topLevelItemCount() > 0)
        ListZal->setCurrentItem(ListZal->topLevelItem(0));
}

void BackupsDialog::ButObnovitClick()
{
    const int chosen = ListZal->indexOfTopLevelItem(ListZal->currentItem());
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
