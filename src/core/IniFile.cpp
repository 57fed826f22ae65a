#include "core/IniFile.h"

#include "core/AppError.h"
#include "core/AtomicWrite.h"
#include "core/IniText.h"
#include "core/Logging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

namespace {
// How long a change waits for another instance that holds the file.
constexpr int kLockWaitMs = 10000;
// A lock is held for a few milliseconds. One older than this is stale, also when a program
// killed while making it left it empty, without the process that would tell it is dead.
constexpr int kStaleLockMs = 3000;
} // namespace

IniFile::IniFile(QString path)
    : m_path(std::move(path))
{
}

IniFile::~IniFile() = default;

IniFile::Lock::Lock(IniFile& file)
    : m_file(file)
{
    m_file.lock();
}

IniFile::Lock::~Lock()
{
    m_file.unlock();
}

void IniFile::lock()
{
    if (m_lockDepth > 0) {
        ++m_lockDepth;
        return;
    }
    auto lockFile = std::make_unique<QLockFile>(m_path + QStringLiteral(".lock"));
    lockFile->setStaleLockTime(kStaleLockMs);
    if (!lockFile->tryLock(kLockWaitMs))
        failToWrite();
    m_lock = std::move(lockFile);
    m_lockDepth = 1;
}

void IniFile::unlock()
{
    if (--m_lockDepth == 0)
        m_lock.reset();
}

QString IniFile::readValue(const QString& section, const QString& key,
                           const QString& defaultValue) const
{
    const QStringList lines = readLines();
    const qsizetype line = IniText::findKey(lines, IniText::findSection(lines, section), key);
    return line < 0 ? defaultValue : IniText::keyValue(lines[line]);
}

QStringList IniFile::readKeys(const QString& section) const
{
    return IniText::keys(readLines(), section);
}

void IniFile::writeValue(const QString& section, const QString& key, const QString& value)
{
    const Lock held(*this);
    QStringList lines = readLines();
    const IniText::SectionSpan span = IniText::findSection(lines, section);
    if (span.header < 0) {
        lines.append(QLatin1Char('[') + section + QLatin1Char(']'));
        lines.append(key + QLatin1Char('=') + value);
    } else if (const qsizetype line = IniText::findKey(lines, span, key); line >= 0) {
        lines[line] = *IniText::keyName(lines[line]) + QLatin1Char('=') + value;
    } else {
        qsizetype last = span.header;
        for (qsizetype i = span.header + 1; i < span.end; ++i) {
            if (IniText::keyName(lines[i]))
                last = i;
        }
        lines.insert(last + 1, key + QLatin1Char('=') + value);
    }
    writeLines(lines);
}

void IniFile::deleteKey(const QString& section, const QString& key)
{
    try {
        const Lock held(*this);
        QStringList lines = readLines();
        const qsizetype line = IniText::findKey(lines, IniText::findSection(lines, section), key);
        if (line < 0)
            return;
        lines.removeAt(line);
        writeLines(lines);
    } catch (const SettingsError& failure) {
        // A key that cannot be deleted stays in the file; the caller goes on regardless.
        qCWarning(lcSettings) << "The key" << key << "stays in the file:" << failure.message();
    }
}

void IniFile::replaceContents(const QByteArray& bytes)
{
    const Lock held(*this);
    if (!writeAtomically(m_path, bytes))
        failToWrite();
}

void IniFile::insertKey(const QString& section, const QString& key, const QString& value,
                        qsizetype position)
{
    const Lock held(*this);
    QStringList lines = readLines();
    const IniText::SectionSpan span = IniText::findSection(lines, section);
    if (span.header < 0) {
        writeValue(section, key, value);
        return;
    }
    // The line after the key that comes before the position, or after the section's header.
    qsizetype insertAt = span.header + 1;
    qsizetype keysSeen = 0;
    for (qsizetype i = span.header + 1; i < span.end && keysSeen < position; ++i) {
        if (IniText::keyName(lines[i])) {
            ++keysSeen;
            insertAt = i + 1;
        }
    }
    lines.insert(insertAt, key + QLatin1Char('=') + value);
    writeLines(lines);
}

namespace {

// A lock file that no running writer holds: empty, or naming a process that has ended.
bool isLeftoverLock(const QString& path)
{
    if (!QFileInfo::exists(path))
        return false;
    qint64 pid = 0;
    QString host;
    QString application;
    if (!QLockFile(path).getLockInfo(&pid, &host, &application))
        return true;
    return pid > 0 && processHasEnded(pid);
}

} // namespace

void IniFile::removeLeftovers()
{
    // Most starts find nothing to tidy; the lock, which is a file written, is taken only when
    // there is, and the folder is looked at again under it. The lock file of a writer that was
    // killed is taken over, and goes when it is released.
    if (leftoverTemporaries(m_path).isEmpty() && !isLeftoverLock(m_path + QStringLiteral(".lock")))
        return;
    try {
        const Lock held(*this);
        for (const QString& leftover : leftoverTemporaries(m_path)) {
            if (!QFile::remove(leftover))
                qCWarning(lcSettings) << "A leftover temporary file stays:" << leftover;
        }
    } catch (const SettingsError& failure) {
        // Another instance is writing, or the folder cannot be written: nothing to tidy now.
        qCWarning(lcSettings) << "Leftover temporary files stay:" << failure.message();
    }
}

QStringList IniFile::readLines() const
{
    QFile file(m_path);
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly))
        throw SettingsError(Failure::Kind::SettingsUnreadable,
                            {QDir::toNativeSeparators(QFileInfo(m_path).absoluteFilePath())});
    return IniText::decode(file.readAll());
}

void IniFile::writeLines(const QStringList& lines) const
{
    const auto bytes = IniText::encode(lines);
    if (!bytes || !writeAtomically(m_path, *bytes))
        failToWrite();
}

void IniFile::failToWrite() const
{
    throw SettingsError(Failure::Kind::SettingsUnwritable,
                        {QDir::toNativeSeparators(QFileInfo(m_path).absoluteFilePath())});
}
