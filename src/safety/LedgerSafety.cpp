/*
 * Ties the backups to the course of a session. startSession() settles an interrupted restore,
 * drops old removals, remembers the ledger's state and backs up when the files are newer than the
 * last backup; endSession() backs up when the state differs from the remembered one. Both hand the
 * work to another thread through m_running. That thread uses this object's members, so the public
 * steps that back up, restore or take the second place's warning wait for it first.
 */
#include "safety/LedgerSafety.h"

#include "core/AppError.h"
#include "core/AsyncTask.h"
#include "core/Settings.h"
#include "sqlite/Database.h"

#include <QFile>
#include <QFileInfo>
#include <utility>

LedgerSafety::LedgerSafety(Database& database, Settings& settings)
    : m_database(database)
    , m_settings(settings)
    , m_backups(QFileInfo(database.filePath()).absolutePath())
{
}

// The later time of the two files; a missing file is passed over, and the result is null when
// neither exists.
QDateTime LedgerSafety::filesWritten() const
{
    QDateTime newest;
    for (const QString& path : {m_database.filePath(), m_settings.filePath()}) {
        const QFileInfo file(path);
        if (file.exists() && (newest.isNull() || file.lastModified() > newest))
            newest = file.lastModified();
    }
    return newest;
}

LedgerSafety::~LedgerSafety()
{
    // The running backup holds a pointer to this object, so it must end before the members are
    // destroyed.
    waitForBackup();
}

Backups::Entry LedgerSafety::backUp(const QDateTime& now, const Backups::Occasion& occasion)
{
    waitForBackup();
    return backUpFrom(m_database, now, occasion);
}

Backups::Entry LedgerSafety::backUpFrom(Database& source, const QDateTime& now,
                                        const Backups::Occasion& occasion)
{
    // When this throws, nothing is copied to the second place.
    const Backups::Entry made = m_backups.make(source, m_settings.filePath(), now, occasion);
    copyToSecondPlace(made, now);
    return made;
}

// The callers have waited for the previous backup before they come here; m_running holds one
// backup only, and replacing an unfinished one would leave nothing to wait for.
void LedgerSafety::backUpOffThread(const QDateTime& now, const Backups::Occasion& occasion)
{
    // Nothing else of this object is touched until the backup is done: every other step waits
    // for it first. The window's connection stays with the window.
    m_running = AsyncTask::run([this, now, occasion]() -> std::optional<QString> {
        try {
            Database source(m_database.filePath(), Database::Access::ReadOnly);
            backUpFrom(source, now, occasion);
            return std::nullopt;
        } catch (const AppError& failure) {
            // The message becomes the future's result, which runningBackup() hands to whoever
            // shows it; no value means success.
            return failure.message();
        }
    });
}

std::optional<Failure> LedgerSafety::takeSecondPlaceWarning()
{
    // The backup's thread may still be writing the warning.
    waitForBackup();
    return std::exchange(m_secondPlaceWarning, {});
}

void LedgerSafety::copyToSecondPlace(const Backups::Entry& entry, const QDateTime& now)
{
    if (m_backups.secondPlace().isEmpty())
        return;
    // The flag is set by the first failure and stays set: a second one finds it true and is
    // dropped, even when the first warning has been taken already.
    std::optional<Failure> failure = m_backups.copyToSecondPlace(entry, now.date());
    // The local backup counts all the same; the user hears of it once a session.
    if (failure && !std::exchange(m_secondPlaceFailed, true))
        m_secondPlaceWarning = std::move(failure);
}

// A BackupError passes through with its own kind; another AppError is wrapped as BackupRefused
// with its message inside.
std::optional<BackupError> LedgerSafety::tryBackUp(const QDateTime& now,
                                                   const Backups::Occasion& occasion)
{
    try {
        backUp(now, occasion);
        return std::nullopt;
    } catch (const BackupError& failure) {
        return failure;
    } catch (const AppError& failure) {
        return BackupError(Failure::Kind::BackupRefused, {failure.message()});
    }
}

void LedgerSafety::startSession(const QDateTime& now)
{
    waitForBackup();
    const Backups::InterruptedRestore interrupted =
        m_backups.finishInterruptedRestore(m_database, m_settings);
    if (interrupted.state == Backups::InterruptedRestore::State::LedgerChanged) {
        // The ledger found is kept as it is, and backed up before anything else can touch it.
        const Backups::Entry keptIn = backUp(now, {BackupManifest::Reason::BeforeRestore, {}});
        // Only after the backup above has succeeded: if that throws, the restore's marker is still
        // there for the next start.
        m_backups.dropInterruptedRestore();
        m_keptLedger = KeptLedger{interrupted.backup, keptIn.name};
    }
    m_backups.clearLeftovers();
    // What was removed a year ago is not kept for undo any longer.
    if (QFileInfo::exists(m_database.filePath()))
        m_removals.forgetBefore(m_database, now.addMonths(-kMonthsOfUndo));
    // Newest first, so first() below is the latest backup.
    const QList<Backups::Entry> made = m_backups.list();
    // The files of a backup are written when it is made: a ledger written later changed since.
    const QDateTime written = filesWritten();
    // With a backup's data.mdb written at 18:00, settings saved at 18:05 count as a change; files
    // last written at 18:00 or before do not.
    const bool changed =
        made.isEmpty() ||
        written > QFileInfo(made.first().folder + QStringLiteral("data.mdb")).lastModified();
    // Taken after the restore and the clearing of old removals, so that their changes do not pass
    // for the user's at the close.
    m_atStart = currentState();
    if (QFileInfo::exists(m_database.filePath()) && changed)
        backUpOffThread(now, {BackupManifest::Reason::AtStart, {}});
}

void LedgerSafety::endSession(const QDateTime& now)
{
    waitForBackup();
    if (currentState() != m_atStart)
        backUpOffThread(now, {BackupManifest::Reason::AtClose, {}});
}

// Settings that are missing or cannot be opened read as empty bytes. A missing database gives no
// mark, so a ledger created during the session differs from the start and is backed up at the
// close.
LedgerSafety::State LedgerSafety::currentState() const
{
    QFile settings(m_settings.filePath());
    const QByteArray settingsBytes =
        settings.open(QIODevice::ReadOnly) ? settings.readAll() : QByteArray();
    const std::optional<Database::ChangeMark> mark = QFileInfo::exists(m_database.filePath())
                                                         ? std::optional(m_database.changeMark())
                                                         : std::nullopt;
    return State{mark, settingsBytes};
}

void LedgerSafety::restore(const Backups::Entry& entry, const QDateTime& now)
{
    waitForBackup();
    // The entry to restore is passed as the one to keep: making this backup also prunes, and could
    // otherwise remove it. The new backup's data.mdb then serves as the copy to go back to if the
    // restore fails half-way.
    const Backups::Entry before = m_backups.make(
        m_database, m_settings.filePath(), now, {BackupManifest::Reason::BeforeRestore, {}}, entry);
    copyToSecondPlace(before, now);
    m_backups.restore(entry, m_database, m_settings, before.folder + QStringLiteral("data.mdb"));
}
