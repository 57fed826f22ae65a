#include "ProgramFolder.h"

#include <QFile>
#include <QSettings>

ProgramFolder::ProgramFolder()
{
    if (!m_dir.isValid())
        qFatal("cannot make a temporary program folder");
    // Nothing a test does reaches the machine's own home: the user's folders lie in this one.
    const QByteArray home = QFile::encodeName(m_dir.path());
    qputenv("HOME", home);
    qputenv("XDG_DATA_HOME", home + "/.local/share");
    qputenv("XDG_CONFIG_HOME", home + "/.config");
    qputenv("XDG_CACHE_HOME", home + "/.cache");
    // QSettings reads the user's folder once a process: it is told each new one, or a later test
    // would write into the folder of an earlier one, long removed.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.path() + "/.config");
    if (!m_runtime.isValid() ||
        !QFile::setPermissions(m_runtime.path(),
                               QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        qFatal("cannot make a temporary runtime folder");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
}

void ProgramFolder::writeFile(const QString& name, const QByteArray& bytes) const
{
    QFile file(this->file(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(name));
}

QByteArray ProgramFolder::iniBytes() const
{
    QFile file(iniPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
