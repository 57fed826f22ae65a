#include "safety/Backups.h"

#include "core/AppError.h"
#include "core/AsyncTask.h"
#include "core/AtomicWrite.h"
#include "core/IniFile.h"
#include "core/Logging.h"
#include "core/Settings.h"
#include "ledger/KindTables.h"
#include "ledger/Schema.h"
#include "sqlite/Database.h"
#include "sqlite/SqliteFailure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QSet>
#include <QUuid>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

const QString kNameFormat = QStringLiteral("yyyy-MM-dd_HH-mm-ss");
// A folder being made or being removed: ".rozpracovana-", the id of the process at work on it,
// "-" and the backup's name. A folder of a process that has ended is a leftover.
const QString kUnfinishedPrefix = QStringLiteral(".rozpracovana-");
// The copy of a backup that a restore applies; the marker names its backup while it is applied.
const QString kStaged = QStringLiteral(".obnovovana");
const QString kDatabase = QStringLiteral("data.mdb");
const QString kSettings = QStringLiteral("data.ini");
const QString kManifest = QStringLiteral("manifest.json");
// The second place's folder, as the user named it.
const QString kSecondPlace = QStringLiteral("druhe-misto.txt");
// The ledger's own random id, which names its folder in the second place.
const QString kLedgerId = QStringLiteral("id-evidence.txt");

// The check of a copy: every page of every table and index is read and its structure checked.
// The full integrity check also recomputes every entry of the listings' date-key indexes, which
// takes seconds a million records, and a page-by-page copy cannot break what it adds.
bool passesCheck(const QString& databasePath)
{
    return Database(databasePath, Database::Access::ReadOnly)
               .query(QStringLiteral("PRAGMA quick_check"))
               .cell(0, 0) == QLatin1String("ok");
}

QString withSeparator(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

[[noreturn]] void failBackup(Failure::Kind why, const QString& place = {})
{
    throw BackupError(why, {QDir::toNativeSeparators(place)});
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString unfinishedName(const QString& name)
{
    return kUnfinishedPrefix + QString::number(::getpid()) + QLatin1Char('-') + name;
}

// Whether the process that named an unfinished folder has ended, or is this one.
bool isLeftover(const QString& unfinished)
{
    bool ok = false;
    const qint64 pid =
        unfinished.mid(kUnfinishedPrefix.size()).section(QLatin1Char('-'), 0, 0).toLongLong(&ok);
    if (!ok || pid <= 0)
        return true;
    return pid == ::getpid() || processHasEnded(pid);
}

// Renames a folder to a name that nothing holds yet; false when the name is taken or the rename
// fails. Another process's backup of the same second never takes the place of this one.
bool renameToFree(const QString& from, const QString& to)
{
    return ::renameat2(AT_FDCWD, QFile::encodeName(from).constData(), AT_FDCWD,
                       QFile::encodeName(to).constData(), RENAME_NOREPLACE) == 0;
}

// Whether a database file holds the delivered tables of a ledger: an empty or foreign file
// restores nothing.
bool holdsALedger(const QString& databasePath)
{
    if (QFileInfo(databasePath).size() == 0)
        return false;
    try {
        return Database(databasePath, Database::Access::ReadOnly)
                   .integers(
                       QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table'"
                                      " AND name COLLATE NOCASE IN ('Material', 'Adresar')"))
                   .at(0) > 0;
    } catch (const DbError&) {
        // A damaged file is listed as damaged by its check.
        return true;
    }
}

// The manifest of the files in a backup's folder: what they hold and their checksums.
BackupManifest describe(const QString& folder, const Backups::Occasion& occasion,
                        const QDateTime& now)
{
    BackupManifest manifest;
    manifest.reason = occasion.reason;
    manifest.kind = occasion.kind;
    manifest.taken = now;
    Database copy(folder + kDatabase, Database::Access::ReadOnly);
    const QStringList kinds = Settings(folder + kSettings).kinds();
    manifest.kinds = kinds.size();
    for (const QString& kind : KindTables::withTables(copy, kinds))
        manifest.records += copy.integers(Schema::countRows(kind)).at(0);
    const auto rowsOf = [&](const QString& table) {
        return KindTables::exists(copy, table) ? copy.integers(Schema::countRows(table)).at(0) : 0;
    };
    manifest.material = rowsOf(QStringLiteral("Material"));
    manifest.contacts = rowsOf(QStringLiteral("Adresar"));
    manifest.databaseSha256 = BackupManifest::sha256Of(folder + kDatabase);
    manifest.settingsSha256 = BackupManifest::sha256Of(folder + kSettings);
    return manifest;
}

std::optional<BackupManifest> readManifest(const QString& folder)
{
    const QByteArray json = readFile(folder + kManifest);
    return json.isEmpty() ? std::nullopt : BackupManifest::fromJson(json);
}

// Copies a file and flushes the copy to the disk.
bool copyWhole(const QString& from, const QString& to)
{
    QFile::remove(to);
    return QFile::copy(from, to) && flushToDisk(to);
}

// The marker of a restore at work: the backup it brings, and the database it replaces and the one
// it brings, each by the SHA-256 of its pages, so that a start after a kill finishes only a
// restore of the same ledger.
struct RestoreMarker {
    QString backup;
    QByteArray replaces;
    QByteArray restored;
};

bool writeMarker(const QString& path, const RestoreMarker& marker)
{
    const QJsonObject json{{QStringLiteral("zaloha"), marker.backup},
                           {QStringLiteral("nahrazuje"), QString::fromLatin1(marker.replaces)},
                           {QStringLiteral("obnoveno"), QString::fromLatin1(marker.restored)}};
    return writeAtomically(path, QJsonDocument(json).toJson());
}

// A marker of an earlier version names only its backup: it matches no ledger.
RestoreMarker readMarker(const QString& path)
{
    const QByteArray bytes = readFile(path);
    const QJsonObject json = QJsonDocument::fromJson(bytes).object();
    if (json.isEmpty())
        return {QString::fromUtf8(bytes).trimmed(), {}, {}};
    return {json.value(QStringLiteral("zaloha")).toString(),
            json.value(QStringLiteral("nahrazuje")).toString().toLatin1(),
            json.value(QStringLiteral("obnoveno")).toString().toLatin1()};
}

} // namespace

Backups::Backups(const QString& dataFolder)
    : m_folder(withSeparator(dataFolder) + QStringLiteral("zalohy/"))
{
}

Backups::Backups(InFolder folder)
    : m_folder(withSeparator(folder.folder))
{
}

Backups::Entry Backups::make(Database& database, const QString& iniPath, const QDateTime& now,
                             const Occasion& occasion, const std::optional<Entry>& keep)
{
    if (!QDir().mkpath(m_folder))
        failBackup(Failure::Kind::BackupFolderNotMade, m_folder);
    removeUnfinished();
    // A ledger without its settings file yet gets an empty one, which the backup holds as well:
    // a backup is both files or none.
    if (!QFileInfo::exists(iniPath) && !writeAtomically(iniPath, QByteArray()))
        failBackup(Failure::Kind::BackupSettingsNotMade, iniPath);
    const QString stamp = now.toString(kNameFormat);
    const QString unfinished = m_folder + unfinishedName(stamp) + QLatin1Char('/');
    const auto cannotWrite = [this] { failBackup(Failure::Kind::BackupFilesNotWritten, m_folder); };
    QString name = stamp;
    BackupManifest manifest;
    try {
        if (!QDir().mkpath(unfinished))
            failBackup(Failure::Kind::BackupFolderUnwritable, m_folder);
        database.copyTo(unfinished + kDatabase);
        // The copy goes to the disk while it is checked and described from memory: the backup
        // waits for the slower of the two, not for both in turn.
        QFuture<bool> flushed =
            AsyncTask::run([copy = unfinished + kDatabase] { return flushToDisk(copy); });
        // Whatever stops the backup early waits for the flush.
        const auto flushDone = qScopeGuard([&flushed] { AsyncTask::waitQuietly(flushed); });
        if (!writeAtomically(unfinished + kSettings, readFile(iniPath)))
            cannotWrite();
        // The check of the copy and its description each read it whole: side by side, on a
        // connection each. The check holds nothing of this object, so a failure of the
        // description need not wait for it.
        QFuture<bool> checked =
            AsyncTask::run([copy = unfinished + kDatabase] { return passesCheck(copy); });
        manifest = describe(unfinished, occasion, now);
        if (!AsyncTask::resultOf(checked))
            failBackup(Failure::Kind::BackupCopyUnchecked);
        // The state that the newest backup holds already is not stored twice.
        const QList<Entry> made = list();
        if (!made.isEmpty() && made.first().manifest &&
            made.first().manifest->sameStateAs(manifest)) {
            removeWithoutFollowing(unfinished);
            return made.first();
        }
        if (!writeAtomically(unfinished + kManifest, manifest.toJson()) ||
            !AsyncTask::resultOf(flushed) || !flushToDisk(unfinished))
            cannotWrite();
        bool renamed = renameToFree(unfinished, m_folder + name);
        for (int again = 2; !renamed && errno == EEXIST && again < 100; ++again) {
            name = stamp + QStringLiteral("_%1").arg(again);
            renamed = renameToFree(unfinished, m_folder + name);
        }
        if (!renamed || !flushToDisk(m_folder))
            cannotWrite();
    } catch (const DbError& failure) {
        removeWithoutFollowing(unfinished);
        // The ledger's own change is saved; only its copy did not fit.
        if (failure.kind() == DbError::Kind::DiskFull)
            failBackup(Failure::Kind::BackupDiskFull);
        throw BackupError(Failure::Kind::BackupRefused, {failure.message()});
    } catch (const AppError&) {
        removeWithoutFollowing(unfinished);
        throw;
    }
    const Entry made{name, now, m_folder + name + QLatin1Char('/'), manifest};
    for (const Entry& old : toRemove(list(), now.date())) {
        if (old != keep)
            remove(old);
    }
    return made;
}

void Backups::remove(const Entry& entry) const
{
    // Out of the list in one rename, then deleted: a kill half-way leaves a leftover, never a
    // backup with one of its files.
    const QString leaving = m_folder + unfinishedName(entry.name);
    if (!QDir().rename(entry.folder, leaving) || !removeWithoutFollowing(leaving))
        qCWarning(lcData) << "An old backup stays:" << entry.folder;
}

QString Backups::secondPlace() const
{
    return QString::fromUtf8(readFile(m_folder + kSecondPlace)).trimmed();
}

void Backups::setSecondPlace(const QString& folder) const
{
    const QString dataFolder =
        QFileInfo(QDir::cleanPath(m_folder + QStringLiteral(".."))).canonicalFilePath();
    const QString chosen = QFileInfo(folder).canonicalFilePath();
    if (!folder.isEmpty() && !dataFolder.isEmpty() &&
        (chosen == dataFolder || chosen.startsWith(dataFolder + QLatin1Char('/'))))
        throw Failure(Failure::Kind::SecondPlaceInsideData, {QDir::toNativeSeparators(dataFolder)});
    if (!QDir().mkpath(m_folder) || !writeAtomically(m_folder + kSecondPlace, folder.toUtf8()))
        throw Failure(Failure::Kind::SecondPlaceNotSaved, {QDir::toNativeSeparators(m_folder)});
}

std::optional<Failure> Backups::copyToSecondPlace(const Entry& entry, QDate today) const
{
    const QString place = secondPlace();
    if (!QFileInfo(place).isDir())
        return Failure(Failure::Kind::SecondPlaceUnreachable, {QDir::toNativeSeparators(place)});
    QString mine;
    try {
        mine = secondPlaceFolder();
    } catch (const BackupError& failure) {
        return failure;
    }
    const Backups there(InFolder{mine});
    there.removeUnfinished();
    const QString target = there.folder() + entry.name + QLatin1Char('/');
    if (QFileInfo::exists(target + kManifest))
        return std::nullopt;
    const QString unfinished = there.folder() + unfinishedName(entry.name) + QLatin1Char('/');
    const auto copied = [&](const QString& file, const QByteArray& sha256) {
        return copyWhole(entry.folder + file, unfinished + file) &&
               (sha256.isEmpty() || BackupManifest::sha256Of(unfinished + file) == sha256);
    };
    const BackupManifest manifest = entry.manifest.value_or(BackupManifest{});
    if (!QDir().mkpath(unfinished) || !copied(kDatabase, manifest.databaseSha256) ||
        !copied(kSettings, manifest.settingsSha256) || !copied(kManifest, {}) ||
        !flushToDisk(unfinished) || !renameToFree(unfinished, target) ||
        !flushToDisk(there.folder())) {
        removeWithoutFollowing(unfinished);
        return Failure(Failure::Kind::SecondPlaceUnwritable, {QDir::toNativeSeparators(place)});
    }
    for (const Entry& old : toRemove(there.list(), today))
        there.remove(old);
    return std::nullopt;
}

QString Backups::secondPlaceFolder() const
{
    const QString idPath = m_folder + kLedgerId;
    QString id = QString::fromUtf8(readFile(idPath)).trimmed();
    if (id.isEmpty()) {
        id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        if (!QDir().mkpath(m_folder) || !writeAtomically(idPath, id.toUtf8()))
            failBackup(Failure::Kind::BackupFileNotWritten, idPath);
    }
    return withSeparator(secondPlace()) + QStringLiteral("stadovar-") + id + QLatin1Char('/');
}

void Backups::clearLeftovers() const
{
    removeUnfinished();
    const QDir folder(m_folder);
    for (const QString& name : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (QDir(folder.filePath(name)).isEmpty())
            folder.rmdir(name);
    }
}

void Backups::removeUnfinished() const
{
    const QDir folder(m_folder);
    // A link of such a name is removed as well: the link, not the folder it names.
    for (const QString& name :
         folder.entryList({kUnfinishedPrefix + QLatin1Char('*')},
                          QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (isLeftover(name))
            removeWithoutFollowing(folder.filePath(name));
    }
}

QList<Backups::Entry> Backups::list() const
{
    QList<Entry> entries;
    // A link is no backup of this ledger's: its files are another folder's.
    for (const QString& name :
         QDir(m_folder).entryList(QDir::Dirs | QDir::NoSymLinks | QDir::NoDotAndDotDot)) {
        const QDateTime taken = QDateTime::fromString(name.left(kNameFormat.size()), kNameFormat);
        const QString folder = m_folder + name + QLatin1Char('/');
        // Only a whole backup is listed: both files, and a database that holds a ledger. A
        // manifest says what its database holds: only a backup without one is opened to see.
        if (!taken.isValid() || !QFileInfo::exists(folder + kSettings) ||
            QFileInfo(folder + kDatabase).size() == 0)
            continue;
        std::optional<BackupManifest> manifest = readManifest(folder);
        if (manifest || holdsALedger(folder + kDatabase))
            entries.append({name, taken, folder, std::move(manifest)});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.taken != b.taken ? a.taken > b.taken : a.name > b.name;
    });
    return entries;
}

QList<Backups::Entry> Backups::toRemove(const QList<Entry>& newestFirst, QDate today)
{
    QSet<QString> kept;
    int regular = 0;
    int beforeRestores = 0;
    for (const Entry& entry : newestFirst) {
        int& counted = entry.madeBeforeARestore() ? beforeRestores : regular;
        if (counted++ < kKeptNewest)
            kept.insert(entry.name);
    }
    // The first of each day, month and year: the list is walked from its oldest end.
    const QDate firstDay = today.addDays(1 - kKeptDays);
    const QDate firstMonth = QDate(today.year(), today.month(), 1).addMonths(1 - kKeptMonths);
    QSet<qint64> days, months, years;
    for (auto entry = newestFirst.rbegin(); entry != newestFirst.rend(); ++entry) {
        const QDate day = entry->taken.date();
        const bool firstOfDay = day >= firstDay && !days.contains(day.toJulianDay());
        const bool firstOfMonth =
            day >= firstMonth && !months.contains(day.year() * 12 + day.month());
        const bool firstOfYear = !years.contains(day.year());
        if (firstOfDay || firstOfMonth || firstOfYear)
            kept.insert(entry->name);
        days.insert(day.toJulianDay());
        months.insert(day.year() * 12 + day.month());
        years.insert(day.year());
    }
    QList<Entry> removed;
    for (const Entry& entry : newestFirst) {
        if (!kept.contains(entry.name))
            removed.append(entry);
    }
    return removed;
}

QString Backups::markerPath() const
{
    return m_folder + QStringLiteral("obnova");
}

void Backups::restore(const Entry& entry, Database& database, Settings& settings,
                      const QString& undoPath) const
{
    if (entry.manifest) {
        for (const auto& [file, sha256] : {std::pair{kDatabase, entry.manifest->databaseSha256},
                                           std::pair{kSettings, entry.manifest->settingsSha256}}) {
            if (BackupManifest::sha256Of(entry.folder + file) != sha256) {
                throw Failure(Failure::Kind::RestoreFileChanged,
                              {entry.name, QDir::toNativeSeparators(entry.folder + file)});
            }
        }
    }
    if (!passesCheck(entry.folder + kDatabase) || !holdsALedger(entry.folder + kDatabase))
        throw Failure(Failure::Kind::RestoreBackupDamaged, {entry.name});
    // The backup is copied whole before the marker is written: a start after a kill finishes the
    // restore from that copy, which nothing prunes.
    const QString staged = m_folder + kStaged + QLatin1Char('/');
    const QString staging = m_folder + unfinishedName(kStaged) + QLatin1Char('/');
    removeWithoutFollowing(staging);
    removeWithoutFollowing(staged);
    if (!QDir().mkpath(staging) || !copyWhole(entry.folder + kDatabase, staging + kDatabase) ||
        !copyWhole(entry.folder + kSettings, staging + kSettings) || !flushToDisk(staging) ||
        !QDir().rename(staging, staged) || !flushToDisk(m_folder) ||
        !writeMarker(markerPath(), {entry.name, BackupManifest::pagesSha256Of(database.filePath()),
                                    BackupManifest::pagesSha256Of(staged + kDatabase)})) {
        removeWithoutFollowing(staging);
        removeWithoutFollowing(staged);
        throw Failure(Failure::Kind::RestoreFolderUnwritable, {QDir::toNativeSeparators(m_folder)});
    }
    try {
        apply(staged, database, settings, undoPath);
    } catch (const AppError&) {
        // Nothing was changed: the next start has nothing to finish.
        dropInterruptedRestore();
        throw;
    }
    dropInterruptedRestore();
}

Backups::InterruptedRestore Backups::finishInterruptedRestore(Database& database,
                                                              Settings& settings) const
{
    if (!QFileInfo::exists(markerPath())) {
        // A copy staged by a restore killed before it wrote its marker restores nothing.
        dropInterruptedRestore();
        return {};
    }
    const RestoreMarker marker = readMarker(markerPath());
    const QString staged = m_folder + kStaged + QLatin1Char('/');
    if (!QFileInfo::exists(staged + kDatabase) || !QFileInfo::exists(staged + kSettings)) {
        dropInterruptedRestore();
        return {};
    }
    // A write that a kill interrupted is rolled back by the first read, before the file is
    // compared.
    database.query(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    const QByteArray now = BackupManifest::pagesSha256Of(database.filePath());
    if (now.isEmpty() || (now != marker.replaces && now != marker.restored))
        return {InterruptedRestore::State::LedgerChanged, marker.backup};
    apply(staged, database, settings, QString());
    dropInterruptedRestore();
    return {InterruptedRestore::State::Finished, marker.backup};
}

void Backups::dropInterruptedRestore() const
{
    QFile::remove(markerPath());
    for (const QString& leftover : leftoverTemporaries(markerPath()))
        QFile::remove(leftover);
    removeWithoutFollowing(m_folder + kStaged);
}

void Backups::apply(const QString& staged, Database& database, Settings& settings,
                    const QString& undoPath) const
{
    database.replaceWith(staged + kDatabase);
    try {
        settings.replaceFile(readFile(staged + kSettings));
    } catch (const AppError&) {
        // The settings could not follow: the database goes back to what it was before.
        if (!undoPath.isEmpty())
            database.replaceWith(undoPath);
        throw;
    }
}
