#include "core/ProgramModule.h"

#include "core/AppError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString ProgramModule::fileOf(const QString& module, const QString& neededFor)
{
    const QDir programFolder(QCoreApplication::applicationDirPath());
    const QString name = QStringLiteral("libstadovar-%1.so").arg(module);
    // Installed, then at the top of a build tree. A test or benchmark program stands one folder
    // down in the build tree, where the installed path finds the modules too.
    const QString installed = programFolder.filePath(QStringLiteral(STADOVAR_MODULES_FROM_PROGRAM) +
                                                     QLatin1Char('/') + name);
    const QString buildTree = programFolder.filePath(
        QStringLiteral(STADOVAR_MODULES_BELOW_BUILD_TOP) + QLatin1Char('/') + name);
    for (const QString& file : {installed, buildTree}) {
        if (QFileInfo::exists(file))
            return QDir::cleanPath(file);
    }
    // Named where it should be installed: the loader, given a missing file, tries other names and
    // reports the last of them.
    throw AppError(QStringLiteral("%1 potřebuje soubor %2, který chybí. Program asi není úplně "
                                  "nainstalován.")
                       .arg(neededFor, QDir::cleanPath(installed)));
}
