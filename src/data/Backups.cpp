/*
 * Makes, lists, thins out and restores dated copies of the ledger's database and settings, each
 * copy in a folder of its own under zalohy/. A copy is built in a hidden folder and takes its
 * dated name only once it is checked and flushed. The folder names serve as the index: list reads
 * the times back from them, and toRemove picks from that list what make deletes. A restore leaves
 * a marker naming its backup while it works, from which finishInterruptedRestore repeats one that
 * was cut short.
 */
#include "data/Backups.h"

#include "core/AppError.h"
#include "core/AtomicWrite.h"
#include "core/IniFile.h"
#include "core/Logging.h"
#include "core/Settings.h"
#include "data/Database.h"
#include "data/KindTables.h"
#include "data/Schema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Both the folder's name and the source of its time: list parses names with this format, so
// changing it would hide the backups already made.
const QString kNameFormat = QStringLiteral("yyyy-MM-dd_HH-mm-ss");
const QString kUnfinishedPrefix = QStringLiteral(".rozpracovana-");
const QString kDatabase = QStringLiteral("data.mdb");
const QString kSettings = QStringLiteral("data.ini");

// The check of a copy: every page of every table and index is read and its structure checked.
// The full integrity check also recomputes every entry of the listings' date-key indexes, which
// takes seconds a million records, and a page-by-page copy cannot break what it adds.
bool passesCheck(const QString& databasePath)
{
    // SQLite answers with the single row "ok" when it finds nothing wrong, otherwise with rows
    // that describe the problems.
    return Database(databasePath, Database::Access::ReadOnly)
               .query(QStringLiteral("PRAGMA quick_check"))
               .cell(0, 0) == QLatin1String("ok");
}

// Flushes a file or a folder to the disk, so that a rename after it publishes whole data.
bool flushToDisk(const QString& path)
{
    // Reading access is enough for fsync, and a folder cannot be opened for writing.
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (descriptor < 0)
        return false;
    const bool flushed = ::fsync(descriptor) == 0;
    ::close(descriptor);
    return flushed;
}

QString withSeparator(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

[[noreturn]] void failBackup(const QString& why)
{
    throw AppError(QStringLiteral("Zálohu dat nelze vytvořit: %1").arg(why));
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

Backups::Backups(const QString& dataFolder)
    : m_folder(withSeparator(dataFolder) + QStringLiteral("zalohy/"))
{
}

// Throws AppError when no backup could be made. No other backup may be in progress in the same
// folder, since its hidden folder would be removed as a leftover.
Backups::Entry Backups::make(Database& database, const QString& iniPath, const QDateTime& now)
{
    if (!QDir().mkpath(m_folder))
        failBackup(
            QStringLiteral("složku %1 nelze vytvořit.").arg(QDir::toNativeSeparators(m_folder)));
    removeUnfinished();
    QString name = now.toString(kNameFormat);
    // A second backup within the same second gets "_2" after its time, the next one "_3".
    for (int again = 2; QFileInfo::exists(m_folder + name); ++again)
        name = now.toString(kNameFormat) + QStringLiteral("_%1").arg(again);
    const QString unfinished = m_folder + kUnfinishedPrefix + name + QLatin1Char('/');
    try {
        if (!QDir().mkpath(unfinished))
            failBackup(QStringLiteral("do složky %1 nelze zapisovat.")
                           .arg(QDir::toNativeSeparators(m_folder)));
        database.copyTo(unfinished + kDatabase);
        if (!passesCheck(unfinished + kDatabase))
            failBackup(QStringLiteral("kopie databáze neprošla kontrolou."));
        // A ledger that has no settings file yet is backed up without one.
        const bool settingsCopied = !QFileInfo::exists(iniPath) ||
                                    writeAtomically(unfinished + kSettings, readFile(iniPath));
        // The order matters: the database and the folder's entries reach the disk before the
        // rename gives them a dated name, and the last flush makes the rename itself durable.
        if (!settingsCopied || !flushToDisk(unfinished + kDatabase) || !flushToDisk(unfinished) ||
            !QDir().rename(unfinished, m_folder + name) || !flushToDisk(m_folder))
            failBackup(QStringLiteral("soubory nelze zapsat do složky %1.")
                           .arg(QDir::toNativeSeparators(m_folder)));
    } catch (const DbError& failure) {
        QDir(unfinished).removeRecursively();
        // Rethrown as an AppError that speaks of the backup; the handler below does not catch what
        // this one throws.
        failBackup(failure.message());
    } catch (const AppError&) {
        QDir(unfinished).removeRecursively();
        throw;
    }
    const Entry made{name, now, m_folder + name + QLatin1Char('/')};
    // The new backup is already in the list, so it counts among the newest. One that cannot be
    // deleted is only logged, because the backup itself has succeeded.
    for (const Entry& old : toRemove(list(), now.date())) {
        if (!QDir(old.folder).removeRecursively())
            qCWarning(lcData) << "An old backup stays:" << old.folder;
    }
    return made;
}

void Backups::removeUnfinished() const
{
    const QDir folder(m_folder);
    for (const QString& name : folder.entryList({kUnfinishedPrefix + QLatin1Char('*')},
                                                QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot))
        QDir(folder.filePath(name)).removeRecursively();
}

QList<Backups::Entry> Backups::list() const
{
    QList<Entry> entries;
    // Without QDir::Hidden the unfinished folders, whose names begin with a dot, are left out.
    for (const QString& name : QDir(m_folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        // Only the first 19 characters are the time, so "2024-05-01_10-00-00_2" is read without
        // its "_2".
        const QDateTime taken = QDateTime::fromString(name.left(kNameFormat.size()), kNameFormat);
        if (taken.isValid() && QFileInfo::exists(m_folder + name + QLatin1Char('/') + kDatabase))
            entries.append({name, taken, m_folder + name + QLatin1Char('/')});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        // Newest first, as toRemove needs. Within one second the name decides, which puts "_2"
        // ahead of the name without a suffix.
        return a.taken != b.taken ? a.taken > b.taken : a.name > b.name;
    });
    return entries;
}

// Does not throw AppError for a bad copy but marks it damaged; counts reached before the failure
// stay in the summary.
Backups::Summary Backups::summarize(const Entry& entry)
{
    Summary summary;
    try {
        if (!passesCheck(entry.folder + kDatabase)) {
            summary.damaged = true;
            return summary;
        }
        Database copy(entry.folder + kDatabase, Database::Access::ReadOnly);
        summary.kinds = Settings(entry.folder + kSettings).kinds();
        for (const QString& kind : KindTables::withTables(copy, summary.kinds))
            summary.records += copy.integers(Schema::countRows(kind)).at(0);
        if (KindTables::exists(copy, QStringLiteral("Adresar")))
            summary.contacts = copy.integers(Schema::countRows(QStringLiteral("Adresar"))).at(0);
    } catch (const AppError&) {
        summary.damaged = true;
    }
    return summary;
}

// Keeps the first kKeptNewest entries and, beyond them, the newest of each month in the last
// kKeptMonths, the current month included. Relies on the order of the list: the first entry met in
// a month is taken as its newest.
QList<Backups::Entry> Backups::toRemove(const QList<Entry>& newestFirst, QDate today)
{
    // If kKeptMonths were 12, a day in May 2024 would give 1 June 2023.
    const QDate firstKeptMonth = QDate(today.year(), today.month(), 1).addMonths(1 - kKeptMonths);
    QSet<int> monthsSeen;
    QList<Entry> removed;
    for (int i = 0; i < newestFirst.size(); ++i) {
        const QDate day = newestFirst[i].taken.date();
        // One number for year and month, so that the same month of two years differs: December
        // 2023 is 24288, January 2024 is 24289.
        const int month = day.year() * 12 + day.month();
        const bool newestOfItsMonth = day >= firstKeptMonth && !monthsSeen.contains(month);
        // Marked for entries kept as newest too, so such a month does not keep a second backup on
        // its own account.
        monthsSeen.insert(month);
        if (i >= kKeptNewest && !newestOfItsMonth)
            removed.append(newestFirst[i]);
    }
    return removed;
}

QString Backups::markerPath() const
{
    return m_folder + QStringLiteral("obnova");
}

void Backups::restore(const Entry& entry, Database& database, Settings& settings) const
{
    // Checked before the marker is written, because finishInterruptedRestore applies the named
    // backup without checking it again.
    if (!passesCheck(entry.folder + kDatabase))
        throw AppError(
            QStringLiteral("Záloha %1 je poškozená a nelze ji obnovit.").arg(entry.name));
    if (!writeAtomically(markerPath(), entry.name.toUtf8()))
        throw AppError(QStringLiteral("Zálohu nelze obnovit: do složky %1 nelze zapisovat.")
                           .arg(QDir::toNativeSeparators(m_folder)));
    // If this throws or the program is killed, the marker stays and the restore can be repeated.
    apply(entry, database, settings);
    QFile::remove(markerPath());
}

void Backups::finishInterruptedRestore(Database& database, Settings& settings) const
{
    const QString name = QString::fromUtf8(readFile(markerPath())).trimmed();
    // A missing marker reads as empty too: no restore was interrupted.
    if (name.isEmpty())
        return;
    const Entry entry{name, {}, m_folder + name + QLatin1Char('/')};
    // When the backup has gone there is nothing to repeat, and the marker is dropped all the same.
    if (QFileInfo::exists(entry.folder + kDatabase))
        apply(entry, database, settings);
    QFile::remove(markerPath());
}

void Backups::apply(const Entry& entry, Database& database, Settings& settings) const
{
    // Two separate replacements: a stop between them leaves the restored database with the old
    // settings, which is what the marker is for. Both replace whole files, so repeating them from
    // the start is harmless.
    database.replaceWith(entry.folder + kDatabase);
    settings.replaceFile(readFile(entry.folder + kSettings));
}
