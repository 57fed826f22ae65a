#include "core/ProgramModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString ProgramModule::fileOf(const QString& module)
{
    const QDir programFolder(QCoreApplication::applicationDirPath());
    const QString file = QStringLiteral("libstadovar-%1.so").arg(module);
    // Installed, then at the top of a build tree. A test or benchmark program stands one folder
    // down in the build tree, where the installed path finds the modules too.
    const QString installed = programFolder.filePath(QStringLiteral(STADOVAR_MODULES_FROM_PROGRAM) +
                                                     QLatin1Char('/') + file);
    const QString buildTree = programFolder.filePath(
        QStringLiteral(STADOVAR_MODULES_BELOW_BUILD_TOP) + QLatin1Char('/') + file);
    if (!QFileInfo::exists(installed) && QFileInfo::exists(buildTree))
        return QDir::cleanPath(buildTree);
    return QDir::cleanPath(installed);
}
