/*
 * Shows the backups in a list and carries out the commands on them: restoring one, making one,
 * emptying the kept removals and choosing a second place for copies. The constructor builds the
 * widgets, connects the commands through the context's handler and fills the list. listBackups
 * fills m_entries and the rows together and in the same order, so a row's number is also the index
 * of its entry; the commands that make or restore a backup call it again to keep that true.
 * Results leave through statusChanged and restored.
 */
#include "backups/BackupsDialog.h"

#include "core/Clock.h"
#include "core/Dialogs.h"
#include "core/KindName.h"
#include "ledger/Ledger.h"
#include "safety/LedgerSafety.h"
#include "widgets/FailureText.h"
#include "widgets/ObjectNames.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QHeaderView>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

BackupsDialog::BackupsDialog(const SectionContext& context, QWidget* parent)
    : QDialog(parent)
    , m_context(context)
{
    setObjectName(ObjectNames::FormZalohy);
    setWindowTitle(tr("Zálohy"));
    // Room for the columns at first; the window may grow, and its texts with it.
    resize(720, 300);

    m_backupList = new QTreeWidget(this);
    m_backupList->setObjectName(ObjectNames::ListZal);
    m_backupList->setRootIsDecorated(false);
    m_backupList->setHeaderLabels({tr("Datum a čas"), tr("Důvod"), tr("Druhů"), tr("Záznamů"),
                                   tr("Materiál"), tr("Kontaktů")});
    m_backupList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Widths of the first five columns, 600 of the window's 720 pixels together. The sixth takes
    // what is left, as a tree's header stretches its last section by default.
    for (const auto& [column, width] : {std::pair{0, 130}, {1, 250}, {2, 60}, {3, 90}, {4, 70}})
        m_backupList->header()->resizeSection(column, width);

    auto* buttons = new QDialogButtonBox(this);
    const auto addButton = [buttons](const QString& text, const char* name,
                                     QDialogButtonBox::ButtonRole role) {
        QPushButton* button = buttons->addButton(text, role);
        button->setObjectName(QLatin1String(name));
        return button;
    };
    // Buttons with ActionRole neither accept nor reject the dialog, so the window stays open after
    // their commands.
    m_restoreButton =
        addButton(tr("Obnovit"), ObjectNames::ButObnovit, QDialogButtonBox::ActionRole);
    m_backUpButton =
        addButton(tr("Zálohovat teď"), ObjectNames::ButZalohovat, QDialogButtonBox::ActionRole);
    m_emptyButton = addButton(tr("Vysypat"), ObjectNames::ButVysypat, QDialogButtonBox::ActionRole);
    m_emptyButton->setToolTip(tr("Zapomene odstraněné záznamy a druhy, které by Ctrl+Z vrátilo"));
    m_secondPlaceButton =
        addButton(tr("Druhé místo…"), ObjectNames::ButDruheMisto, QDialogButtonBox::ActionRole);
    m_secondPlaceButton->setToolTip(tr("Složka, kam se každá záloha zkopíruje také "
                                       "(USB disk, síťový disk)"));
    // RejectRole makes a click emit the box's rejected signal, which is connected to reject()
    // below; the button needs no handler of its own.
    m_closeButton = addButton(tr("Zavřít"), ObjectNames::ButZavrit, QDialogButtonBox::RejectRole);

    // A ledger only read can be backed up, not restored or emptied.
    if (const std::optional<QString>& heldBy = m_context.ledger.heldBy()) {
        // The reason replaces the tooltip set above for emptying, so that a disabled button
        // explains itself.
        for (QPushButton* change : {m_restoreButton, m_emptyButton}) {
            change->setEnabled(false);
            change->setToolTip(FailureText::readOnlyReason(*heldBy));
        }
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_backupList);
    layout->addWidget(buttons);

    connect(m_restoreButton, &QPushButton::clicked, this,
            m_context.handler(this, &BackupsDialog::restoreChosen));
    connect(m_backUpButton, &QPushButton::clicked, this,
            m_context.handler(this, &BackupsDialog::backUpNow));
    connect(m_emptyButton, &QPushButton::clicked, this,
            m_context.handler(this, &BackupsDialog::emptyRemovals));
    connect(m_secondPlaceButton, &QPushButton::clicked, this,
            m_context.handler(this, &BackupsDialog::chooseSecondPlace));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // The first listing is called directly and not by a click, so guarded wraps it where handler
    // wraps the buttons' commands.
    m_context.guarded([this] { listBackups(); });
}

namespace {

// The format goes through tr, so a translation can order the date its own way. Day, month and hour
// are printed without a leading zero, minutes and seconds with one.
QString whenTaken(const Backups::Entry& entry)
{
    return entry.taken.toString(BackupsDialog::tr("d.M.yyyy H:mm:ss"));
}

// Why a backup was made, as the list says it: "při zavření", "před odstraněním druhu KOZY".
QString reasonText(const BackupManifest& manifest)
{
    using Reason = BackupManifest::Reason;
    // There is no default, so that a compiler with switch warnings on can point out a Reason added
    // without a text. The return after the switch serves only a value outside the enumeration.
    switch (manifest.reason) {
    case Reason::Unknown:
        return BackupsDialog::tr("starší záloha");
    case Reason::AtStart:
        return BackupsDialog::tr("při spuštění");
    case Reason::AtClose:
        return BackupsDialog::tr("při zavření");
    case Reason::ByHand:
        return BackupsDialog::tr("ručně");
    case Reason::BeforeRestore:
        return BackupsDialog::tr("před obnovou");
    case Reason::BeforeKindRemoval:
        return BackupsDialog::tr("před odstraněním druhu %1")
            .arg(KindName::capitals(manifest.kind));
    case Reason::BeforeConversion:
        return BackupsDialog::tr("před převodem");
    case Reason::BeforeTableImport:
        return BackupsDialog::tr("před načtením tabulky");
    case Reason::BeforeMerge:
        return BackupsDialog::tr("před sloučením");
    }
    return {};
}

// A count with a thousands space, as the windows show numbers.
QString counted(qint64 count)
{
    return QLocale().toString(count);
}

} // namespace

// Reads the backups anew and rebuilds the rows with m_entries. The earlier selection is lost: the
// first row, the newest backup, becomes the current one.
void BackupsDialog::listBackups()
{
    m_backupList->clear();
    m_entries = m_context.safety.backups().list();
    // The state before the last restore: the newest backup made before one.
    const auto beforeLastRestore =
        std::find_if(m_entries.cbegin(), m_entries.cend(),
                     [](const Backups::Entry& entry) { return entry.madeBeforeARestore(); });
    for (auto entry = m_entries.cbegin(); entry != m_entries.cend(); ++entry) {
        // An item constructed with the list as its parent is appended to it and owned by it;
        // clear() deletes it at the next listing.
        auto* item = new QTreeWidgetItem(m_backupList);
        item->setText(0, whenTaken(*entry));
        // An entry without a manifest borrows a default one, used only for the text of its reason.
        const BackupManifest manifest = entry->manifest.value_or(BackupManifest{});
        QString reason = reasonText(manifest);
        // The search stops at the first match in a list that runs newest first, so at most one row
        // gets the note. With no match the iterator is cend(), which equals no entry.
        if (entry == beforeLastRestore)
            reason += tr(" (stav před poslední obnovou)");
        item->setText(1, reason);
        // Without a manifest nothing is known of the contents: columns 2 to 5 stay blank instead
        // of showing zeros.
        if (!entry->manifest)
            continue;
        // The order follows the header titles from column 2 on: column 2 takes counts[0], the
        // kinds, and column 5 takes counts[3], the contacts.
        const qint64 counts[] = {manifest.kinds, manifest.records, manifest.material,
                                 manifest.contacts};
        for (int column = 2; column < 6; ++column) {
            item->setText(column, counted(counts[column - 2]));
            item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    // With no backups no row becomes current, and restoreChosen then asks for a choice.
    if (m_backupList->topLevelItemCount() > 0)
        m_backupList->setCurrentItem(m_backupList->topLevelItem(0));
}

// The backup is listed before the warning is looked at, so it shows even when its copy to the
// second place failed. The status bar gets either the warning or the success text, not both.
void BackupsDialog::backUpNow()
{
    const Backups::Entry made =
        m_context.safety.backUp(m_context.clock.now(), {BackupManifest::Reason::ByHand, {}});
    listBackups();
    const std::optional<Failure> warning = m_context.safety.takeSecondPlaceWarning();
    emit statusChanged(warning ? FailureText::secondPlaceWarning(*warning)
                               : tr("Záloha z %1 je uložena").arg(whenTaken(made)));
}

// A chosen folder becomes the second place and is tried at once. An empty answer means the choice
// was cancelled: it leads to the question about giving up the current place, and without a current
// place nothing happens.
void BackupsDialog::chooseSecondPlace()
{
    Backups& backups = m_context.safety.backups();
    const QString current = backups.secondPlace();
    const QString chosen =
        m_context.dialogs.chooseFolder(tr("Druhé místo záloh (USB disk, síťový disk)"), current);
    if (chosen.isEmpty()) {
        // Cancelled: a named place may be given up.
        if (!current.isEmpty() &&
            m_context.dialogs.confirm(tr("Přestat kopírovat zálohy do složky %1?")
                                          .arg(QDir::toNativeSeparators(current))))
            backups.setSecondPlace(QString());
        return;
    }
    // Set before the backup is made, so that backUp already works with the new place.
    backups.setSecondPlace(chosen);
    // The ledger as it is now goes there at once, so that the place is tried while the user is
    // here.
    const Backups::Entry made =
        m_context.safety.backUp(m_context.clock.now(), {BackupManifest::Reason::ByHand, {}});
    listBackups();
    // Told here, whatever the session told before: the copy made just now is checked again.
    m_context.safety.takeSecondPlaceWarning();
    // The copy is asked for explicitly to get its failure in hand, and that failure is told in a
    // dialog instead of the status bar. The new place stays set either way.
    if (const auto failure = backups.copyToSecondPlace(made, m_context.clock.now().date()))
        m_context.dialogs.error(
            tr("Zálohu nelze zkopírovat na druhé místo: %1.").arg(FailureText::clauseOf(*failure)));
    else
        emit statusChanged(
            tr("Zálohy se kopírují také do složky %1").arg(QDir::toNativeSeparators(chosen)));
}

void BackupsDialog::restoreChosen()
{
    // indexOfTopLevelItem answers -1 when no row is current, which the next test catches before
    // m_entries is indexed.
    const int chosen = m_backupList->indexOfTopLevelItem(m_backupList->currentItem());
    if (chosen < 0) {
        m_context.dialogs.inform(tr("Vyberte zálohu!"));
        return;
    }
    // A copy and not a reference, because listBackups replaces m_entries before this method ends.
    const Backups::Entry entry = m_entries[chosen];
    if (!m_context.dialogs.confirm(
            tr("Obnovit data ze zálohy z %1 (%2)? Současná data se nejprve zálohují, "
               "obnovu lze tak vrátit.")
                .arg(whenTaken(entry), reasonText(entry.manifest.value_or(BackupManifest{})))))
        return;
    // An exception from here skips the signal, so listeners hear of a restore only when the call
    // has returned.
    m_context.safety.restore(entry, m_context.clock.now());
    emit restored();
    // The ledger as it was has been backed up first, so the list has a new entry to show.
    listBackups();
}

void BackupsDialog::emptyRemovals()
{
    // Asked first, so that the question below can name the number and is not put when there is
    // nothing to empty.
    const qint64 kept = m_context.ledger.removalsKept();
    if (kept == 0) {
        m_context.dialogs.inform(tr("Není co vysypat: nic odstraněného se nevrací."));
        return;
    }
    // %Ln stands for the count given as the last argument: it selects the plural form of the
    // translation and is printed in the locale's format. tr takes an int there, hence the cast.
    if (!m_context.dialogs.confirm(
            tr("Vysypat %Ln odstraněných položek? Ctrl+Z je pak už nevrátí; zálohy zůstanou.",
               nullptr, int(kept))))
        return;
    m_context.ledger.emptyRemovals();
    emit statusChanged(tr("Odstraněné položky byly vysypány"));
}
