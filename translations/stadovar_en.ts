<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>BackgroundWork</name>
    <message>
        <source>Zrušit</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>BackupsDialog</name>
    <message>
        <source>Zálohy</source>
        <translation>Backups</translation>
    </message>
    <message>
        <source>Datum a čas</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>Důvod</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>Druhů</source>
        <translation>Kinds</translation>
    </message>
    <message>
        <source>Záznamů</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>Materiál</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Kontaktů</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>Obnovit</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Zálohovat teď</source>
        <translation>Back up now</translation>
    </message>
    <message>
        <source>Vysypat</source>
        <translation>Empty</translation>
    </message>
    <message>
        <source>Zapomene odstraněné záznamy a druhy, které by Ctrl+Z vrátilo</source>
        <translation>Forgets the removed records and kinds that Ctrl+Z would bring back</translation>
    </message>
    <message>
        <source>Druhé místo…</source>
        <translation>Second place…</translation>
    </message>
    <message>
        <source>Složka, kam se každá záloha zkopíruje také (USB disk, síťový disk)</source>
        <translation>A folder each backup is copied to as well (USB drive, network drive)</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
    <message>
        <source> (stav před poslední obnovou)</source>
        <translation> (as it was before the last restore)</translation>
    </message>
    <message>
        <source>Záloha z %1 je uložena</source>
        <translation>The backup of %1 is saved</translation>
    </message>
    <message>
        <source>Druhé místo záloh (USB disk, síťový disk)</source>
        <translation>Second place of backups (USB drive, network drive)</translation>
    </message>
    <message>
        <source>Přestat kopírovat zálohy do složky %1?</source>
        <translation>Stop copying the backups to the folder %1?</translation>
    </message>
    <message>
        <source>Zálohu nelze zkopírovat na druhé místo: %1.</source>
        <translation>The backup cannot be copied to the second place: %1.</translation>
    </message>
    <message>
        <source>Zálohy se kopírují také do složky %1</source>
        <translation>Backups are copied to the folder %1 as well</translation>
    </message>
    <message>
        <source>Vyberte zálohu!</source>
        <translation>Choose a backup!</translation>
    </message>
    <message>
        <source>Obnovit data ze zálohy z %1 (%2)? Současná data se nejprve zálohují, obnovu lze tak vrátit.</source>
        <translation>Restore the data from the backup of %1 (%2)? The current data are backed up first, so the restore can be taken back.</translation>
    </message>
    <message>
        <source>Není co vysypat: nic odstraněného se nevrací.</source>
        <translation>There is nothing to empty: nothing removed can be brought back.</translation>
    </message>
    <message numerus="yes">
        <source>Vysypat %Ln odstraněných položek? Ctrl+Z je pak už nevrátí; zálohy zůstanou.</source>
        <translation>
            <numerusform>Empty %Ln removed item? Ctrl+Z cannot bring it back then; the backups stay.</numerusform>
            <numerusform>Empty %Ln removed items? Ctrl+Z cannot bring them back then; the backups stay.</numerusform>
        </translation>
    </message>
    <message>
        <source>Odstraněné položky byly vysypány</source>
        <translation>The removed items have been emptied</translation>
    </message>
    <message>
        <source>d.M.yyyy H:mm:ss</source>
        <translation>d MMM yyyy H:mm:ss</translation>
    </message>
    <message>
        <source>starší záloha</source>
        <translation>older backup</translation>
    </message>
    <message>
        <source>při spuštění</source>
        <translation>at start</translation>
    </message>
    <message>
        <source>při zavření</source>
        <translation>at close</translation>
    </message>
    <message>
        <source>ručně</source>
        <translation>by hand</translation>
    </message>
    <message>
        <source>před obnovou</source>
        <translation>before a restore</translation>
    </message>
    <message>
        <source>před odstraněním druhu %1</source>
        <translation>before removing the kind %1</translation>
    </message>
    <message>
        <source>před převodem</source>
        <translation>before a conversion</translation>
    </message>
    <message>
        <source>před načtením tabulky</source>
        <translation>before a table was read in</translation>
    </message>
    <message>
        <source>před sloučením</source>
        <translation>before a merge</translation>
    </message>
</context>
<context>
    <name>CheckedRowsModel</name>
    <message>
        <source>Načíst</source>
        <translation>Read in</translation>
    </message>
    <message>
        <source>Řádek</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Stav</source>
        <translation>Standing</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Neznámá volba &apos;%1&apos;.</source>
        <translation>Unknown option &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Neznámé volby: %1.</source>
        <translation>Unknown options: %1.</translation>
    </message>
    <message>
        <source>Za volbou &apos;%1&apos; chybí její hodnota.</source>
        <translation>The option &apos;%1&apos; lacks its value.</translation>
    </message>
    <message>
        <source>Použití: stadovar [volby]</source>
        <translation>Usage: stadovar [options]</translation>
    </message>
    <message>
        <source>%1: evidence nákupů, prodejů a výdajů chovatele zvířat.</source>
        <translation>%1: a ledger of an animal breeder&apos;s purchases, sales and expenses.</translation>
    </message>
    <message>
        <source>Složka dat (data.ini, data.mdb).</source>
        <translation>The folder of the ledger (data.ini, data.mdb).</translation>
    </message>
    <message>
        <source>SLOŽKA</source>
        <translation>FOLDER</translation>
    </message>
    <message>
        <source>Nápověda.</source>
        <translation>Shows this help.</translation>
    </message>
    <message>
        <source>Verze a složka dat.</source>
        <translation>Shows the version and the folder of the ledger.</translation>
    </message>
    <message>
        <source>Převede databázi Jet (Access) do složky dat.</source>
        <translation>Imports a Jet (Access) database into the folder of the ledger.</translation>
    </message>
    <message>
        <source>SOUBOR</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Import nahradí i evidenci se záznamy, po její záloze.</source>
        <translation>The import replaces a ledger that holds records, after backing it up.</translation>
    </message>
    <message>
        <source>Uloží roční přehled roku do SOUBOR.pdf nebo sešit do SOUBOR.xlsx, bez okna.</source>
        <translation>Writes the year&apos;s overview to FILE.pdf or its workbook to FILE.xlsx, without a window.</translation>
    </message>
    <message>
        <source>ROK</source>
        <translation>YEAR</translation>
    </message>
    <message>
        <source>S --export-year: kam se rok uloží.</source>
        <translation>With --export-year: the file to write.</translation>
    </message>
    <message>
        <source>[SOUBOR]</source>
        <translation>[FILE]</translation>
    </message>
    <message>
        <source>Nečekaný argument &apos;%1&apos;.</source>
        <translation>Unexpected argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--export-year potřebuje soubor: SOUBOR.pdf nebo SOUBOR.xlsx.</source>
        <translation>--export-year needs a file: FILE.pdf or FILE.xlsx.</translation>
    </message>
    <message>
        <source>Volby:</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>Argumenty:</source>
        <translation>Arguments:</translation>
    </message>
    <message>
        <source>Použití: stadovar [--data SLOŽKA] [--import-jet SOUBOR.mdb [--force]] [--import-table SOUBOR [--kind DRUH] [--side N|P]] [--export-year ROK SOUBOR.pdf|SOUBOR.xlsx] [--help] [--version]</source>
        <translation>Usage: stadovar [--data FOLDER] [--import-jet FILE.mdb [--force]] [--import-table FILE [--kind KIND] [--side N|P]] [--export-year YEAR FILE.pdf|FILE.xlsx] [--help] [--version]</translation>
    </message>
    <message>
        <source>Načte záznamy z tabulky (CSV, .xlsx, .ods, .xls) podle jejího záhlaví; záznamy, které už v evidenci jsou, vynechá.</source>
        <translation>Reads records in from a table (CSV, .xlsx, .ods, .xls) by its header; records already in the ledger are left out.</translation>
    </message>
    <message>
        <source>S --import-table: druh všech řádků tabulky.</source>
        <translation>With --import-table: the kind of every row of the table.</translation>
    </message>
    <message>
        <source>DRUH</source>
        <translation>KIND</translation>
    </message>
    <message>
        <source>S --import-table: N (nákup) nebo P (prodej) pro všechny řádky tabulky.</source>
        <translation>With --import-table: N (purchase) or P (sale) for every row of the table.</translation>
    </message>
    <message>
        <source>Volby --import-jet, --import-table a --export-year nelze spojit, spusťte je jednu po druhé.</source>
        <translation>The options --import-jet, --import-table and --export-year cannot be combined; run them one after another.</translation>
    </message>
    <message>
        <source>--side je N (nákup) nebo P (prodej), ne &apos;%1&apos;.</source>
        <translation>--side is N (purchase) or P (sale), not &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>ComputerCheck</name>
    <message>
        <source>%1 (uživatel %2)</source>
        <translation>%1 (user %2)</translation>
    </message>
    <message>
        <source>Evidenci v této složce právě používá počítač %1, od %2. Změny udělané na obou počítačích zároveň by synchronizace uložila zvlášť.

Otevřít evidenci jen pro čtení, otevřít ji přesto, nebo program ukončit?</source>
        <translation>The ledger in this folder is in use on the computer %1, since %2. Changes made on both computers at once would be saved apart by the sync.

Open the ledger read-only, open it anyway, or quit?</translation>
    </message>
    <message>
        <source>Jen pro čtení</source>
        <translation>Read-only</translation>
    </message>
    <message>
        <source>Otevřít přesto</source>
        <translation>Open anyway</translation>
    </message>
    <message>
        <source>Ukončit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Evidenci v této složce naposledy používal počítač %1 od %2, ale od %3 se neozval: nejspíš byl vypnut nebo program nebyl řádně ukončen.

Převzít evidenci, otevřít ji jen pro čtení, nebo program ukončit?</source>
        <translation>The ledger in this folder was last used on the computer %1 since %2, but it has not been heard from since %3: it was probably switched off or the program did not end properly.

Take the ledger over, open it read-only, or quit?</translation>
    </message>
    <message>
        <source>Převzít</source>
        <translation>Take over</translation>
    </message>
    <message>
        <source>Evidenci v této složce teď používá i počítač %1, od %2. Změny udělané na obou počítačích zároveň synchronizace uloží zvlášť; program je pak nabídne ke sloučení.</source>
        <translation>The ledger in this folder is now in use on the computer %1 as well, since %2. Changes made on both computers at once will be saved apart by the sync; the program then offers to merge them.</translation>
    </message>
</context>
<context>
    <name>ContactEntry</name>
    <message>
        <source>Odstranit záznam</source>
        <translation>Remove the record</translation>
    </message>
    <message>
        <source>Upravit záznam</source>
        <translation>Edit the record</translation>
    </message>
    <message>
        <source> Přidat záznam </source>
        <translation> Add a record </translation>
    </message>
    <message>
        <source>Příjmení</source>
        <translation>Surname</translation>
    </message>
    <message>
        <source>Jméno</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Adresa</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Mobil</source>
        <translation>Mobile</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Přidat</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Přidá záznam</source>
        <translation>Adds the record</translation>
    </message>
    <message>
        <source>Upravit</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Zadejte příjmení!</source>
        <translation>Enter the surname!</translation>
    </message>
    <message>
        <source>Obnoven kontakt: %1 %2</source>
        <translation>Contact brought back: %1 %2</translation>
    </message>
</context>
<context>
    <name>ContactsReport</name>
    <message>
        <source>Příjmení</source>
        <translation>Surname</translation>
    </message>
    <message>
        <source>Jméno</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Adresa</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Mobil</source>
        <translation>Mobile</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Stadovar 2006 - Kontakty</source>
        <translation>Stadovar 2006 - Contacts</translation>
    </message>
</context>
<context>
    <name>ContactsSection</name>
    <message>
        <source>Příjmení</source>
        <translation>Surname</translation>
    </message>
    <message>
        <source>Jméno</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Adresa</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Mobil</source>
        <translation>Mobile</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Tisknout zobrazené kontakty</source>
        <translation>Print the contacts shown</translation>
    </message>
    <message>
        <source>Kontakty</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <source> Hledat podle </source>
        <translation> Search by </translation>
    </message>
    <message>
        <source>Hledaný výraz</source>
        <translation>Search for</translation>
    </message>
    <message>
        <source> KONTAKTY </source>
        <translation> CONTACTS </translation>
    </message>
    <message>
        <source>KONTAKTY</source>
        <translation>CONTACTS</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>Složku dat %1 nelze vytvořit.</source>
        <translation>The data folder %1 cannot be created.</translation>
    </message>
    <message>
        <source>Do složky dat %1 nelze zapisovat.</source>
        <translation>The data folder %1 cannot be written to.</translation>
    </message>
    <message>
        <source>Databáze %1 je prázdný soubor (0 bajtů), jaký zanechá plný disk nebo nedokončené kopírování. Program ji neotevře, aby ji nevydával za prázdnou evidenci. Zkopírujte na její místo soubor data.mdb ze zálohy (složka %2), nebo ji odstraňte, chcete-li začít novou evidenci.</source>
        <translation>The database %1 is an empty file (0 bytes), as a full disk or an unfinished copy leaves behind. The program does not open it, so as not to pass it off as an empty ledger. Copy the file data.mdb from a backup (folder %2) in its place, or remove it to start a new ledger.</translation>
    </message>
</context>
<context>
    <name>DataGrid</name>
    <message>
        <source>Exportovat…</source>
        <translation>Export…</translation>
    </message>
    <message>
        <source>Tisk…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Ctrl+E export, Ctrl+P tisk (také v místní nabídce)</source>
        <translation>Ctrl+E export, Ctrl+P print (also in the context menu)</translation>
    </message>
</context>
<context>
    <name>EntryMode</name>
    <message>
        <source>Upravit</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Přidat</source>
        <translation>Add</translation>
    </message>
</context>
<context>
    <name>FailureText</name>
    <message>
        <source>Na disku není místo, změna nebyla uložena.</source>
        <translation>The disk is full; the change was not saved.</translation>
    </message>
    <message>
        <source>Databázi %1 právě používá jiný program. Zkuste to prosím znovu za chvíli.</source>
        <translation>Another program is using the database %1 right now. Please try again in a moment.</translation>
    </message>
    <message>
        <source>Databázi %1 nelze číst ani do ní zapisovat: chyba disku.</source>
        <translation>The database %1 can be neither read nor written: a disk error.</translation>
    </message>
    <message>
        <source>Práce s databází %1 byla přerušena.</source>
        <translation>Work with the database %1 was interrupted.</translation>
    </message>
    <message>
        <source>Pro práci s databází %1 není dost paměti.</source>
        <translation>There is not enough memory to work with the database %1.</translation>
    </message>
    <message>
        <source>Text je pro databázi příliš dlouhý (%1).</source>
        <translation>The text is too long for the database (%1).</translation>
    </message>
    <message>
        <source>Záznam s tímto číslem už v databázi je (%1).</source>
        <translation>A record with this number is already in the database (%1).</translation>
    </message>
    <message>
        <source>Změnu nelze uložit: odporuje pravidlům databáze (%1).</source>
        <translation>The change cannot be saved: it breaks a rule of the database (%1).</translation>
    </message>
    <message>
        <source>Soubor %1 není databáze programu nebo je poškozený.</source>
        <translation>The file %1 is not the program&apos;s database, or it is damaged.</translation>
    </message>
    <message>
        <source>Databázi %1 nelze otevřít: složka programu neexistuje nebo do ní nelze zapisovat.</source>
        <translation>The database %1 cannot be opened: the program&apos;s folder does not exist or cannot be written to.</translation>
    </message>
    <message>
        <source>Do databáze %1 nelze zapisovat: složka programu nebo soubor jsou jen pro čtení.</source>
        <translation>The database %1 cannot be written to: the program&apos;s folder or the file is read-only.</translation>
    </message>
    <message>
        <source>V databázi %1 chybí tabulka %2.</source>
        <translation>The database %1 lacks the table %2.</translation>
    </message>
    <message>
        <source>V databázi %1 chybí sloupec %2.</source>
        <translation>The database %1 lacks the column %2.</translation>
    </message>
    <message>
        <source>Tabulka %1 už v databázi %2 je.</source>
        <translation>The table %1 is already in the database %2.</translation>
    </message>
    <message>
        <source>Výsledek výpočtu je příliš velké číslo.</source>
        <translation>The result of the calculation is too large a number.</translation>
    </message>
    <message>
        <source>Soubor %1 není databáze programu Stadovar: nemá tabulku Material ani Adresar.</source>
        <translation>The file %1 is not a Stadovar database: it has neither the table Material nor Adresar.</translation>
    </message>
    <message>
        <source>Databáze %1 příkaz odmítla (chyba SQLite %2).</source>
        <translation>The database %1 refused the command (SQLite error %2).</translation>
    </message>
    <message>
        <source>Druh %1: %2</source>
        <translation>Kind %1: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; není platné celé číslo.</source>
        <translation>&apos;%1&apos; is not a valid whole number.</translation>
    </message>
    <message>
        <source>datum %1</source>
        <translation>date %1</translation>
    </message>
    <message>
        <source>identifikace %1</source>
        <translation>identification %1</translation>
    </message>
    <message numerus="yes">
        <source>Název druhu může mít nejvýše %Ln znaků.</source>
        <translation>
            <numerusform>A kind name may have at most %Ln character.</numerusform>
            <numerusform>A kind name may have at most %Ln characters.</numerusform>
        </translation>
    </message>
    <message>
        <source>Název druhu nesmí začínat ani končit mezerou.</source>
        <translation>A kind name must not begin or end with a space.</translation>
    </message>
    <message>
        <source>Název druhu nesmí začínat znakem &quot;;&quot;.</source>
        <translation>A kind name must not begin with &quot;;&quot;.</translation>
    </message>
    <message>
        <source>Název druhu nesmí obsahovat znak &quot;%1&quot;.</source>
        <translation>A kind name must not contain &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Název druhu nesmí obsahovat řídicí znaky.</source>
        <translation>A kind name must not contain control characters.</translation>
    </message>
    <message>
        <source>Název druhu obsahuje znak &quot;%1&quot;, který nelze uložit do souboru nastavení.</source>
        <translation>The kind name contains &quot;%1&quot;, which cannot be saved in the settings file.</translation>
    </message>
    <message>
        <source>Tento název druhu by se ze souboru nastavení nenačetl stejně.</source>
        <translation>This kind name would not be read back the same from the settings file.</translation>
    </message>
    <message>
        <source>soubor neexistuje.</source>
        <translation>the file does not exist.</translation>
    </message>
    <message>
        <source>je to soubor Access 2007 a novějších (.accdb), který program neumí číst.</source>
        <translation>it is a file of Access 2007 or later (.accdb), which the program cannot read.</translation>
    </message>
    <message>
        <source>je to databáze SQLite, ne Jet.</source>
        <translation>it is an SQLite database, not Jet.</translation>
    </message>
    <message>
        <source>tabulku %1 nelze otevřít.</source>
        <translation>the table %1 cannot be opened.</translation>
    </message>
    <message>
        <source>soubor je poškozený nebo neúplný.</source>
        <translation>the file is damaged or incomplete.</translation>
    </message>
    <message>
        <source>složku %1 nelze vytvořit.</source>
        <translation>the folder %1 cannot be created.</translation>
    </message>
    <message>
        <source>soubor %1 nelze vytvořit.</source>
        <translation>the file %1 cannot be created.</translation>
    </message>
    <message>
        <source>soubor %1 nelze zapsat.</source>
        <translation>the file %1 cannot be written.</translation>
    </message>
    <message>
        <source>soubory nelze zapsat do složky %1.</source>
        <translation>the files cannot be written to the folder %1.</translation>
    </message>
    <message>
        <source>do složky %1 nelze zapisovat.</source>
        <translation>the folder %1 cannot be written to.</translation>
    </message>
    <message>
        <source>kopie databáze neprošla kontrolou.</source>
        <translation>the copy of the database failed its check.</translation>
    </message>
    <message>
        <source>na disku není místo.</source>
        <translation>the disk is full.</translation>
    </message>
    <message>
        <source>složka %1 není dostupná</source>
        <translation>the folder %1 cannot be reached</translation>
    </message>
    <message>
        <source>do složky %1 nelze zálohu zapsat nebo ji ověřit</source>
        <translation>the backup cannot be written to the folder %1 or checked there</translation>
    </message>
    <message>
        <source>Soubor nastavení %1 nelze přečíst.</source>
        <translation>The settings file %1 cannot be read.</translation>
    </message>
    <message>
        <source>Do souboru %1 nelze zapisovat</source>
        <translation>The file %1 cannot be written to</translation>
    </message>
    <message>
        <source>Cena &apos;%1&apos; není v celých korunách: zadejte ji bez haléřů.</source>
        <translation>The price &apos;%1&apos; is not in whole crowns: enter it without hellers.</translation>
    </message>
    <message>
        <source>Soubor %1 nelze zapsat.</source>
        <translation>The file %1 cannot be written.</translation>
    </message>
    <message>
        <source>Soubor %1 patří k evidenci (databáze, nastavení nebo zálohy) a nelze do něj ukládat. Zvolte jiný soubor.</source>
        <translation>The file %1 belongs to the ledger (database, settings or backups) and cannot be saved to. Choose another file.</translation>
    </message>
    <message>
        <source>Druh [%1] již existuje.</source>
        <translation>The kind [%1] already exists.</translation>
    </message>
    <message>
        <source>Název [%1] nelze použít, patří jiné tabulce databáze.</source>
        <translation>The name [%1] cannot be used: it belongs to another table of the database.</translation>
    </message>
    <message>
        <source>Název [%1] nelze použít, je vyhrazen databázi.</source>
        <translation>The name [%1] cannot be used: the database reserves it.</translation>
    </message>
    <message>
        <source>Upravovaný záznam již neexistuje.</source>
        <translation>The record being edited no longer exists.</translation>
    </message>
    <message>
        <source>Odstraňovaný záznam již neexistuje.</source>
        <translation>The record being removed no longer exists.</translation>
    </message>
    <message>
        <source>Záznam mezitím změnil jiný program. Načtěte ho znovu.</source>
        <translation>Another program has changed the record meanwhile. Load it again.</translation>
    </message>
    <message>
        <source>Součet je příliš velký, statistiku nelze spočítat.</source>
        <translation>The sum is too large; the statistics cannot be computed.</translation>
    </message>
    <message>
        <source>Záznamy se mezitím změnily, zobrazte statistiku znovu.</source>
        <translation>The records have changed meanwhile; show the statistics again.</translation>
    </message>
    <message>
        <source> Najdete ho v záznamu: </source>
        <translation> It is in the record: </translation>
    </message>
    <message>
        <source> Najdete ho v záznamu: materiál %1, rok %2.</source>
        <translation> It is in the record: material %1, year %2.</translation>
    </message>
    <message>
        <source>Druhé místo záloh musí ležet mimo složku dat %1: s ní by se ztratilo i ono.</source>
        <translation>The second place of backups must lie outside the data folder %1: it would be lost with it.</translation>
    </message>
    <message>
        <source>Druhé místo záloh nelze uložit do složky %1.</source>
        <translation>The second place of backups cannot be saved in the folder %1.</translation>
    </message>
    <message>
        <source>Zálohu %1 nelze obnovit: soubor %2 se od zálohování změnil, je poškozený. Obnovte jinou zálohu.</source>
        <translation>The backup %1 cannot be restored: the file %2 has changed since it was backed up and is damaged. Restore another backup.</translation>
    </message>
    <message>
        <source>Záloha %1 je poškozená a nelze ji obnovit.</source>
        <translation>The backup %1 is damaged and cannot be restored.</translation>
    </message>
    <message>
        <source>Zálohu nelze obnovit: do složky %1 nelze zapisovat.</source>
        <translation>The backup cannot be restored: the folder %1 cannot be written to.</translation>
    </message>
    <message>
        <source>Výpis má více řádků, než pojme list sešitu (%1). Uložte jej jako CSV.</source>
        <translation>The listing has more rows than a sheet of a workbook holds (%1). Save it as CSV.</translation>
    </message>
    <message>
        <source>Databázi Jet %1 nelze přečíst: %2</source>
        <translation>The Jet database %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>Import zastaven: tabulka %1 má v databázi Jet %2 řádků, převedeno jich bylo %3. Původní databáze zůstala na místě.</source>
        <translation>Import stopped: the table %1 has %2 rows in the Jet database, %3 were converted. The original database stayed in place.</translation>
    </message>
    <message>
        <source>Soubor %1 neobsahuje data evidence (nalezeny tabulky: %2).</source>
        <translation>The file %1 holds no data of a ledger (tables found: %2).</translation>
    </message>
    <message>
        <source>žádné</source>
        <translation>none</translation>
    </message>
    <message>
        <source>V databázi Jet %1 chybí tabulka druhu %2, který je v nastavení. Nic nebylo převedeno.</source>
        <translation>The Jet database %1 lacks the table of the kind %2, which is in the settings. Nothing was converted.</translation>
    </message>
    <message>
        <source>Tabulka %2 v databázi Jet %1 nemá sloupce druhu zvířat. Nic nebylo převedeno.</source>
        <translation>The table %2 in the Jet database %1 does not have the columns of an animal kind. Nothing was converted.</translation>
    </message>
    <message>
        <source>Import byl zrušen, původní databáze zůstala na místě.</source>
        <translation>The import was cancelled; the original database stayed in place.</translation>
    </message>
    <message>
        <source>Import zastaven: databázi Jet nelze uložit jako %1.</source>
        <translation>Import stopped: the Jet database cannot be saved as %1.</translation>
    </message>
    <message>
        <source>Import zastaven: novou databázi nelze uložit jako %1.</source>
        <translation>Import stopped: the new database cannot be saved as %1.</translation>
    </message>
    <message>
        <source>Zálohu dat nelze vytvořit: %1 Zkontrolujte, že je disk připojen a je na něm místo, pak zkuste Zálohovat teď.</source>
        <translation>The data cannot be backed up: %1 Check that the disk is attached and has room, then try Back up now.</translation>
    </message>
    <message>
        <source>Záloha je jen ve složce dat: druhé místo záloh nelze použít (%1)</source>
        <translation>The backup is only in the data folder: the second place of backups cannot be used (%1)</translation>
    </message>
    <message>
        <source>soubor je prázdný.</source>
        <translation>the file is empty.</translation>
    </message>
    <message>
        <source>sešit je chráněný heslem. Uložte jej bez hesla a načtěte znovu.</source>
        <translation>the workbook is protected by a password. Save it without the password and read it in again.</translation>
    </message>
    <message>
        <source>není to tabulka CSV, .xlsx, .ods ani .xls.</source>
        <translation>it is not a CSV, .xlsx, .ods or .xls table.</translation>
    </message>
    <message>
        <source>soubor nelze otevřít.</source>
        <translation>the file cannot be opened.</translation>
    </message>
    <message>
        <source>Tabulku %1 nelze načíst: %2</source>
        <translation>The table %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>Evidence je otevřena jen pro čtení, protože ji používá počítač %1. Změny v ní nejsou možné.</source>
        <translation>The ledger is open read-only because the computer %1 is using it. It cannot be changed.</translation>
    </message>
    <message>
        <source>není to evidence programu Stadovar.</source>
        <translation>it is not a Stadovar ledger.</translation>
    </message>
    <message>
        <source>uložila ji starší verze programu, která nezaznamenává změny.</source>
        <translation>it was saved by an older version of the program, which does not record changes.</translation>
    </message>
    <message>
        <source>patří k jiné evidenci.</source>
        <translation>it belongs to another ledger.</translation>
    </message>
    <message>
        <source>soubor je poškozený nebo se nesynchronizoval celý.</source>
        <translation>the file is damaged or was not synced whole.</translation>
    </message>
    <message>
        <source>Kopii %1 nelze sloučit: %2 Zůstává na svém místě.</source>
        <translation>The copy %1 cannot be merged: %2 It stays where it is.</translation>
    </message>
</context>
<context>
    <name>GridOutput</name>
    <message>
        <source>Ukládá se soubor %1…</source>
        <translation>Saving the file %1…</translation>
    </message>
    <message>
        <source>Připravuje se tisk…</source>
        <translation>Preparing the printout…</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Vývoj podle let</source>
        <translation>Over the years</translation>
    </message>
    <message>
        <source>Druh / rok</source>
        <translation>Kind / year</translation>
    </message>
    <message>
        <source>Koupeno
ks</source>
        <translation>Bought
pcs</translation>
    </message>
    <message>
        <source>Prodáno
ks</source>
        <translation>Sold
pcs</translation>
    </message>
    <message>
        <source>Výdaje
Kč</source>
        <translation>Spent
CZK</translation>
    </message>
    <message>
        <source>Příjmy
Kč</source>
        <translation>Earned
CZK</translation>
    </message>
    <message>
        <source>Materiál
Kč</source>
        <translation>Material
CZK</translation>
    </message>
    <message>
        <source>Zisk
Kč</source>
        <translation>Profit
CZK</translation>
    </message>
    <message>
        <source>Změna
Kč</source>
        <translation>Change
CZK</translation>
    </message>
    <message>
        <source>Změna
%</source>
        <translation>Change
%</translation>
    </message>
    <message>
        <source>CELÝ CHOV</source>
        <translation>WHOLE FARM</translation>
    </message>
    <message>
        <source>Zisk podle druhů a let</source>
        <translation>Profit by kind and year</translation>
    </message>
    <message>
        <source>Zobrazeno %1 druhů s největším obratem z %2.</source>
        <translation>Shown: the %1 kinds of the largest turnover out of %2.</translation>
    </message>
    <message>
        <source>V evidenci zatím nejsou žádné záznamy.</source>
        <translation>The ledger holds no records yet.</translation>
    </message>
    <message>
        <source>%1 %2 Kč</source>
        <translation>%1 CZK %2</translation>
    </message>
    <message>
        <source>Příjmy</source>
        <translation>Earned</translation>
    </message>
    <message>
        <source>Výdaje</source>
        <translation>Spent</translation>
    </message>
    <message>
        <source>Zisk</source>
        <translation>Profit</translation>
    </message>
    <message>
        <source>%1: příjmy %2 Kč, výdaje %3 Kč, zisk %4 Kč</source>
        <translation>%1: earned CZK %2, spent CZK %3, profit CZK %4</translation>
    </message>
    <message>
        <source>Koupeno (ks)</source>
        <translation>Bought (pcs)</translation>
    </message>
    <message>
        <source>Prodáno (ks)</source>
        <translation>Sold (pcs)</translation>
    </message>
    <message>
        <source>Výdaje (Kč)</source>
        <translation>Spent (CZK)</translation>
    </message>
    <message>
        <source>Příjmy (Kč)</source>
        <translation>Earned (CZK)</translation>
    </message>
    <message>
        <source>Materiál (Kč)</source>
        <translation>Material (CZK)</translation>
    </message>
    <message>
        <source>Zisk (Kč)</source>
        <translation>Profit (CZK)</translation>
    </message>
    <message>
        <source>Změna (Kč)</source>
        <translation>Change (CZK)</translation>
    </message>
    <message>
        <source>Změna (%)</source>
        <translation>Change (%)</translation>
    </message>
    <message>
        <source>Uložit graf jako PNG</source>
        <translation>Save the chart as PNG</translation>
    </message>
    <message>
        <source>PNG (*.png)</source>
        <translation>PNG (*.png)</translation>
    </message>
    <message>
        <source>Uložit graf jako PNG…</source>
        <translation>Save the chart as PNG…</translation>
    </message>
    <message>
        <source>Exportovat tabulku…</source>
        <translation>Export the table…</translation>
    </message>
    <message>
        <source>Tisk tabulky a grafu…</source>
        <translation>Print the table and the chart…</translation>
    </message>
</context>
<context>
    <name>ImportSummary</name>
    <message>
        <source>Databáze ve formátu Jet byla převedena.</source>
        <translation>The Jet database has been converted.</translation>
    </message>
    <message numerus="yes">
        <source>Tabulka %1: %Ln řádků.</source>
        <translation>
            <numerusform>Table %1: %Ln row.</numerusform>
            <numerusform>Table %1: %Ln rows.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nepřevedené tabulky, které program nezná: %1.</source>
        <translation>Tables not converted, which the program does not know: %1.</translation>
    </message>
    <message>
        <source>Původní soubor je uložen jako %1.</source>
        <translation>The original file is kept as %1.</translation>
    </message>
</context>
<context>
    <name>ImportWords</name>
    <message>
        <source>chybí datum</source>
        <translation>the date is missing</translation>
    </message>
    <message>
        <source>datum %1 není den</source>
        <translation>the date %1 is no day</translation>
    </message>
    <message>
        <source>den %1 neexistuje</source>
        <translation>the day %1 does not exist</translation>
    </message>
    <message>
        <source>chybí počet kusů</source>
        <translation>the pieces are missing</translation>
    </message>
    <message>
        <source>počet kusů %1 není celé číslo</source>
        <translation>the pieces %1 are no whole number</translation>
    </message>
    <message>
        <source>chybí cena za kus</source>
        <translation>the price a piece is missing</translation>
    </message>
    <message>
        <source>cena %1 není v celých korunách</source>
        <translation>the price %1 is not in whole crowns</translation>
    </message>
    <message>
        <source>identifikace je delší než %1 znaků</source>
        <translation>the identification is longer than %1 characters</translation>
    </message>
    <message>
        <source>poznámka je delší než %1 znaků</source>
        <translation>the note is longer than %1 characters</translation>
    </message>
    <message>
        <source>chybí druh</source>
        <translation>the kind is missing</translation>
    </message>
    <message>
        <source>druh %1 v evidenci není</source>
        <translation>the kind %1 is not in the ledger</translation>
    </message>
    <message>
        <source>%1 není nákup ani prodej</source>
        <translation>%1 is neither a purchase nor a sale</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Ks</source>
        <translation>Pcs</translation>
    </message>
    <message>
        <source>Cena/Ks</source>
        <translation>Price/pc</translation>
    </message>
    <message>
        <source>Cena celkem</source>
        <translation>Total price</translation>
    </message>
    <message>
        <source>Identifikace</source>
        <translation>Identification</translation>
    </message>
    <message>
        <source>Poznámka</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Druh</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Nákup/Prodej</source>
        <translation>Purchase/Sale</translation>
    </message>
    <message>
        <source>už je v evidenci</source>
        <translation>already in the ledger</translation>
    </message>
    <message>
        <source>opakuje se</source>
        <translation>repeated</translation>
    </message>
    <message>
        <source>cena celkem %1 nesouhlasí s %2 Kč</source>
        <translation>the total %1 does not match CZK %2</translation>
    </message>
    <message numerus="yes">
        <source>Načteno %Ln záznamů</source>
        <translation>
            <numerusform>Read in %Ln record</numerusform>
            <numerusform>Read in %Ln records</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> do %Ln druhů</source>
        <translation>
            <numerusform> into %Ln kind</numerusform>
            <numerusform> into %Ln kinds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %Ln vynecháno.</source>
        <translation>
            <numerusform>, %Ln left out.</numerusform>
            <numerusform>, %Ln left out.</numerusform>
        </translation>
    </message>
    <message>
        <source>Vráceno načtení tabulky %1</source>
        <translation>Took back the table %1 read in</translation>
    </message>
</context>
<context>
    <name>JetCommand</name>
    <message>
        <source>stadovar: Se složkou dat %1 právě pracuje spuštěný Stadovar; zavřete jej a import spusťte znovu.</source>
        <translation>stadovar: A running Stadovar is working with the data folder %1; close it and run the import again.</translation>
    </message>
    <message>
        <source>stadovar: Složka dat %1 už obsahuje záznamy; import nic nezměnil. S volbou --force je nahradí, po jejich záloze.</source>
        <translation>stadovar: The data folder %1 already holds records; the import changed nothing. With --force it replaces them, after backing them up.</translation>
    </message>
</context>
<context>
    <name>KindsDialog</name>
    <message>
        <source>Druhy zvířat</source>
        <translation>Animal kinds</translation>
    </message>
    <message>
        <source>Zadejte druh :</source>
        <translation>Enter a kind :</translation>
    </message>
    <message>
        <source>Seznam druhů</source>
        <translation>List of kinds</translation>
    </message>
    <message>
        <source>Přidat</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Odstranit</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Zadejte druh zvířete!</source>
        <translation>Enter an animal kind!</translation>
    </message>
    <message>
        <source>Zvolte druh ze seznamu!</source>
        <translation>Choose a kind from the list!</translation>
    </message>
    <message>
        <source>Nelze odebrat, druh [%1] je právě používán aplikací.</source>
        <translation>Cannot remove: the kind [%1] is in use by the application.</translation>
    </message>
    <message>
        <source>Opravdu chcete druh [%1] odstranit? Odstraní se tak i všechny záznamy k tomuto druhu.</source>
        <translation>Do you really want to remove the kind [%1]? All the records of this kind are removed with it.</translation>
    </message>
    <message>
        <source>Zálohu nelze vytvořit (%1). Přesto odstranit druh %2 %3?</source>
        <translation>The backup cannot be made (%1). Remove the kind %2 %3 anyway?</translation>
    </message>
    <message>
        <source>bez záznamů</source>
        <translation>without records</translation>
    </message>
    <message>
        <source>s jeho jediným záznamem</source>
        <translation>with its only record</translation>
    </message>
    <message numerus="yes">
        <source>se všemi %Ln záznamy</source>
        <translation>
            <numerusform>with its %Ln record</numerusform>
            <numerusform>with all its %Ln records</numerusform>
        </translation>
    </message>
    <message>
        <source>Nebyl zadán žádný druh zvířat. Zadání je nutné pro pokračování aplikace.</source>
        <translation>No animal kind has been entered. One is needed for the application to go on.</translation>
    </message>
    <message>
        <source>Ukončit program?</source>
        <translation>Quit the program?</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Zobrazí zisky pro níže zvolený druh</source>
        <translation>Shows the profits of the kind chosen below</translation>
    </message>
    <message>
        <source>Zobrazí zisky pro všechny zadané druhy včetně materiálu</source>
        <translation>Shows the profits of all the kinds, material included</translation>
    </message>
    <message>
        <source>Pro zvolený druh</source>
        <translation>Chosen kind</translation>
    </message>
    <message>
        <source>Kompletní</source>
        <translation>Complete</translation>
    </message>
    <message>
        <source>Ukončí aplikaci</source>
        <translation>Quits the application</translation>
    </message>
    <message>
        <source>Zálohy (Ctrl+B)</source>
        <translation>Backups (Ctrl+B)</translation>
    </message>
    <message>
        <source>Záznamy</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>Přepne do sekce ZÁZNAMY</source>
        <translation>Switches to the section RECORDS</translation>
    </message>
    <message>
        <source>Kontakty</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>Přepne do sekce KONTAKTY</source>
        <translation>Switches to the section CONTACTS</translation>
    </message>
    <message>
        <source>O programu</source>
        <translation>About the program</translation>
    </message>
    <message>
        <source>Není co vrátit</source>
        <translation>Nothing to undo</translation>
    </message>
    <message>
        <source>Data obnovena ze zálohy</source>
        <translation>Data restored from the backup</translation>
    </message>
    <message>
        <source>E-mail autora: %1</source>
        <translation>The author&apos;s e-mail: %1</translation>
    </message>
    <message>
        <source>Vyberte druh!</source>
        <translation>Choose a kind!</translation>
    </message>
    <message>
        <source>Připravuji data k prvnímu otevření… %1 %</source>
        <translation>Preparing the data for the first opening… %1 %</translation>
    </message>
    <message>
        <source> Statistiky </source>
        <translation> Statistics </translation>
    </message>
    <message>
        <source> Sekce </source>
        <translation> Section </translation>
    </message>
</context>
<context>
    <name>MaterialSection</name>
    <message>
        <source>MATERIÁL</source>
        <translation>MATERIAL</translation>
    </message>
    <message>
        <source>Odstranit záznam</source>
        <translation>Remove the record</translation>
    </message>
    <message>
        <source>Druh</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Cena</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>Poznámka</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Materiál %1</source>
        <translation>Material %1</translation>
    </message>
    <message>
        <source> Hledat podle </source>
        <translation> Search by </translation>
    </message>
    <message>
        <source>Hledaný výraz</source>
        <translation>Search for</translation>
    </message>
    <message>
        <source> Přidat záznam </source>
        <translation> Add a record </translation>
    </message>
    <message>
        <source>Přidá záznam</source>
        <translation>Adds the record</translation>
    </message>
    <message>
        <source>Přidat</source>
        <translation>Add</translation>
    </message>
    <message>
        <source> Přidat záznam do roku %1 </source>
        <translation> Add a record to %1 </translation>
    </message>
    <message>
        <source>Obnoven výdaj za materiál: %1</source>
        <translation>Material expense brought back: %1</translation>
    </message>
</context>
<context>
    <name>MergeChoicesDialog</name>
    <message>
        <source>Tyto záznamy se změnily na obou počítačích, každý jinak. Zaškrtněte verzi z jiného počítače, má-li platit ona; jinak zůstane verze tohoto počítače.</source>
        <translation>These records changed on both computers, each differently. Tick the other computer&apos;s version to keep it; otherwise this computer&apos;s version stays.</translation>
    </message>
    <message>
        <source>Záznam</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Na tomto počítači</source>
        <translation>On this computer</translation>
    </message>
    <message>
        <source>Z jiného počítače</source>
        <translation>From the other computer</translation>
    </message>
    <message>
        <source>%1, číslo %2</source>
        <translation>%1, number %2</translation>
    </message>
    <message>
        <source>Sloučit</source>
        <translation>Merge</translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>MergeOffer</name>
    <message>
        <source>Porovnává se kopie %1…</source>
        <translation>Comparing the copy %1…</translation>
    </message>
    <message>
        <source>Kopie %1 nepřináší nic, co by evidence už neměla (je starší než poslední sloučení). Přesune se do složky %2.</source>
        <translation>The copy %1 brings nothing the ledger does not have yet (it is older than the last merge). It is moved into the folder %2.</translation>
    </message>
    <message>
        <source>Na jiném počítači vznikly změny, které synchronizace uložila zvlášť (%1). Sloučit je?</source>
        <translation>Changes made on another computer were saved apart by the sync (%1). Merge them?</translation>
    </message>
    <message>
        <source>Zálohu nelze vytvořit (%1). Přesto sloučit?</source>
        <translation>The backup cannot be made (%1). Merge anyway?</translation>
    </message>
    <message>
        <source>Slučuje se kopie %1…</source>
        <translation>Merging the copy %1…</translation>
    </message>
    <message>
        <source>Vráceno sloučení kopie %1</source>
        <translation>Merge of the copy %1 taken back</translation>
    </message>
    <message>
        <source>Sloučeno: %1, %2, %3</source>
        <translation>Merged: %1, %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n nových</source>
        <translation>
            <numerusform>%n new</numerusform>
            <numerusform>%n new</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n změněných</source>
        <translation>
            <numerusform>%n changed</numerusform>
            <numerusform>%n changed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n odstraněných záznamů</source>
        <translation>
            <numerusform>%n removed record</numerusform>
            <numerusform>%n removed records</numerusform>
        </translation>
    </message>
    <message>
        <source>Sloučeno nastavení z kopie %1: %2, %3</source>
        <translation>Settings merged from the copy %1: %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n druhů</source>
        <translation>
            <numerusform>%n kind</numerusform>
            <numerusform>%n kinds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n roků</source>
        <translation>
            <numerusform>%n year</numerusform>
            <numerusform>%n years</numerusform>
        </translation>
    </message>
    <message>
        <source>Kopii %1 nelze přesunout do složky %2; zůstává na svém místě.</source>
        <translation>The copy %1 cannot be moved into the folder %2; it stays where it is.</translation>
    </message>
</context>
<context>
    <name>MessageBoxDialogs</name>
    <message>
        <source>Potvrzení</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Sešit Excel (*.xlsx)</source>
        <translation>Excel workbook (*.xlsx)</translation>
    </message>
    <message>
        <source>CSV pro český Excel (*.csv)</source>
        <translation>CSV for Czech Excel (*.csv)</translation>
    </message>
    <message>
        <source>Exportovat</source>
        <translation>Export</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Zadejte všechny potřebné údaje!</source>
        <translation>Enter all the data needed!</translation>
    </message>
    <message>
        <source>Vyberte záznam!</source>
        <translation>Choose a record!</translation>
    </message>
    <message>
        <source>Opravdu chcete záznam odstranit?</source>
        <translation>Do you really want to remove the record?</translation>
    </message>
</context>
<context>
    <name>ProgramRun</name>
    <message>
        <source>Ve složce dat je databáze ve formátu Jet (Access) z programu pro Windows. Převést ji do formátu tohoto programu? Původní soubor zůstane zachován.</source>
        <translation>The data folder holds a Jet (Access) database of the program for Windows. Convert it to this program&apos;s format? The original file is kept.</translation>
    </message>
    <message>
        <source>Převádí se databáze Jet…</source>
        <translation>Converting the Jet database…</translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Převádí se tabulka %1…</source>
        <translation>Converting the table %1…</translation>
    </message>
    <message>
        <source>Stadovar s touto složkou dat už běží, jeho okno je v popředí.</source>
        <translation>Stadovar is already running with this data folder; its window is in front.</translation>
    </message>
    <message>
        <source>Stadovar se složkou dat %1 už běží, ale neodpovídá. Zkuste to za chvíli znovu.</source>
        <translation>Stadovar is already running with the data folder %1 but does not answer. Try again in a moment.</translation>
    </message>
    <message>
        <source>Databáze %1 je ve formátu Access 2007 a novějších (.accdb), který program neumí převést.</source>
        <translation>The database %1 is in the format of Access 2007 or later (.accdb), which the program cannot convert.</translation>
    </message>
</context>
<context>
    <name>RecordColumns</name>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Ks</source>
        <translation>Pcs</translation>
    </message>
    <message>
        <source>Cena/Ks</source>
        <translation>Price/pc</translation>
    </message>
    <message>
        <source>Cena celkem</source>
        <translation>Total price</translation>
    </message>
    <message>
        <source>Identifikace</source>
        <translation>Identification</translation>
    </message>
    <message>
        <source>Poznámka</source>
        <translation>Note</translation>
    </message>
</context>
<context>
    <name>RecordEntry</name>
    <message>
        <source> Přidat záznam </source>
        <translation> Add a record </translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Ks</source>
        <translation>Pcs</translation>
    </message>
    <message>
        <source>Cena/Ks</source>
        <translation>Price/pc</translation>
    </message>
    <message>
        <source>Cena celkem</source>
        <translation>Total price</translation>
    </message>
    <message>
        <source>Identifikace</source>
        <translation>Identification</translation>
    </message>
    <message>
        <source>Poznámka</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Umožní změnit datum</source>
        <translation>Lets the date be changed</translation>
    </message>
    <message>
        <source>Přidá záznam</source>
        <translation>Adds the record</translation>
    </message>
    <message>
        <source>Přidat</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Upravit</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Odstranit záznam</source>
        <translation>Remove the record</translation>
    </message>
    <message>
        <source>Upravit záznam</source>
        <translation>Edit the record</translation>
    </message>
    <message>
        <source>Datum %1 v kalendáři není: takový den měsíc nemá.</source>
        <translation>The date %1 is not in the calendar: the month has no such day.</translation>
    </message>
    <message>
        <source>Zadejte datum ve tvaru den.měsíc.rok se čtyřmístným rokem, například 5.3.2006.</source>
        <translation>Enter the date as day.month.year with a four-digit year, for example 5.3.2006.</translation>
    </message>
    <message>
        <source>Obnoven záznam: %1, %2, %3</source>
        <translation>Record brought back: %1, %2, %3</translation>
    </message>
    <message>
        <source>Datum lze měnit pouze u nového záznamu.</source>
        <translation>The date can be changed only on a new record.</translation>
    </message>
</context>
<context>
    <name>RecordSearch</name>
    <message>
        <source> Hledat podle </source>
        <translation> Search by </translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Ks</source>
        <translation>Pcs</translation>
    </message>
    <message>
        <source>Cena/Ks</source>
        <translation>Price/pc</translation>
    </message>
    <message>
        <source>Cena celkem</source>
        <translation>Total price</translation>
    </message>
    <message>
        <source>Identifikace</source>
        <translation>Identification</translation>
    </message>
    <message>
        <source>Poznámka</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Hledaný výraz</source>
        <translation>Search for</translation>
    </message>
    <message>
        <source>%1 začíná na „%2“</source>
        <translation>%1 begins with “%2”</translation>
    </message>
</context>
<context>
    <name>RecordsSection</name>
    <message>
        <source> Ročník </source>
        <translation> Year </translation>
    </message>
    <message>
        <source>ZÁZNAMY</source>
        <translation>RECORDS</translation>
    </message>
    <message>
        <source>Umožní přidat/odebrat druh zvířat</source>
        <translation>Lets animal kinds be added or removed</translation>
    </message>
    <message>
        <source>Upravit druhy</source>
        <translation>Edit kinds</translation>
    </message>
    <message>
        <source>Nákup</source>
        <translation>Purchase</translation>
    </message>
    <message>
        <source>hledáno: %1</source>
        <translation>searched: %1</translation>
    </message>
    <message>
        <source>Druh [%1] mezitím odstranil jiný program.</source>
        <translation>Another program has removed the kind [%1] meanwhile.</translation>
    </message>
    <message>
        <source> Zobrazit </source>
        <translation> Show </translation>
    </message>
    <message>
        <source>Prodej</source>
        <translation>Sale</translation>
    </message>
    <message>
        <source>Načíst tabulku…</source>
        <translation>Read in a table…</translation>
    </message>
    <message>
        <source>Načíst tabulku</source>
        <translation>Read in a table</translation>
    </message>
    <message>
        <source>Tabulky (*.csv *.xlsx *.ods *.xls);;Všechny soubory (*)</source>
        <translation>Tables (*.csv *.xlsx *.ods *.xls);;All files (*)</translation>
    </message>
</context>
<context>
    <name>ReportPreview</name>
    <message>
        <source>Uložit jako PDF</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <source>Připravuje se tisk…</source>
        <translation>Preparing the printout…</translation>
    </message>
    <message>
        <source>Tiskne se %1…</source>
        <translation>Printing %1…</translation>
    </message>
    <message>
        <source>Tisk se nezdařil.</source>
        <translation>Printing failed.</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Ukládá se soubor %1…</source>
        <translation>Saving the file %1…</translation>
    </message>
</context>
<context>
    <name>ReportWords</name>
    <message>
        <source>Vytištěno: %1</source>
        <translation>Printed: %1</translation>
    </message>
    <message>
        <source>Strana %1 z %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>Strana%1</source>
        <translation>Page%1</translation>
    </message>
    <message>
        <source>Celkem</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>%1 Kč</source>
        <translation>CZK %1</translation>
    </message>
</context>
<context>
    <name>RowCountText</name>
    <message>
        <source>%1 - zobrazených záznamů: %2</source>
        <translation>%1 - records shown: %2</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Obnova zálohy %1 byla přerušena a soubory evidence se mezitím změnily. Evidence zůstala tak, jak byla nalezena, a je uložena v záloze %2. Zálohu %1 lze obnovit znovu v okně „Zálohy“.</source>
        <translation>The restore of the backup %1 was interrupted and the files of the ledger have changed meanwhile. The ledger stayed as it was found, and it is saved in the backup %2. The backup %1 can be restored again in the window “Backups”.</translation>
    </message>
</context>
<context>
    <name>SideName</name>
    <message>
        <source>Prodej</source>
        <translation>Sale</translation>
    </message>
    <message>
        <source>Nákup</source>
        <translation>Purchase</translation>
    </message>
</context>
<context>
    <name>StatisticsTable</name>
    <message>
        <source>Druh</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Koupených kusů</source>
        <translation>Pieces bought</translation>
    </message>
    <message>
        <source>Celkové výdaje</source>
        <translation>Total spent</translation>
    </message>
    <message>
        <source>Prodaných kusů</source>
        <translation>Pieces sold</translation>
    </message>
    <message>
        <source>Celkové příjmy</source>
        <translation>Total earned</translation>
    </message>
    <message>
        <source>Celkový zisk</source>
        <translation>Total profit</translation>
    </message>
    <message>
        <source>Materiál</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Celkem</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Připravuje se %1…</source>
        <translation>Preparing %1…</translation>
    </message>
    <message>
        <source>Ukládá se soubor %1…</source>
        <translation>Saving the file %1…</translation>
    </message>
    <message>
        <source>Detailní součty</source>
        <translation>Detailed totals</translation>
    </message>
    <message>
        <source>Zavřít okno</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Vývoj podle let</source>
        <translation>Over the years</translation>
    </message>
    <message>
        <source>Vývoj podle let (Ctrl+G)</source>
        <translation>Over the years (Ctrl+G)</translation>
    </message>
    <message>
        <source>Koupených kusů:</source>
        <translation>Pieces bought:</translation>
    </message>
    <message>
        <source>Celkové výdaje:</source>
        <translation>Total spent:</translation>
    </message>
    <message>
        <source>Prodaných kusů:</source>
        <translation>Pieces sold:</translation>
    </message>
    <message>
        <source>Celkové příjmy:</source>
        <translation>Total earned:</translation>
    </message>
    <message>
        <source>Celkový zisk:</source>
        <translation>Total profit:</translation>
    </message>
    <message>
        <source>Statistika</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Statistika za rok %1</source>
        <translation>Statistics of %1</translation>
    </message>
    <message>
        <source>Výdaje za materiál: %1</source>
        <translation>Spent on material: %1</translation>
    </message>
    <message>
        <source>Celkové výdaje: %1</source>
        <translation>Total spent: %1</translation>
    </message>
    <message>
        <source>Celkové příjmy: %1</source>
        <translation>Total earned: %1</translation>
    </message>
    <message>
        <source>Celkový zisk: %1</source>
        <translation>Total profit: %1</translation>
    </message>
    <message>
        <source>Exportovat…</source>
        <translation>Export…</translation>
    </message>
    <message>
        <source>Tisk…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Roční přehled…</source>
        <translation>Year overview…</translation>
    </message>
    <message>
        <source>Roční přehled jako sešit…</source>
        <translation>Year overview as a workbook…</translation>
    </message>
    <message>
        <source>Vývoj podle let…</source>
        <translation>Over the years…</translation>
    </message>
</context>
<context>
    <name>TableCommand</name>
    <message>
        <source>Druh %1 v evidenci není.</source>
        <translation>The kind %1 is not in the ledger.</translation>
    </message>
    <message>
        <source>V záhlaví tabulky %1 chybí sloupec pro: %2. Nic nebylo načteno.</source>
        <translation>The header of the table %1 lacks a column for: %2. Nothing was read in.</translation>
    </message>
    <message>
        <source>Ve složce %1 není evidence (data.mdb).</source>
        <translation>The folder %1 holds no ledger (data.mdb).</translation>
    </message>
    <message>
        <source>Se složkou dat %1 právě pracuje spuštěný Stadovar; zavřete jej a načtení spusťte znovu.</source>
        <translation>A running Stadovar is working with the data folder %1; close it and start the reading in again.</translation>
    </message>
</context>
<context>
    <name>TableImportDialog</name>
    <message>
        <source>Načíst tabulku %1</source>
        <translation>Read in the table %1</translation>
    </message>
    <message>
        <source>Vyberte sloupec tabulky pro každý údaj záznamu. Zaškrtnuté řádky se načtou; řádky, které už v evidenci jsou nebo se opakují, lze zaškrtnout ručně.</source>
        <translation>Choose the table&apos;s column for each field of a record. The ticked rows are read in; rows already in the ledger or repeated can be ticked by hand.</translation>
    </message>
    <message>
        <source>Načíst</source>
        <translation>Read in</translation>
    </message>
    <message>
        <source>(žádný)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>všechny: %1</source>
        <translation>all: %1</translation>
    </message>
    <message>
        <source>Vyberte sloupec pro: %1.</source>
        <translation>Choose a column for: %1.</translation>
    </message>
    <message>
        <source>Kontroluje se tabulka…</source>
        <translation>Checking the table…</translation>
    </message>
    <message numerus="yes">
        <source>Načte se %Ln záznamů</source>
        <translation>
            <numerusform>%Ln record will be read in</numerusform>
            <numerusform>%Ln records will be read in</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %Ln řádků se vynechá.</source>
        <translation>
            <numerusform>, %Ln row left out.</numerusform>
            <numerusform>, %Ln rows left out.</numerusform>
        </translation>
    </message>
    <message>
        <source>Zálohu nelze vytvořit (%1). Přesto načíst tabulku?</source>
        <translation>The backup cannot be made (%1). Read in the table anyway?</translation>
    </message>
    <message>
        <source>Načítá se tabulka…</source>
        <translation>Reading in the table…</translation>
    </message>
</context>
<context>
    <name>UndoneText</name>
    <message>
        <source> (jeho číslo mezitím dostal jiný záznam, má nové číslo %1)</source>
        <translation> (another record has taken its number meanwhile; its new number is %1)</translation>
    </message>
    <message numerus="yes">
        <source>Obnoven druh %1 s %Ln záznamy</source>
        <translation>
            <numerusform>Kind %1 brought back with %Ln record</numerusform>
            <numerusform>Kind %1 brought back with %Ln records</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Obnoven druh %1 s %Ln záznamy, pod názvem %2, protože název %1 mezitím dostal jiný druh</source>
        <translation>
            <numerusform>Kind %1 brought back with %Ln record, as %2, since another kind has taken the name %1 meanwhile</numerusform>
            <numerusform>Kind %1 brought back with %Ln records, as %2, since another kind has taken the name %1 meanwhile</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>: odstraněno %Ln záznamů</source>
        <translation>
            <numerusform>: %Ln record removed</numerusform>
            <numerusform>: %Ln records removed</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>YearCommand</name>
    <message>
        <source>Ve složce %1 není evidence (data.mdb).</source>
        <translation>The folder %1 holds no ledger (data.mdb).</translation>
    </message>
    <message>
        <source>Rok %1 v evidenci není; roky evidence: %2.</source>
        <translation>The year %1 is not in the ledger; its years: %2.</translation>
    </message>
    <message>
        <source>Soubor %1 musí končit .pdf (dokument) nebo .xlsx (sešit).</source>
        <translation>The file %1 must end in .pdf (document) or .xlsx (workbook).</translation>
    </message>
    <message>
        <source>Rok %1 je uložen do souboru %2.</source>
        <translation>The year %1 is saved to the file %2.</translation>
    </message>
</context>
<context>
    <name>YearReport</name>
    <message>
        <source>Statistika za rok %1</source>
        <translation>Statistics of %1</translation>
    </message>
    <message>
        <source>Statistika %1</source>
        <translation>Statistics %1</translation>
    </message>
    <message>
        <source>Materiál %1</source>
        <translation>Material %1</translation>
    </message>
    <message>
        <source>Druh</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Cena</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>Poznámka</source>
        <translation>Note</translation>
    </message>
    <message>
        <source> - obsah</source>
        <translation> - contents</translation>
    </message>
    <message>
        <source>Oddíl</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>Strana</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Roční přehled %1</source>
        <translation>Year overview %1</translation>
    </message>
</context>
</TS>
