#include "ProgramFolder.h"

#include <QFile>

ProgramFolder::ProgramFolder()
{
    if (!m_dir.isValid())
        qFatal("cannot make a temporary program folder");
}

void ProgramFolder::writeIni(const QByteArray& bytes) const
{
    QFile file(iniPath());
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write data.ini");
}

QByteArray ProgramFolder::iniBytes() const
{
    QFile file(iniPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
