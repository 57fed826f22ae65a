#pragma once

#include <QFile>
#include <QString>
#include <sys/stat.h>

// The permission bits of a file, as ls shows them; 0 when it is not there.
inline mode_t fileMode(const QString& path)
{
    struct stat found {};
    return ::stat(QFile::encodeName(path).constData(), &found) == 0 ? found.st_mode & 07777 : 0;
}
