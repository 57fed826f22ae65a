#include "core/OutputFile.h"

#include "core/AppError.h"
#include "core/AtomicWrite.h"
#include "core/WriteFailure.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QRandomGenerator>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// ".name.stadovar-<pid>-<random>": the process id tells a leftover from a write still at work.
const QString kMarker = QStringLiteral(".stadovar-");

QMutex& ledgerMutex()
{
    static QMutex mutex;
    return mutex;
}

QString& protectedFolder()
{
    static QString folder;
    return folder;
}

// The folder holding the path, with every link in it resolved; the file's own name is kept, so
// a link standing in its place is what gets replaced.
QString resolvedPlace(const QString& path)
{
    const QFileInfo file(path);
    const QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + file.fileName();
}

bool isLedgerFile(const QString& place)
{
    const QMutexLocker lock(&ledgerMutex());
    const QString ledger = QFileInfo(protectedFolder()).canonicalFilePath();
    if (ledger.isEmpty() || place.isEmpty())
        return false;
    const QFileInfo file(place);
    const QString name = file.fileName();
    if (file.absolutePath() == ledger)
        return name.startsWith(QLatin1String("data.mdb")) ||
               name.startsWith(QLatin1String("data.ini")) || name == QLatin1String("stadovar.lock");
    const QString backups = ledger + QStringLiteral("/zalohy");
    return place == backups || place.startsWith(backups + QLatin1Char('/'));
}

} // namespace

OutputFile::OutputFile(const QString& path)
    : m_path(resolvedPlace(path))
{
    if (m_path.isEmpty())
        failToWrite(path);
    if (isLedgerFile(m_path))
        throw Failure(Failure::Kind::FileOfTheLedger, {QDir::toNativeSeparators(path)});
    const QFileInfo target(m_path);
    clearLeftovers(target.absolutePath());
    // Created as any new file is (0666 less the umask), never through a name that exists.
    int fd = -1;
    QString temporary;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temporary = target.absolutePath() + QStringLiteral("/.") + target.fileName() + kMarker +
                    QString::number(::getpid()) + QLatin1Char('-') +
                    QString::number(QRandomGenerator::global()->generate(), 36);
        fd = ::open(QFile::encodeName(temporary).constData(),
                    O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
        failToWrite(path);
    keepModeOf(fd, m_path);
    m_temporaryPath = temporary;
    if (!m_temporary.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        ::unlink(QFile::encodeName(temporary).constData());
        failToWrite(path);
    }
}

OutputFile::~OutputFile()
{
    if (m_committed)
        return;
    m_temporary.close();
    QFile::remove(m_temporaryPath);
}

void OutputFile::commit()
{
    const QByteArray temporary = QFile::encodeName(m_temporaryPath);
    // A library that wrote the file by its name closed the device first; either way what was
    // written reaches the disk before the rename.
    bool written = !m_temporary.isOpen() ||
                   (m_temporary.flush() && m_temporary.error() == QFileDevice::NoError);
    m_temporary.close();
    written =
        written && m_temporary.error() == QFileDevice::NoError && flushToDisk(m_temporaryPath);
    if (!written || ::rename(temporary.constData(), QFile::encodeName(m_path).constData()) != 0)
        failToWrite(m_path);
    m_committed = true;
    flushToDisk(QFileInfo(m_path).absolutePath());
}

void OutputFile::protectLedger(const QString& dataFolder)
{
    const QMutexLocker lock(&ledgerMutex());
    protectedFolder() = dataFolder;
}

void OutputFile::clearLeftovers(const QString& folder)
{
    const QDir dir(folder);
    // Files, and the folders that a writer keeps its scratch files in.
    const QStringList found = dir.entryList({QStringLiteral(".*") + kMarker + QStringLiteral("*")},
                                            QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot |
                                                QDir::Hidden | QDir::System);
    for (const QString& name : found) {
        const QStringView rest = QStringView(name).mid(name.lastIndexOf(kMarker) + kMarker.size());
        const qsizetype dash = rest.indexOf(QLatin1Char('-'));
        bool isNumber = false;
        const qint64 pid = rest.left(dash).toLongLong(&isNumber);
        if (dash > 0 && isNumber && (pid <= 0 || processHasEnded(pid)))
            removeWithoutFollowing(dir.filePath(name));
    }
}
