#pragma once

#include <QString>

// Messages that several windows show.
namespace Messages {

inline const QString FillEverything = QStringLiteral("Zadejte všechny potřebné údaje!");
inline const QString ChooseRecord = QStringLiteral("Vyberte záznam!");
inline const QString EditedRowIsGone = QStringLiteral("Upravovaný záznam již neexistuje.");
inline const QString RemovedRowIsGone = QStringLiteral("Odstraňovaný záznam již neexistuje.");
inline const QString ChangedMeanwhile =
    QStringLiteral("Záznam mezitím změnil jiný program. Načtěte ho znovu.");
inline const QString ConfirmRemoval = QStringLiteral("Opravdu chcete záznam odstranit?");

} // namespace Messages
