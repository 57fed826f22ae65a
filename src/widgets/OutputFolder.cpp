#include "widgets/OutputFolder.h"

#include "core/Dialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace OutputFolder {

namespace {

// The user's own settings of the program, not the ledger's: ~/.config/stadovar/stadovar.conf.
QSettings userSettings()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("stadovar"),
                     QStringLiteral("stadovar"));
}

const QString kKey = QStringLiteral("vystupy/posledni_slozka");

} // namespace

QString suggest(const QString& fileName)
{
    const QString last = userSettings().value(kKey).toString();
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
