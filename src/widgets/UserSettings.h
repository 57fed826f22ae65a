#pragma once

#include <QSettings>

// The user's own settings of the program, not the ledger's: ~/.config/stadovar/stadovar.conf.
inline QSettings userSettings()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("stadovar"),
                     QStringLiteral("stadovar"));
}
