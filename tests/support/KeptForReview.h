#pragma once

#include <QFile>
#include <QFileInfo>
#include <QString>

// Keeps a copy of a written file in the folder that STADOVAR_RENDER_DIR names, to open by hand.
inline void keepForReview(const QString& path)
{
    const QString target = qEnvironmentVariable("STADOVAR_RENDER_DIR");
    if (target.isEmpty())
        return;
    const QString copy = target + '/' + QFileInfo(path).fileName();
    QFile::remove(copy);
    QFile::copy(path, copy);
}
