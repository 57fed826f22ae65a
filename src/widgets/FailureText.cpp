#include "widgets/FailureText.h"

#include "core/AppError.h"
#include "core/KindName.h"

namespace FailureText {

namespace {

QString engineFailure(const DbError& failure)
{
    const QString& file = failure.file();
    switch (failure.kind()) {
    case DbError::Kind::DiskFull:
        return QStringLiteral("Na disku není místo, změna nebyla uložena.");
    case DbError::Kind::Busy:
        return QStringLiteral("Databázi %1 právě používá jiný program. Zkuste to prosím znovu za "
                              "chvíli.")
            .arg(file);
    case DbError::Kind::DiskFailed:
        return QStringLiteral("Databázi %1 nelze číst ani do ní zapisovat: chyba disku.").arg(file);
    case DbError::Kind::Interrupted:
        return QStringLiteral("Práce s databází %1 byla přerušena.").arg(file);
    case DbError::Kind::OutOfMemory:
        return QStringLiteral("Pro práci s databází %1 není dost paměti.").arg(file);
    case DbError::Kind::TextTooLong:
        return QStringLiteral("Text je pro databázi příliš dlouhý (%1).").arg(failure.subject());
    case DbError::Kind::IdTaken:
        return QStringLiteral("Záznam s tímto číslem už v databázi je (%1).")
            .arg(failure.subject());
    case DbError::Kind::RuleBroken:
        return QStringLiteral("Změnu nelze uložit: odporuje pravidlům databáze (%1).")
            .arg(failure.subject());
    case DbError::Kind::Damaged:
        return QStringLiteral("Soubor %1 není databáze programu nebo je poškozený.").arg(file);
    case DbError::Kind::CannotOpen:
        return QStringLiteral("Databázi %1 nelze otevřít: složka programu neexistuje nebo do ní "
                              "nelze zapisovat.")
            .arg(file);
    case DbError::Kind::ReadOnly:
        return QStringLiteral("Do databáze %1 nelze zapisovat: složka programu nebo soubor jsou "
                              "jen pro čtení.")
            .arg(file);
    case DbError::Kind::TableMissing:
        return QStringLiteral("V databázi %1 chybí tabulka %2.").arg(file, failure.subject());
    case DbError::Kind::ColumnMissing:
        return QStringLiteral("V databázi %1 chybí sloupec %2.").arg(file, failure.subject());
    case DbError::Kind::TableExists:
        return QStringLiteral("Tabulka %1 už v databázi %2 je.").arg(failure.subject(), file);
    case DbError::Kind::NumberTooLarge:
        return QStringLiteral("Výsledek výpočtu je příliš velké číslo.");
    case DbError::Kind::NotALedger:
        return QStringLiteral("Soubor %1 není databáze programu Stadovar: nemá tabulku Material "
                              "ani Adresar.")
            .arg(file);
    case DbError::Kind::Refused:
        break;
    }
    return QStringLiteral("Databáze %1 příkaz odmítla (chyba SQLite %2).")
        .arg(file)
        .arg(failure.code());
}

} // namespace

QString of(const DbError& failure)
{
    const QString words = engineFailure(failure);
    // Of many kinds, the one whose table failed is named.
    if (failure.kindName().isEmpty())
        return words;
    return QStringLiteral("Druh %1: %2").arg(KindName::capitals(failure.kindName()), words);
}

void install()
{
    FailureWords::install(&of);
}

} // namespace FailureText
