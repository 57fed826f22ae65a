/*
 * Looks in the data folder for copies that synchronisation left beside the ledger and offers them
 * one at a time. A look is started by watch(), by a change in the folder once it has settled, or
 * by the end of the offer before. A settings copy is merged at once; a ledger copy is compared,
 * confirmed, its conflicts decided, the ledger backed up and only then merged, and the copy is
 * moved to the backup folder. The m_offering flag keeps a second look from starting while the
 * windows of an offer are open.
 */
#include "merge/MergeOffer.h"

#include "core/AppError.h"
#include "core/Cancelled.h"
#include "core/Dialogs.h"
#include "core/Settings.h"
#include "ledger/Ledger.h"
#include "ledger/LedgerFile.h"
#include "merge/MergeChoicesDialog.h"
#include "widgets/BackgroundWork.h"
#include "widgets/BackupFirst.h"
#include "widgets/FailureText.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QScopeGuard>
#include <QTimer>

namespace {

// Counted from the last change, as each one restarts the timer: changes at 0 and 1500 ms lead to
// one look at 3500 ms.
constexpr int kSettleMs = 2000;
const QString kBackupFolder = QStringLiteral("zalohy");

// The work on the ledger off the window's thread, through connections of its own.
template <typename Work> auto onOwnLedger(const SectionContext& context, Work work)
{
    // The ledger is built on the two objects before it and is destroyed ahead of them. The work's
    // result is returned by value, so it outlives all three.
    LedgerFile database(context.ledger.database().filePath());
    Settings settings(context.settings.filePath());
    Ledger ledger(database, settings);
    return work(ledger);
}

} // namespace

MergeOffer::MergeOffer(const SectionContext& context, QString dataFolder, QWidget* window)
    : QObject(window)
    , m_context(context)
    , m_folder(std::move(dataFolder))
    , m_window(window)
    , m_watcher(new QFileSystemWatcher(this))
    , m_settle(new QTimer(this))
{
    m_settle->setSingleShot(true);
    m_settle->setInterval(kSettleMs);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, m_settle,
            qOverload<>(&QTimer::start));
    connect(m_settle, &QTimer::timeout, this, m_context.handler(this, &MergeOffer::lookForCopies));
}

void MergeOffer::watch()
{
    // Watching begins before the first look, so a copy that arrives in between is still noticed.
    m_watcher->addPath(m_folder);
    lookForCopies();
}

void MergeOffer::lookForCopies()
{
    // A ledger opened only for reading merges nothing; a question open already goes first.
    if (m_offering || m_context.ledger.isReadOnly())
        return;
    for (const ConflictCopies::Copy& copy : ConflictCopies::in(m_folder)) {
        if (m_passedOver.contains(copy.path))
            continue;
        m_offering = true;
        // Clears the flag on every way out, an exception from offer() included; otherwise no copy
        // would be offered again.
        const auto done = qScopeGuard([this] { m_offering = false; });
        // The look that follows is queued, not called, so it runs after this function has returned
        // and the flag is cleared.
        offer(copy);
        // The next copy, once this one's windows have closed.
        QTimer::singleShot(0, this, m_context.handler(this, &MergeOffer::lookForCopies));
        return;
    }
}

void MergeOffer::offer(const ConflictCopies::Copy& copy)
{
    // Offered once a session, whatever comes of it: a copy left where it is waits for the next
    // start.
    m_passedOver.insert(copy.path);
    if (copy.of == ConflictCopies::Copy::Of::Settings)
        mergeSettingsCopy(copy.path);
    else
        offerLedgerCopy(copy.path);
}

// Each refusal or cancellation on the way returns early and leaves the copy where it is; as its
// path is already in m_passedOver, this object does not ask about it again.
void MergeOffer::offerLedgerCopy(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    MergePlan plan;
    try {
        // The work fills plan through a reference and plan is read right below, so runInBackground
        // may return only when the work is over.
        runInBackground(tr("Porovnává se kopie %1…").arg(name), 0, m_window, [&](WorkSteps& steps) {
            plan = onOwnLedger(m_context, [&](Ledger& ledger) {
                return ledger.planMerge(path, [&steps] { steps.step(); });
            });
        });
    } catch (const Cancelled&) {
        return;
    } catch (const Failure& failure) {
        m_context.dialogs.error(FailureText::of(failure));
        return;
    }
    if (plan.bringsNothing()) {
        m_context.dialogs.inform(tr("Kopie %1 nepřináší nic, co by evidence už neměla (je starší "
                                    "než poslední sloučení). Přesune se do složky %2.")
                                     .arg(name, kBackupFolder));
        putAway(path);
        return;
    }
    if (!m_context.dialogs.confirm(tr("Na jiném počítači vznikly změny, které synchronizace "
                                      "uložila zvlášť (%1). Sloučit je?")
                                       .arg(name)))
        return;
    if (!plan.conflicts.empty()) {
        // The dialog writes the choices into plan.conflicts itself, so the merge below receives
        // them with the plan.
        MergeChoicesDialog choices(plan.conflicts, m_window);
        if (choices.exec() != QDialog::Accepted)
            return;
    }
    // Comes after the last choice, so that giving up earlier makes no backup, and before the first
    // change to the ledger. If the backup fails, the user is asked whether to merge without it.
    if (!backUpOrAsk(m_context, {BackupManifest::Reason::BeforeMerge, {}},
                     [](const QString& reason) {
                         return tr("Zálohu nelze vytvořit (%1). Přesto sloučit?").arg(reason);
                     }))
        return;
    MergeCounts counts;
    // Leaving by cancellation or by a failure, which is not caught here, skips putAway(), so an
    // unmerged copy is not moved.
    try {
        runInBackground(tr("Slučuje se kopie %1…").arg(name), int(plan.steps.size()), m_window,
                        [&](WorkSteps& steps) {
                            counts = onOwnLedger(m_context, [&](Ledger& ledger) {
                                return ledger.merge(plan, tr("Vráceno sloučení kopie %1").arg(name),
                                                    [&steps] { steps.step(); });
                            });
                        });
    } catch (const Cancelled&) {
        return;
    }
    // The merge is done by now: if the move fails, the user is told so and the result is still
    // announced.
    putAway(path);
    emit merged(tr("Sloučeno: %1, %2, %3")
                    .arg(tr("%n nových", nullptr, int(counts.added)),
                         tr("%n změněných", nullptr, int(counts.changed)),
                         tr("%n odstraněných záznamů", nullptr, int(counts.removed))));
}

// Asks nothing and makes no backup; it works on the window's own ledger, not in the background.
void MergeOffer::mergeSettingsCopy(const QString& path)
{
    const Ledger::SettingsMerged added = m_context.ledger.mergeSettings(path);
    putAway(path);
    emit merged(tr("Sloučeno nastavení z kopie %1: %2, %3")
                    .arg(QFileInfo(path).fileName(), tr("%n druhů", nullptr, int(added.kinds)),
                         tr("%n roků", nullptr, int(added.years))));
}

void MergeOffer::putAway(const QString& path)
{
    // The names are joined without a separator, so m_folder has to end with one.
    const QDir backups(m_folder + kBackupFolder);
    const QFileInfo copy(path);
    QString target = backups.filePath(copy.fileName());
    // A file put away earlier is kept: if "a.db" is taken, "a.db (2)" is tried, then "a.db (3)".
    for (int again = 2; QFileInfo::exists(target); ++again)
        target = backups.filePath(QStringLiteral("%1 (%2)").arg(copy.fileName()).arg(again));
    // The folder is made first, since a rename does not create it; mkpath also succeeds when it
    // already exists.
    if (!QDir().mkpath(backups.path()) || !QFile::rename(path, target)) {
        m_context.dialogs.error(
            tr("Kopii %1 nelze přesunout do složky %2; zůstává na svém místě.")
                .arg(copy.fileName(), QDir::toNativeSeparators(backups.path())));
    }
}
