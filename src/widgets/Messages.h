/*
 * Looks its sentences up in the translation context "Messages" at each call, so a translator
 * installed at the program's start still takes effect.
 */
#pragma once

#include <QCoreApplication>
#include <QString>

// Messages that several windows show.
namespace Messages {

inline QString fillEverything()
{
    return QCoreApplication::translate("Messages", "Zadejte všechny potřebné údaje!");
}
inline QString chooseRecord()
{
    return QCoreApplication::translate("Messages", "Vyberte záznam!");
}
inline QString confirmRemoval()
{
    return QCoreApplication::translate("Messages", "Opravdu chcete záznam odstranit?");
}

} // namespace Messages
