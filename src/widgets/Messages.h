#pragma once

#include <QString>

// Messages that several windows show.
namespace Messages {

inline const QString FillEverything = QStringLiteral("Zadejte všechny potřebné údaje!");
inline const QString ChooseRecord = QStringLiteral("Vyberte záznam!");
inline const QString ConfirmRemoval = QStringLiteral("Opravdu chcete záznam odstranit?");

} // namespace Messages
