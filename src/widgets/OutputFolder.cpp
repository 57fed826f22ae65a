/*
 * Keeps one folder path in the user settings: suggest() reads it to build the offered path,
 * remember() overwrites it, and askForTableFile() runs both around the dialog.
 */
#include "widgets/OutputFolder.h"

#include "core/Dialogs.h"
#include "widgets/UserSettings.h"

#include <QDir>
#include <QFileInfo>

namespace OutputFolder {

namespace {

const QString kKey = QStringLiteral("vystupy/posledni_slozka");

} // namespace

QString suggest(const QString& fileName)
{
    const QString last = userSettings().value(kKey).toString();
    // A folder deleted or unplugged since the last save fails isDir(), so the home folder is
    // offered instead.
    const QDir folder(!last.isEmpty() && QFileInfo(last).isDir() ? last : QDir::homePath());
    return folder.filePath(fileName);
}

void remember(const QString& savedPath)
{
    userSettings().setValue(kKey, QFileInfo(savedPath).absolutePath());
}

QString askForTableFile(Dialogs& dialogs, const QString& fileName)
{
    const QString path = dialogs.saveTableFile(suggest(fileName));
    if (!path.isEmpty())
        remember(path);
    return path;
}

} // namespace OutputFolder
