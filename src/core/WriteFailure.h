#pragma once

#include "core/AppError.h"

#include <QDir>

// A file that cannot be written, named in Czech as the user knows it.
[[noreturn]] inline void failToWrite(const QString& path)
{
    throw Failure(Failure::Kind::CannotWriteFile, {QDir::toNativeSeparators(path)});
}
