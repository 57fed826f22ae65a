/*
 * Turns a caught failure into the Czech sentence shown to the user. The entry point of() picks a
 * path by the failure's dynamic type: a database error goes through dbFailure() to
 * engineFailure(), a Failure goes to failureWords(), and anything else keeps its own message.
 * failureWords() builds some sentences from a frame plus a clause chosen by a helper, and the
 * backup clauses are also given out alone by clauseOf(). The functions keep no state; they rely on
 * the order of the facts a Failure carries, so a change of that order where a failure is raised
 * has to be matched here.
 */
#include "widgets/FailureText.h"

#include "core/AppError.h"
#include "core/KindName.h"
#include "widgets/SideName.h"

#include <QCoreApplication>
#include <QLocale>
#include <optional>

namespace FailureText {

namespace {

// Gives the free functions of this namespace a tr() with the translation context "FailureText";
// translations are looked up under that name, so renaming it loses them.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(FailureText)
};

// Words a database error by its kind, filling in the file, the subject (such as a table or column
// name) or both. The switch has no default, so a compiler that checks enum switches can point out
// a kind added later without a sentence here.
QString engineFailure(const DbError& failure)
{
    const QString& file = failure.file();
    switch (failure.kind()) {
    case DbError::Kind::DiskFull:
        return Words::tr("Na disku není místo, změna nebyla uložena.");
    case DbError::Kind::Busy:
        return Words::tr("Databázi %1 právě používá jiný program. Zkuste to prosím znovu za "
                         "chvíli.")
            .arg(file);
    case DbError::Kind::DiskFailed:
        return Words::tr("Databázi %1 nelze číst ani do ní zapisovat: chyba disku.").arg(file);
    case DbError::Kind::Interrupted:
        return Words::tr("Práce s databází %1 byla přerušena.").arg(file);
    case DbError::Kind::OutOfMemory:
        return Words::tr("Pro práci s databází %1 není dost paměti.").arg(file);
    case DbError::Kind::TextTooLong:
        return Words::tr("Text je pro databázi příliš dlouhý (%1).").arg(failure.subject());
    case DbError::Kind::IdTaken:
        return Words::tr("Záznam s tímto číslem už v databázi je (%1).").arg(failure.subject());
    case DbError::Kind::RuleBroken:
        return Words::tr("Změnu nelze uložit: odporuje pravidlům databáze (%1).")
            .arg(failure.subject());
    case DbError::Kind::Damaged:
        return Words::tr("Soubor %1 není databáze programu nebo je poškozený.").arg(file);
    case DbError::Kind::CannotOpen:
        return Words::tr("Databázi %1 nelze otevřít: složka programu neexistuje nebo do ní "
                         "nelze zapisovat.")
            .arg(file);
    case DbError::Kind::ReadOnly:
        return Words::tr("Do databáze %1 nelze zapisovat: složka programu nebo soubor jsou "
                         "jen pro čtení.")
            .arg(file);
    case DbError::Kind::TableMissing:
        // Both values go into one arg() call, which fills the places in a single pass: a "%2"
        // inside the file name stays as it is instead of taking the subject.
        return Words::tr("V databázi %1 chybí tabulka %2.").arg(file, failure.subject());
    case DbError::Kind::ColumnMissing:
        return Words::tr("V databázi %1 chybí sloupec %2.").arg(file, failure.subject());
    case DbError::Kind::TableExists:
        // The subject comes first here, unlike in the two missing-part sentences above, because %1
        // is the table in this wording and %2 the file.
        return Words::tr("Tabulka %1 už v databázi %2 je.").arg(failure.subject(), file);
    case DbError::Kind::NumberTooLarge:
        return Words::tr("Výsledek výpočtu je příliš velké číslo.");
    case DbError::Kind::NotALedger:
        return Words::tr("Soubor %1 není databáze programu Stadovar: nemá tabulku Material "
                         "ani Adresar.")
            .arg(file);
    case DbError::Kind::Refused:
        // Has no sentence of its own and leaves the switch for the general one below, which gives
        // the SQLite error code.
        break;
    }
    return Words::tr("Databáze %1 příkaz odmítla (chyba SQLite %2).").arg(file).arg(failure.code());
}

} // namespace

// Stands outside the unnamed namespaces, so other code can show the same sentence that
// failureWords() gives for LedgerReadOnly.
QString readOnlyReason(const QString& computer)
{
    return Words::tr("Evidence je otevřena jen pro čtení, protože ji používá počítač %1. Změny "
                     "v ní nejsou možné.")
        .arg(computer);
}

namespace {

// Puts the kind's name in front of the engine's sentence, as "Druh %1: %2"; an error without a
// kind name gets the sentence alone.
QString dbFailure(const DbError& failure)
{
    const QString words = engineFailure(failure);
    // Of many kinds, the one whose table failed is named.
    if (failure.kindName().isEmpty())
        return words;
    // The finished sentence is passed as a value together with the name, so a percent sign from a
    // file name in it is not taken for a place to fill.
    return Words::tr("Druh %1: %2").arg(KindName::capitals(failure.kindName()), words);
}

// Shared by three failures; two of them append where the text was found, which is why this is a
// complete sentence with its full stop.
QString notANumber(const QString& text)
{
    return Words::tr("'%1' není platné celé číslo.").arg(text);
}

// Where the statistics found a text that is no number: the kind and side, the date and the
// identification when the record has them.
QString recordPlace(const QStringList& facts)
{
    // Fact 0 is the faulty text itself, so the place starts at fact 1. value() gives an empty
    // string past the end of the list, so a failure with fewer facts is worded without the date or
    // identification. With an empty fact 3 and "12" as fact 4, the result is the kind, the side
    // and "identifikace 12", joined by commas.
    QStringList where{KindName::capitals(facts.value(1)), sideName(facts.value(2))};
    if (!facts.value(3).isEmpty())
        where.append(Words::tr("datum %1").arg(facts.value(3)));
    if (!facts.value(4).isEmpty())
        where.append(Words::tr("identifikace %1").arg(facts.value(4)));
    return where.join(QStringLiteral(", "));
}

// Says why a name for a kind is refused. Fact 0 is not used here; what the sentence needs, the
// length limit or the offending character, is fact 1.
QString kindNameRefusal(Failure::Kind kind, const QStringList& facts)
{
    switch (kind) {
    case Failure::Kind::KindNameTooLong:
        // The number is passed as tr()'s count, not through arg(), so a translation can choose the
        // plural form; %Ln writes it in the locale's manner. toInt() gives 0 if the fact is
        // missing or no number.
        return Words::tr("Název druhu může mít nejvýše %Ln znaků.", nullptr,
                         facts.value(1).toInt());
    case Failure::Kind::KindNameBlankEnds:
        return Words::tr("Název druhu nesmí začínat ani končit mezerou.");
    case Failure::Kind::KindNameStartsWithSemicolon:
        return Words::tr("Název druhu nesmí začínat znakem \";\".");
    case Failure::Kind::KindNameHasCharacter:
        return Words::tr("Název druhu nesmí obsahovat znak \"%1\".").arg(facts.value(1));
    case Failure::Kind::KindNameHasControl:
        return Words::tr("Název druhu nesmí obsahovat řídicí znaky.");
    case Failure::Kind::KindNameNotStorable:
        return Words::tr("Název druhu obsahuje znak \"%1\", který nelze uložit do souboru "
                         "nastavení.")
            .arg(facts.value(1));
    default:
        break;
    }
    // Reached for KindNameNotReadBack, the one kind failureWords() sends here that has no case
    // above.
    return Words::tr("Tento název druhu by se ze souboru nastavení nenačetl stejně.");
}

// Why a Jet file cannot be read, as a clause.
QString jetUnreadable(const Failure& failure)
{
    switch (failure.kind()) {
    case Failure::Kind::JetMissing:
        return Words::tr("soubor neexistuje.");
    case Failure::Kind::JetOfAccess2007:
        return Words::tr("je to soubor Access 2007 a novějších (.accdb), který program neumí "
                         "číst.");
    case Failure::Kind::JetIsSqlite:
        return Words::tr("je to databáze SQLite, ne Jet.");
    case Failure::Kind::JetTableUnreadable:
        return Words::tr("tabulku %1 nelze otevřít.").arg(failure.facts().value(1));
    default:
        // Stands for JetDamaged, which failureWords() passes in without a case of its own here.
        return Words::tr("soubor je poškozený nebo neúplný.");
    }
}

// Why a table of records cannot be read, as a clause.
QString tableUnreadable(const Failure& failure)
{
    switch (failure.kind()) {
    case Failure::Kind::ImportTableEmpty:
        return Words::tr("soubor je prázdný.");
    case Failure::Kind::ImportTableDamaged:
        return Words::tr("soubor je poškozený nebo neúplný.");
    case Failure::Kind::ImportTableEncrypted:
        return Words::tr("sešit je chráněný heslem. Uložte jej bez hesla a načtěte znovu.");
    case Failure::Kind::ImportTableNotATable:
        return Words::tr("není to tabulka CSV, .xlsx, .ods ani .xls.");
    default:
        return Words::tr("soubor nelze otevřít.");
    }
}

// Why a conflict copy cannot be merged, as a clause.
QString copyNotMerged(const Failure& failure)
{
    switch (failure.kind()) {
    case Failure::Kind::MergeCopyNotALedger:
        return Words::tr("není to evidence programu Stadovar.");
    case Failure::Kind::MergeCopyWithoutStamps:
        return Words::tr("uložila ji starší verze programu, která nezaznamenává změny.");
    case Failure::Kind::MergeCopyOfAnotherLedger:
        return Words::tr("patří k jiné evidenci.");
    default:
        return Words::tr("soubor je poškozený nebo se nesynchronizoval celý.");
    }
}

// Why a backup or its copy was not made, as a clause; none for another failure.
std::optional<QString> backupClause(const Failure& failure)
{
    // Read before the kind is known; a failure without facts gives an empty string here, which the
    // kinds that name no path ignore.
    const QString first = failure.facts().value(0);
    switch (failure.kind()) {
    case Failure::Kind::BackupFolderNotMade:
        return Words::tr("složku %1 nelze vytvořit.").arg(first);
    case Failure::Kind::BackupSettingsNotMade:
        return Words::tr("soubor %1 nelze vytvořit.").arg(first);
    case Failure::Kind::BackupFileNotWritten:
        return Words::tr("soubor %1 nelze zapsat.").arg(first);
    case Failure::Kind::BackupFilesNotWritten:
        return Words::tr("soubory nelze zapsat do složky %1.").arg(first);
    case Failure::Kind::BackupFolderUnwritable:
        return Words::tr("do složky %1 nelze zapisovat.").arg(first);
    case Failure::Kind::BackupCopyUnchecked:
        return Words::tr("kopie databáze neprošla kontrolou.");
    case Failure::Kind::BackupDiskFull:
        return Words::tr("na disku není místo.");
    // The two second-place clauses have no full stop, since secondPlaceWarning() sets its clause
    // between parentheses as it comes.
    case Failure::Kind::SecondPlaceUnreachable:
        return Words::tr("složka %1 není dostupná").arg(first);
    case Failure::Kind::SecondPlaceUnwritable:
        return Words::tr("do složky %1 nelze zálohu zapsat nebo ji ověřit").arg(first);
    case Failure::Kind::BackupRefused:
        // The fact is already the whole clause and is passed on unchanged.
        return first;
    default:
        return std::nullopt;
    }
}

// Chooses the sentence for a failure of the program's own. Fact 0 usually is the thing concerned,
// such as a file, a folder or a name, and later facts fill the further places. Kinds sharing a
// frame are listed together and leave the difference to a helper, so a new kind of such a group
// needs its label here and its clause there; without the latter it gets the helper's default text.
QString failureWords(const Failure& failure)
{
    const QStringList& facts = failure.facts();
    const QString first = facts.value(0);
    switch (failure.kind()) {
    case Failure::Kind::SettingsUnreadable:
        return Words::tr("Soubor nastavení %1 nelze přečíst.").arg(first);
    case Failure::Kind::SettingsUnwritable:
        // The platform's own words, in Czech.
        return Words::tr("Do souboru %1 nelze zapisovat").arg(first);
    case Failure::Kind::NotAWholeNumber:
        return notANumber(first);
    case Failure::Kind::NotWholeCrowns:
        return Words::tr("Cena '%1' není v celých korunách: zadejte ji bez haléřů.").arg(first);
    case Failure::Kind::CannotWriteFile:
        return Words::tr("Soubor %1 nelze zapsat.").arg(first);
    case Failure::Kind::FileOfTheLedger:
        return Words::tr("Soubor %1 patří k evidenci (databáze, nastavení nebo zálohy) a "
                         "nelze do něj ukládat. Zvolte jiný soubor.")
            .arg(first);
    case Failure::Kind::KindNameTooLong:
    case Failure::Kind::KindNameBlankEnds:
    case Failure::Kind::KindNameStartsWithSemicolon:
    case Failure::Kind::KindNameHasCharacter:
    case Failure::Kind::KindNameHasControl:
    case Failure::Kind::KindNameNotStorable:
    case Failure::Kind::KindNameNotReadBack:
        return kindNameRefusal(failure.kind(), facts);
    case Failure::Kind::KindExists:
        return Words::tr("Druh [%1] již existuje.").arg(first);
    case Failure::Kind::KindNameOfAnotherTable:
        return Words::tr("Název [%1] nelze použít, patří jiné tabulce databáze.").arg(first);
    case Failure::Kind::KindNameReserved:
        return Words::tr("Název [%1] nelze použít, je vyhrazen databázi.").arg(first);
    case Failure::Kind::EditedRowGone:
        return Words::tr("Upravovaný záznam již neexistuje.");
    case Failure::Kind::RemovedRowGone:
        return Words::tr("Odstraňovaný záznam již neexistuje.");
    case Failure::Kind::RowChangedMeanwhile:
        return Words::tr("Záznam mezitím změnil jiný program. Načtěte ho znovu.");
    case Failure::Kind::LedgerReadOnly:
        return readOnlyReason(first);
    case Failure::Kind::SumTooLarge:
        return Words::tr("Součet je příliš velký, statistiku nelze spočítat.");
    case Failure::Kind::RecordsChangedMeanwhile:
        return Words::tr("Záznamy se mezitím změnily, zobrazte statistiku znovu.");
    // For the text "12a" this gives "'12a' není platné celé číslo. Najdete ho v záznamu: " and
    // then the place. The space that opens the second piece separates the sentences, and the full
    // stop is added here because recordPlace() ends without one.
    case Failure::Kind::RecordTextNotANumber:
        return notANumber(first) + Words::tr(" Najdete ho v záznamu: ") + recordPlace(facts) +
               QLatin1Char('.');
    // The arg() call belongs to the second piece alone, so its %1 and %2 are the material and the
    // year; the faulty text was already filled in by notANumber().
    case Failure::Kind::MaterialTextNotANumber:
        return notANumber(first) + Words::tr(" Najdete ho v záznamu: materiál %1, rok %2.")
                                       .arg(facts.value(1), facts.value(2));
    case Failure::Kind::SecondPlaceInsideData:
        return Words::tr("Druhé místo záloh musí ležet mimo složku dat %1: s ní by se "
                         "ztratilo i ono.")
            .arg(first);
    case Failure::Kind::SecondPlaceNotSaved:
        return Words::tr("Druhé místo záloh nelze uložit do složky %1.").arg(first);
    case Failure::Kind::RestoreFileChanged:
        return Words::tr("Zálohu %1 nelze obnovit: soubor %2 se od zálohování změnil, je "
                         "poškozený. Obnovte jinou zálohu.")
            .arg(first, facts.value(1));
    case Failure::Kind::RestoreBackupDamaged:
        return Words::tr("Záloha %1 je poškozená a nelze ji obnovit.").arg(first);
    case Failure::Kind::RestoreFolderUnwritable:
        return Words::tr("Zálohu nelze obnovit: do složky %1 nelze zapisovat.").arg(first);
    case Failure::Kind::TooManyRowsForSheet:
        // The fact is the sheet's row limit as plain digits. It is read as a number and written
        // again by the default locale, so that the digits are grouped as the user expects.
        return Words::tr("Výpis má více řádků, než pojme list sešitu (%1). Uložte jej jako "
                         "CSV.")
            .arg(QLocale().toString(first.toLongLong()));
    case Failure::Kind::JetMissing:
    case Failure::Kind::JetOfAccess2007:
    case Failure::Kind::JetIsSqlite:
    case Failure::Kind::JetDamaged:
    case Failure::Kind::JetTableUnreadable:
        return Words::tr("Databázi Jet %1 nelze přečíst: %2").arg(first, jetUnreadable(failure));
    // The facts are the table, the row count in the Jet database and the count converted, in that
    // order.
    case Failure::Kind::ImportRowsMissing:
        return Words::tr("Import zastaven: tabulka %1 má v databázi Jet %2 řádků, převedeno "
                         "jich bylo %3. Původní databáze zůstala na místě.")
            .arg(first, facts.value(1), facts.value(2));
    // Fact 0 is the file, and the rest are the tables found, as many as there were. The facts
    // {file, "A", "B"} list "A, B"; the file alone gives "žádné".
    case Failure::Kind::ImportFindsNoLedger:
        return Words::tr("Soubor %1 neobsahuje data evidence (nalezeny tabulky: %2).")
            .arg(first,
                 facts.size() > 1 ? facts.mid(1).join(QStringLiteral(", ")) : Words::tr("žádné"));
    case Failure::Kind::ImportKindTableMissing:
        return Words::tr("V databázi Jet %1 chybí tabulka druhu %2, který je v nastavení. "
                         "Nic nebylo převedeno.")
            .arg(first, facts.value(1));
    case Failure::Kind::ImportKindTableWrong:
        // The wording names the table before the file, but the places are numbered, so the
        // arguments keep the order of the facts: the file, then the table.
        return Words::tr("Tabulka %2 v databázi Jet %1 nemá sloupce druhu zvířat. Nic "
                         "nebylo převedeno.")
            .arg(first, facts.value(1));
    case Failure::Kind::ImportCancelled:
        return Words::tr("Import byl zrušen, původní databáze zůstala na místě.");
    case Failure::Kind::ImportOriginalNotKept:
        return Words::tr("Import zastaven: databázi Jet nelze uložit jako %1.").arg(first);
    case Failure::Kind::ImportNewNotPlaced:
        return Words::tr("Import zastaven: novou databázi nelze uložit jako %1.").arg(first);
    case Failure::Kind::ImportTableUnreadable:
    case Failure::Kind::ImportTableEmpty:
    case Failure::Kind::ImportTableDamaged:
    case Failure::Kind::ImportTableEncrypted:
    case Failure::Kind::ImportTableNotATable:
        return Words::tr("Tabulku %1 nelze načíst: %2").arg(first, tableUnreadable(failure));
    case Failure::Kind::MergeCopyDamaged:
    case Failure::Kind::MergeCopyNotALedger:
    case Failure::Kind::MergeCopyWithoutStamps:
    case Failure::Kind::MergeCopyOfAnotherLedger:
        return Words::tr("Kopii %1 nelze sloučit: %2 Zůstává na svém místě.")
            .arg(first, copyNotMerged(failure));
    // Backup failures are not listed above; backupClause() recognises them, and its clause is set
    // before the advice to check the disk. A backup kind added there is thus worded here too,
    // without a new case.
    default:
        if (const std::optional<QString> clause = backupClause(failure)) {
            return Words::tr("Zálohu dat nelze vytvořit: %1 Zkontrolujte, že je disk "
                             "připojen a je na něm místo, pak zkuste Zálohovat teď.")
                .arg(*clause);
        }
        break;
    }
    // The last resort for a kind that neither the switch nor backupClause() knows: the exception's
    // own text, read as UTF-8.
    return QString::fromStdString(failure.what());
}

} // namespace

// The pointer form of dynamic_cast gives null for another type instead of throwing, so the tests
// can follow one another down to the plain message, which suits an AppError of a type unknown
// here.
QString of(const AppError& failure)
{
    if (const auto* db = dynamic_cast<const DbError*>(&failure))
        return dbFailure(*db);
    if (const auto* facts = dynamic_cast<const Failure*>(&failure))
        return failureWords(*facts);
    return failure.message();
}

// Gives the backup clause without the frame and advice of failureWords(), for callers with a
// sentence of their own. A failure that is no backup failure gives its whole message, so the
// result may be a full sentence.
QString clauseOf(const Failure& failure)
{
    return backupClause(failure).value_or(failure.message());
}

// For a clause set in brackets inside another sentence: one closing full stop is dropped, so "na
// disku není místo." becomes "na disku není místo". A clause without one comes back unchanged.
QString bracketedClauseOf(const Failure& failure)
{
    QString clause = clauseOf(failure);
    if (clause.endsWith(QLatin1Char('.')))
        clause.chop(1);
    return clause;
}

// Words the case where the data folder has its backup but the second place failed. For an
// unreachable folder the bracket holds "složka %1 není dostupná" with the folder filled in.
QString secondPlaceWarning(const Failure& failure)
{
    return Words::tr("Záloha je jen ve složce dat: druhé místo záloh nelze použít (%1)")
        .arg(clauseOf(failure));
}

void install()
{
    // Hands over the function itself, not a text: tr() runs when a failure is worded, so it uses
    // the translation installed at that moment.
    FailureWords::install(&of);
}

} // namespace FailureText
