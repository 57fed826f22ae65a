#pragma once

#include "core/AppError.h"
#include "core/Messages.h"

#include <QDir>

// A file that cannot be written, named in Czech as the user knows it.
[[noreturn]] inline void failToWrite(const QString& path)
{
    throw AppError(Messages::cannotWrite(QDir::toNativeSeparators(path)));
}
