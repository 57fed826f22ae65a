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
// A file that the user chose to write (an export, a PDF) and that cannot be written.
inline QString cannotWrite(const QString& nativePath)
{
    return QStringLiteral("Soubor %1 nelze zapsat.").arg(nativePath);
}
// A file that the user chose to write and that is the ledger's own database, settings or backup.
inline QString belongsToTheLedger(const QString& nativePath)
{
    return QStringLiteral("Soubor %1 patří k evidenci (databáze, nastavení nebo zálohy) a nelze do "
                          "něj ukládat. Zvolte jiný soubor.")
        .arg(nativePath);
}
inline const QString ConfirmRemoval = QStringLiteral("Opravdu chcete záznam odstranit?");

} // namespace Messages
