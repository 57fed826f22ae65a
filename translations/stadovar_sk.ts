<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
<context>
    <name>BackgroundWork</name>
    <message>
        <source>Zrušit</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>BackupsDialog</name>
    <message>
        <source>Zálohy</source>
        <translation>Zálohy</translation>
    </message>
    <message>
        <source>Datum a čas</source>
        <translation>Dátum a čas</translation>
    </message>
    <message>
        <source>Důvod</source>
        <translation>Dôvod</translation>
    </message>
    <message>
        <source>Druhů</source>
        <translation>Druhov</translation>
    </message>
    <message>
        <source>Záznamů</source>
        <translation>Záznamov</translation>
    </message>
    <message>
        <source>Materiál</source>
        <translation>Materiál</translation>
    </message>
    <message>
        <source>Kontaktů</source>
        <translation>Kontaktov</translation>
    </message>
    <message>
        <source>Obnovit</source>
        <translation>Obnoviť</translation>
    </message>
    <message>
        <source>Zálohovat teď</source>
        <translation>Zálohovať teraz</translation>
    </message>
    <message>
        <source>Vysypat</source>
        <translation>Vysypať</translation>
    </message>
    <message>
        <source>Zapomene odstraněné záznamy a druhy, které by Ctrl+Z vrátilo</source>
        <translation>Zabudne odstránené záznamy a druhy, ktoré by Ctrl+Z vrátilo</translation>
    </message>
    <message>
        <source>Druhé místo…</source>
        <translation>Druhé miesto…</translation>
    </message>
    <message>
        <source>Složka, kam se každá záloha zkopíruje také (USB disk, síťový disk)</source>
        <translation>Priečinok, kam sa každá záloha skopíruje aj (USB disk, sieťový disk)</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source> (stav před poslední obnovou)</source>
        <translation> (stav pred poslednou obnovou)</translation>
    </message>
    <message>
        <source>Záloha z %1 je uložena</source>
        <translation>Záloha z %1 je uložená</translation>
    </message>
    <message>
        <source>Druhé místo záloh (USB disk, síťový disk)</source>
        <translation>Druhé miesto záloh (USB disk, sieťový disk)</translation>
    </message>
    <message>
        <source>Přestat kopírovat zálohy do složky %1?</source>
        <translation>Prestať kopírovať zálohy do priečinka %1?</translation>
    </message>
    <message>
        <source>Zálohu nelze zkopírovat na druhé místo: %1.</source>
        <translation>Zálohu nemožno skopírovať na druhé miesto: %1.</translation>
    </message>
    <message>
        <source>Zálohy se kopírují také do složky %1</source>
        <translation>Zálohy sa kopírujú aj do priečinka %1</translation>
    </message>
    <message>
        <source>Vyberte zálohu!</source>
        <translation>Vyberte zálohu!</translation>
    </message>
    <message>
        <source>Obnovit data ze zálohy z %1 (%2)? Současná data se nejprve zálohují, obnovu lze tak vrátit.</source>
        <translation>Obnoviť údaje zo zálohy z %1 (%2)? Súčasné údaje sa najprv zálohujú, obnovu tak možno vrátiť.</translation>
    </message>
    <message>
        <source>Není co vysypat: nic odstraněného se nevrací.</source>
        <translation>Nie je čo vysypať: nič odstránené sa nevracia.</translation>
    </message>
    <message numerus="yes">
        <source>Vysypat %Ln odstraněných položek? Ctrl+Z je pak už nevrátí; zálohy zůstanou.</source>
        <translation>
            <numerusform>Vysypať %Ln odstránenú položku? Ctrl+Z ju potom už nevráti; zálohy zostanú.</numerusform>
            <numerusform>Vysypať %Ln odstránené položky? Ctrl+Z ich potom už nevráti; zálohy zostanú.</numerusform>
            <numerusform>Vysypať %Ln odstránených položiek? Ctrl+Z ich potom už nevráti; zálohy zostanú.</numerusform>
        </translation>
    </message>
    <message>
        <source>Odstraněné položky byly vysypány</source>
        <translation>Odstránené položky boli vysypané</translation>
    </message>
    <message>
        <source>d.M.yyyy H:mm:ss</source>
        <translation>d.M.yyyy H:mm:ss</translation>
    </message>
    <message>
        <source>starší záloha</source>
        <translation>staršia záloha</translation>
    </message>
    <message>
        <source>při spuštění</source>
        <translation>pri spustení</translation>
    </message>
    <message>
        <source>při zavření</source>
        <translation>pri zatvorení</translation>
    </message>
    <message>
        <source>ručně</source>
        <translation>ručne</translation>
    </message>
    <message>
        <source>před obnovou</source>
        <translation>pred obnovou</translation>
    </message>
    <message>
        <source>před odstraněním druhu %1</source>
        <translation>pred odstránením druhu %1</translation>
    </message>
    <message>
        <source>před převodem</source>
        <translation>pred prevodom</translation>
    </message>
    <message>
        <source>před načtením tabulky</source>
        <translation>pred načítaním tabuľky</translation>
    </message>
    <message>
        <source>před sloučením</source>
        <translation>pred zlúčením</translation>
    </message>
</context>
<context>
    <name>CheckedRowsModel</name>
    <message>
        <source>Načíst</source>
        <translation>Načítať</translation>
    </message>
    <message>
        <source>Řádek</source>
        <translation>Riadok</translation>
    </message>
    <message>
        <source>Stav</source>
        <translation>Stav</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Neznámá volba &apos;%1&apos;.</source>
        <translation>Neznáma voľba &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Neznámé volby: %1.</source>
        <translation>Neznáme voľby: %1.</translation>
    </message>
    <message>
        <source>Za volbou &apos;%1&apos; chybí její hodnota.</source>
        <translation>Za voľbou &apos;%1&apos; chýba jej hodnota.</translation>
    </message>
    <message>
        <source>Použití: stadovar [volby]</source>
        <translation>Použitie: stadovar [voľby]</translation>
    </message>
    <message>
        <source>%1: evidence nákupů, prodejů a výdajů chovatele zvířat.</source>
        <translation>%1: evidencia nákupov, predajov a výdavkov chovateľa zvierat.</translation>
    </message>
    <message>
        <source>Složka dat (data.ini, data.mdb).</source>
        <translation>Priečinok údajov (data.ini, data.mdb).</translation>
    </message>
    <message>
        <source>SLOŽKA</source>
        <translation>PRIEČINOK</translation>
    </message>
    <message>
        <source>Nápověda.</source>
        <translation>Pomocník.</translation>
    </message>
    <message>
        <source>Verze a složka dat.</source>
        <translation>Verzia a priečinok údajov.</translation>
    </message>
    <message>
        <source>Převede databázi Jet (Access) do složky dat.</source>
        <translation>Prevedie databázu Jet (Access) do priečinka údajov.</translation>
    </message>
    <message>
        <source>SOUBOR</source>
        <translation>SÚBOR</translation>
    </message>
    <message>
        <source>Import nahradí i evidenci se záznamy, po její záloze.</source>
        <translation>Import nahradí aj evidenciu so záznamami, po jej zálohe.</translation>
    </message>
    <message>
        <source>Uloží roční přehled roku do SOUBOR.pdf nebo sešit do SOUBOR.xlsx, bez okna.</source>
        <translation>Uloží ročný prehľad roku do SÚBOR.pdf alebo zošit do SÚBOR.xlsx, bez okna.</translation>
    </message>
    <message>
        <source>ROK</source>
        <translation>ROK</translation>
    </message>
    <message>
        <source>S --export-year: kam se rok uloží.</source>
        <translation>S --export-year: kam sa rok uloží.</translation>
    </message>
    <message>
        <source>[SOUBOR]</source>
        <translation>[SÚBOR]</translation>
    </message>
    <message>
        <source>Nečekaný argument &apos;%1&apos;.</source>
        <translation>Neočakávaný argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--export-year potřebuje soubor: SOUBOR.pdf nebo SOUBOR.xlsx.</source>
        <translation>--export-year potrebuje súbor: SÚBOR.pdf alebo SÚBOR.xlsx.</translation>
    </message>
    <message>
        <source>Volby:</source>
        <translation>Voľby:</translation>
    </message>
    <message>
        <source>Argumenty:</source>
        <translation>Argumenty:</translation>
    </message>
    <message>
        <source>Použití: stadovar [--data SLOŽKA] [--import-jet SOUBOR.mdb [--force]] [--import-table SOUBOR [--kind DRUH] [--side N|P]] [--export-year ROK SOUBOR.pdf|SOUBOR.xlsx] [--help] [--version]</source>
        <translation>Použitie: stadovar [--data PRIEČINOK] [--import-jet SÚBOR.mdb [--force]] [--import-table SÚBOR [--kind DRUH] [--side N|P]] [--export-year ROK SÚBOR.pdf|SÚBOR.xlsx] [--help] [--version]</translation>
    </message>
    <message>
        <source>Načte záznamy z tabulky (CSV, .xlsx, .ods, .xls) podle jejího záhlaví; záznamy, které už v evidenci jsou, vynechá.</source>
        <translation>Načíta záznamy z tabuľky (CSV, .xlsx, .ods, .xls) podľa jej záhlavia; záznamy, ktoré už v evidencii sú, vynechá.</translation>
    </message>
    <message>
        <source>S --import-table: druh všech řádků tabulky.</source>
        <translation>S --import-table: druh všetkých riadkov tabuľky.</translation>
    </message>
    <message>
        <source>DRUH</source>
        <translation>DRUH</translation>
    </message>
    <message>
        <source>S --import-table: N (nákup) nebo P (prodej) pro všechny řádky tabulky.</source>
        <translation>S --import-table: N (nákup) alebo P (predaj) pre všetky riadky tabuľky.</translation>
    </message>
    <message>
        <source>Volby --import-jet, --import-table a --export-year nelze spojit, spusťte je jednu po druhé.</source>
        <translation>Voľby --import-jet, --import-table a --export-year nemožno spojiť, spustite ich jednu po druhej.</translation>
    </message>
    <message>
        <source>--side je N (nákup) nebo P (prodej), ne &apos;%1&apos;.</source>
        <translation>--side je N (nákup) alebo P (predaj), nie &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>ComputerCheck</name>
    <message>
        <source>%1 (uživatel %2)</source>
        <translation>%1 (používateľ %2)</translation>
    </message>
    <message>
        <source>Evidenci v této složce právě používá počítač %1, od %2. Změny udělané na obou počítačích zároveň by synchronizace uložila zvlášť.

Otevřít evidenci jen pro čtení, otevřít ji přesto, nebo program ukončit?</source>
        <translation>Evidenciu v tomto priečinku práve používa počítač %1, od %2. Zmeny urobené na oboch počítačoch naraz by synchronizácia uložila osobitne.

Otvoriť evidenciu iba na čítanie, otvoriť ju napriek tomu, alebo program ukončiť?</translation>
    </message>
    <message>
        <source>Jen pro čtení</source>
        <translation>Iba na čítanie</translation>
    </message>
    <message>
        <source>Otevřít přesto</source>
        <translation>Otvoriť napriek tomu</translation>
    </message>
    <message>
        <source>Ukončit</source>
        <translation>Ukončiť</translation>
    </message>
    <message>
        <source>Evidenci v této složce naposledy používal počítač %1 od %2, ale od %3 se neozval: nejspíš byl vypnut nebo program nebyl řádně ukončen.

Převzít evidenci, otevřít ji jen pro čtení, nebo program ukončit?</source>
        <translation>Evidenciu v tomto priečinku naposledy používal počítač %1 od %2, ale od %3 sa neozval: najskôr bol vypnutý alebo program nebol riadne ukončený.

Prevziať evidenciu, otvoriť ju iba na čítanie, alebo program ukončiť?</translation>
    </message>
    <message>
        <source>Převzít</source>
        <translation>Prevziať</translation>
    </message>
    <message>
        <source>Evidenci v této složce teď používá i počítač %1, od %2. Změny udělané na obou počítačích zároveň synchronizace uloží zvlášť; program je pak nabídne ke sloučení.</source>
        <translation>Evidenciu v tomto priečinku teraz používa aj počítač %1, od %2. Zmeny urobené na oboch počítačoch naraz synchronizácia uloží osobitne; program ich potom ponúkne na zlúčenie.</translation>
    </message>
</context>
<context>
    <name>ContactEntry</name>
    <message>
        <source>Odstranit záznam</source>
        <translation>Odstrániť záznam</translation>
    </message>
    <message>
        <source>Upravit záznam</source>
        <translation>Upraviť záznam</translation>
    </message>
    <message>
        <source> Přidat záznam </source>
        <translation> Pridať záznam </translation>
    </message>
    <message>
        <source>Příjmení</source>
        <translation>Priezvisko</translation>
    </message>
    <message>
        <source>Jméno</source>
        <translation>Meno</translation>
    </message>
    <message>
        <source>Adresa</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Mobil</source>
        <translation>Mobil</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Telefón</translation>
    </message>
    <message>
        <source>Přidat</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>Přidá záznam</source>
        <translation>Pridá záznam</translation>
    </message>
    <message>
        <source>Upravit</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Zadejte příjmení!</source>
        <translation>Zadajte priezvisko!</translation>
    </message>
    <message>
        <source>Obnoven kontakt: %1 %2</source>
        <translation>Obnovený kontakt: %1 %2</translation>
    </message>
</context>
<context>
    <name>ContactsReport</name>
    <message>
        <source>Příjmení</source>
        <translation>Priezvisko</translation>
    </message>
    <message>
        <source>Jméno</source>
        <translation>Meno</translation>
    </message>
    <message>
        <source>Adresa</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Telefón</translation>
    </message>
    <message>
        <source>Mobil</source>
        <translation>Mobil</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Stadovar 2006 - Kontakty</source>
        <translation>Stadovar 2006 - Kontakty</translation>
    </message>
</context>
<context>
    <name>ContactsSection</name>
    <message>
        <source>Příjmení</source>
        <translation>Priezvisko</translation>
    </message>
    <message>
        <source>Jméno</source>
        <translation>Meno</translation>
    </message>
    <message>
        <source>Adresa</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Mobil</source>
        <translation>Mobil</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Telefón</translation>
    </message>
    <message>
        <source>Tisknout zobrazené kontakty</source>
        <translation>Tlačiť zobrazené kontakty</translation>
    </message>
    <message>
        <source>Kontakty</source>
        <translation>Kontakty</translation>
    </message>
    <message>
        <source> Hledat podle </source>
        <translation> Hľadať podľa </translation>
    </message>
    <message>
        <source>Hledaný výraz</source>
        <translation>Hľadaný výraz</translation>
    </message>
    <message>
        <source> KONTAKTY </source>
        <translation> KONTAKTY </translation>
    </message>
    <message>
        <source>KONTAKTY</source>
        <translation>KONTAKTY</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>Složku dat %1 nelze vytvořit.</source>
        <translation>Priečinok údajov %1 nemožno vytvoriť.</translation>
    </message>
    <message>
        <source>Do složky dat %1 nelze zapisovat.</source>
        <translation>Do priečinka údajov %1 nemožno zapisovať.</translation>
    </message>
    <message>
        <source>Databáze %1 je prázdný soubor (0 bajtů), jaký zanechá plný disk nebo nedokončené kopírování. Program ji neotevře, aby ji nevydával za prázdnou evidenci. Zkopírujte na její místo soubor data.mdb ze zálohy (složka %2), nebo ji odstraňte, chcete-li začít novou evidenci.</source>
        <translation>Databáza %1 je prázdny súbor (0 bajtov), aký zanechá plný disk alebo nedokončené kopírovanie. Program ju neotvorí, aby ju nevydával za prázdnu evidenciu. Skopírujte na jej miesto súbor data.mdb zo zálohy (priečinok %2), alebo ju odstráňte, ak chcete začať novú evidenciu.</translation>
    </message>
</context>
<context>
    <name>DataGrid</name>
    <message>
        <source>Exportovat…</source>
        <translation>Exportovať…</translation>
    </message>
    <message>
        <source>Tisk…</source>
        <translation>Tlač…</translation>
    </message>
    <message>
        <source>Ctrl+E export, Ctrl+P tisk (také v místní nabídce)</source>
        <translation>Ctrl+E export, Ctrl+P tlač (aj v miestnej ponuke)</translation>
    </message>
</context>
<context>
    <name>EntryMode</name>
    <message>
        <source>Upravit</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Přidat</source>
        <translation>Pridať</translation>
    </message>
</context>
<context>
    <name>FailureText</name>
    <message>
        <source>Na disku není místo, změna nebyla uložena.</source>
        <translation>Na disku nie je miesto, zmena nebola uložená.</translation>
    </message>
    <message>
        <source>Databázi %1 právě používá jiný program. Zkuste to prosím znovu za chvíli.</source>
        <translation>Databázu %1 práve používa iný program. Skúste to prosím znova o chvíľu.</translation>
    </message>
    <message>
        <source>Databázi %1 nelze číst ani do ní zapisovat: chyba disku.</source>
        <translation>Databázu %1 nemožno čítať ani do nej zapisovať: chyba disku.</translation>
    </message>
    <message>
        <source>Práce s databází %1 byla přerušena.</source>
        <translation>Práca s databázou %1 bola prerušená.</translation>
    </message>
    <message>
        <source>Pro práci s databází %1 není dost paměti.</source>
        <translation>Na prácu s databázou %1 nie je dosť pamäte.</translation>
    </message>
    <message>
        <source>Text je pro databázi příliš dlouhý (%1).</source>
        <translation>Text je pre databázu príliš dlhý (%1).</translation>
    </message>
    <message>
        <source>Záznam s tímto číslem už v databázi je (%1).</source>
        <translation>Záznam s týmto číslom už v databáze je (%1).</translation>
    </message>
    <message>
        <source>Změnu nelze uložit: odporuje pravidlům databáze (%1).</source>
        <translation>Zmenu nemožno uložiť: odporuje pravidlám databázy (%1).</translation>
    </message>
    <message>
        <source>Soubor %1 není databáze programu nebo je poškozený.</source>
        <translation>Súbor %1 nie je databáza programu alebo je poškodený.</translation>
    </message>
    <message>
        <source>Databázi %1 nelze otevřít: složka programu neexistuje nebo do ní nelze zapisovat.</source>
        <translation>Databázu %1 nemožno otvoriť: priečinok programu neexistuje alebo doň nemožno zapisovať.</translation>
    </message>
    <message>
        <source>Do databáze %1 nelze zapisovat: složka programu nebo soubor jsou jen pro čtení.</source>
        <translation>Do databázy %1 nemožno zapisovať: priečinok programu alebo súbor sú iba na čítanie.</translation>
    </message>
    <message>
        <source>V databázi %1 chybí tabulka %2.</source>
        <translation>V databáze %1 chýba tabuľka %2.</translation>
    </message>
    <message>
        <source>V databázi %1 chybí sloupec %2.</source>
        <translation>V databáze %1 chýba stĺpec %2.</translation>
    </message>
    <message>
        <source>Tabulka %1 už v databázi %2 je.</source>
        <translation>Tabuľka %1 už v databáze %2 je.</translation>
    </message>
    <message>
        <source>Výsledek výpočtu je příliš velké číslo.</source>
        <translation>Výsledok výpočtu je príliš veľké číslo.</translation>
    </message>
    <message>
        <source>Soubor %1 není databáze programu Stadovar: nemá tabulku Material ani Adresar.</source>
        <translation>Súbor %1 nie je databáza programu Stadovar: nemá tabuľku Material ani Adresar.</translation>
    </message>
    <message>
        <source>Databáze %1 příkaz odmítla (chyba SQLite %2).</source>
        <translation>Databáza %1 príkaz odmietla (chyba SQLite %2).</translation>
    </message>
    <message>
        <source>Druh %1: %2</source>
        <translation>Druh %1: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; není platné celé číslo.</source>
        <translation>&apos;%1&apos; nie je platné celé číslo.</translation>
    </message>
    <message>
        <source>datum %1</source>
        <translation>dátum %1</translation>
    </message>
    <message>
        <source>identifikace %1</source>
        <translation>identifikácia %1</translation>
    </message>
    <message numerus="yes">
        <source>Název druhu může mít nejvýše %Ln znaků.</source>
        <translation>
            <numerusform>Názov druhu môže mať najviac %Ln znak.</numerusform>
            <numerusform>Názov druhu môže mať najviac %Ln znaky.</numerusform>
            <numerusform>Názov druhu môže mať najviac %Ln znakov.</numerusform>
        </translation>
    </message>
    <message>
        <source>Název druhu nesmí začínat ani končit mezerou.</source>
        <translation>Názov druhu nesmie začínať ani končiť medzerou.</translation>
    </message>
    <message>
        <source>Název druhu nesmí začínat znakem &quot;;&quot;.</source>
        <translation>Názov druhu nesmie začínať znakom &quot;;&quot;.</translation>
    </message>
    <message>
        <source>Název druhu nesmí obsahovat znak &quot;%1&quot;.</source>
        <translation>Názov druhu nesmie obsahovať znak &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Název druhu nesmí obsahovat řídicí znaky.</source>
        <translation>Názov druhu nesmie obsahovať riadiace znaky.</translation>
    </message>
    <message>
        <source>Název druhu obsahuje znak &quot;%1&quot;, který nelze uložit do souboru nastavení.</source>
        <translation>Názov druhu obsahuje znak &quot;%1&quot;, ktorý nemožno uložiť do súboru nastavení.</translation>
    </message>
    <message>
        <source>Tento název druhu by se ze souboru nastavení nenačetl stejně.</source>
        <translation>Tento názov druhu by sa zo súboru nastavení nenačítal rovnako.</translation>
    </message>
    <message>
        <source>soubor neexistuje.</source>
        <translation>súbor neexistuje.</translation>
    </message>
    <message>
        <source>je to soubor Access 2007 a novějších (.accdb), který program neumí číst.</source>
        <translation>je to súbor Access 2007 a novších (.accdb), ktorý program nevie čítať.</translation>
    </message>
    <message>
        <source>je to databáze SQLite, ne Jet.</source>
        <translation>je to databáza SQLite, nie Jet.</translation>
    </message>
    <message>
        <source>tabulku %1 nelze otevřít.</source>
        <translation>tabuľku %1 nemožno otvoriť.</translation>
    </message>
    <message>
        <source>soubor je poškozený nebo neúplný.</source>
        <translation>súbor je poškodený alebo neúplný.</translation>
    </message>
    <message>
        <source>složku %1 nelze vytvořit.</source>
        <translation>priečinok %1 nemožno vytvoriť.</translation>
    </message>
    <message>
        <source>soubor %1 nelze vytvořit.</source>
        <translation>súbor %1 nemožno vytvoriť.</translation>
    </message>
    <message>
        <source>soubor %1 nelze zapsat.</source>
        <translation>súbor %1 nemožno zapísať.</translation>
    </message>
    <message>
        <source>soubory nelze zapsat do složky %1.</source>
        <translation>súbory nemožno zapísať do priečinka %1.</translation>
    </message>
    <message>
        <source>do složky %1 nelze zapisovat.</source>
        <translation>do priečinka %1 nemožno zapisovať.</translation>
    </message>
    <message>
        <source>kopie databáze neprošla kontrolou.</source>
        <translation>kópia databázy neprešla kontrolou.</translation>
    </message>
    <message>
        <source>na disku není místo.</source>
        <translation>na disku nie je miesto.</translation>
    </message>
    <message>
        <source>složka %1 není dostupná</source>
        <translation>priečinok %1 nie je dostupný</translation>
    </message>
    <message>
        <source>do složky %1 nelze zálohu zapsat nebo ji ověřit</source>
        <translation>do priečinka %1 nemožno zálohu zapísať alebo ju overiť</translation>
    </message>
    <message>
        <source>Soubor nastavení %1 nelze přečíst.</source>
        <translation>Súbor nastavení %1 nemožno prečítať.</translation>
    </message>
    <message>
        <source>Do souboru %1 nelze zapisovat</source>
        <translation>Do súboru %1 nemožno zapisovať</translation>
    </message>
    <message>
        <source>Cena &apos;%1&apos; není v celých korunách: zadejte ji bez haléřů.</source>
        <translation>Cena &apos;%1&apos; nie je v celých korunách: zadajte ju bez halierov.</translation>
    </message>
    <message>
        <source>Soubor %1 nelze zapsat.</source>
        <translation>Súbor %1 nemožno zapísať.</translation>
    </message>
    <message>
        <source>Soubor %1 patří k evidenci (databáze, nastavení nebo zálohy) a nelze do něj ukládat. Zvolte jiný soubor.</source>
        <translation>Súbor %1 patrí k evidencii (databáza, nastavenia alebo zálohy) a nemožno doň ukladať. Zvoľte iný súbor.</translation>
    </message>
    <message>
        <source>Druh [%1] již existuje.</source>
        <translation>Druh [%1] už existuje.</translation>
    </message>
    <message>
        <source>Název [%1] nelze použít, patří jiné tabulce databáze.</source>
        <translation>Názov [%1] nemožno použiť, patrí inej tabuľke databázy.</translation>
    </message>
    <message>
        <source>Název [%1] nelze použít, je vyhrazen databázi.</source>
        <translation>Názov [%1] nemožno použiť, je vyhradený databáze.</translation>
    </message>
    <message>
        <source>Upravovaný záznam již neexistuje.</source>
        <translation>Upravovaný záznam už neexistuje.</translation>
    </message>
    <message>
        <source>Odstraňovaný záznam již neexistuje.</source>
        <translation>Odstraňovaný záznam už neexistuje.</translation>
    </message>
    <message>
        <source>Záznam mezitím změnil jiný program. Načtěte ho znovu.</source>
        <translation>Záznam medzitým zmenil iný program. Načítajte ho znova.</translation>
    </message>
    <message>
        <source>Součet je příliš velký, statistiku nelze spočítat.</source>
        <translation>Súčet je príliš veľký, štatistiku nemožno spočítať.</translation>
    </message>
    <message>
        <source>Záznamy se mezitím změnily, zobrazte statistiku znovu.</source>
        <translation>Záznamy sa medzitým zmenili, zobrazte štatistiku znova.</translation>
    </message>
    <message>
        <source> Najdete ho v záznamu: </source>
        <translation> Nájdete ho v zázname: </translation>
    </message>
    <message>
        <source> Najdete ho v záznamu: materiál %1, rok %2.</source>
        <translation> Nájdete ho v zázname: materiál %1, rok %2.</translation>
    </message>
    <message>
        <source>Druhé místo záloh musí ležet mimo složku dat %1: s ní by se ztratilo i ono.</source>
        <translation>Druhé miesto záloh musí ležať mimo priečinka údajov %1: s ním by sa stratilo aj ono.</translation>
    </message>
    <message>
        <source>Druhé místo záloh nelze uložit do složky %1.</source>
        <translation>Druhé miesto záloh nemožno uložiť do priečinka %1.</translation>
    </message>
    <message>
        <source>Zálohu %1 nelze obnovit: soubor %2 se od zálohování změnil, je poškozený. Obnovte jinou zálohu.</source>
        <translation>Zálohu %1 nemožno obnoviť: súbor %2 sa od zálohovania zmenil, je poškodený. Obnovte inú zálohu.</translation>
    </message>
    <message>
        <source>Záloha %1 je poškozená a nelze ji obnovit.</source>
        <translation>Záloha %1 je poškodená a nemožno ju obnoviť.</translation>
    </message>
    <message>
        <source>Zálohu nelze obnovit: do složky %1 nelze zapisovat.</source>
        <translation>Zálohu nemožno obnoviť: do priečinka %1 nemožno zapisovať.</translation>
    </message>
    <message>
        <source>Výpis má více řádků, než pojme list sešitu (%1). Uložte jej jako CSV.</source>
        <translation>Výpis má viac riadkov, než pojme hárok zošita (%1). Uložte ho ako CSV.</translation>
    </message>
    <message>
        <source>Databázi Jet %1 nelze přečíst: %2</source>
        <translation>Databázu Jet %1 nemožno prečítať: %2</translation>
    </message>
    <message>
        <source>Import zastaven: tabulka %1 má v databázi Jet %2 řádků, převedeno jich bylo %3. Původní databáze zůstala na místě.</source>
        <translation>Import zastavený: tabuľka %1 má v databáze Jet %2 riadkov, prevedených ich bolo %3. Pôvodná databáza zostala na mieste.</translation>
    </message>
    <message>
        <source>Soubor %1 neobsahuje data evidence (nalezeny tabulky: %2).</source>
        <translation>Súbor %1 neobsahuje údaje evidencie (nájdené tabuľky: %2).</translation>
    </message>
    <message>
        <source>žádné</source>
        <translation>žiadne</translation>
    </message>
    <message>
        <source>V databázi Jet %1 chybí tabulka druhu %2, který je v nastavení. Nic nebylo převedeno.</source>
        <translation>V databáze Jet %1 chýba tabuľka druhu %2, ktorý je v nastaveniach. Nič nebolo prevedené.</translation>
    </message>
    <message>
        <source>Tabulka %2 v databázi Jet %1 nemá sloupce druhu zvířat. Nic nebylo převedeno.</source>
        <translation>Tabuľka %2 v databáze Jet %1 nemá stĺpce druhu zvierat. Nič nebolo prevedené.</translation>
    </message>
    <message>
        <source>Import byl zrušen, původní databáze zůstala na místě.</source>
        <translation>Import bol zrušený, pôvodná databáza zostala na mieste.</translation>
    </message>
    <message>
        <source>Import zastaven: databázi Jet nelze uložit jako %1.</source>
        <translation>Import zastavený: databázu Jet nemožno uložiť ako %1.</translation>
    </message>
    <message>
        <source>Import zastaven: novou databázi nelze uložit jako %1.</source>
        <translation>Import zastavený: novú databázu nemožno uložiť ako %1.</translation>
    </message>
    <message>
        <source>Zálohu dat nelze vytvořit: %1 Zkontrolujte, že je disk připojen a je na něm místo, pak zkuste Zálohovat teď.</source>
        <translation>Zálohu údajov nemožno vytvoriť: %1 Skontrolujte, či je disk pripojený a je na ňom miesto, potom skúste Zálohovať teraz.</translation>
    </message>
    <message>
        <source>Záloha je jen ve složce dat: druhé místo záloh nelze použít (%1)</source>
        <translation>Záloha je iba v priečinku údajov: druhé miesto záloh nemožno použiť (%1)</translation>
    </message>
    <message>
        <source>soubor je prázdný.</source>
        <translation>súbor je prázdny.</translation>
    </message>
    <message>
        <source>sešit je chráněný heslem. Uložte jej bez hesla a načtěte znovu.</source>
        <translation>zošit je chránený heslom. Uložte ho bez hesla a načítajte znova.</translation>
    </message>
    <message>
        <source>není to tabulka CSV, .xlsx, .ods ani .xls.</source>
        <translation>nie je to tabuľka CSV, .xlsx, .ods ani .xls.</translation>
    </message>
    <message>
        <source>soubor nelze otevřít.</source>
        <translation>súbor nemožno otvoriť.</translation>
    </message>
    <message>
        <source>Tabulku %1 nelze načíst: %2</source>
        <translation>Tabuľku %1 nemožno načítať: %2</translation>
    </message>
    <message>
        <source>Evidence je otevřena jen pro čtení, protože ji používá počítač %1. Změny v ní nejsou možné.</source>
        <translation>Evidencia je otvorená iba na čítanie, pretože ju používa počítač %1. Zmeny v nej nie sú možné.</translation>
    </message>
    <message>
        <source>není to evidence programu Stadovar.</source>
        <translation>nie je to evidencia programu Stadovar.</translation>
    </message>
    <message>
        <source>uložila ji starší verze programu, která nezaznamenává změny.</source>
        <translation>uložila ju staršia verzia programu, ktorá nezaznamenáva zmeny.</translation>
    </message>
    <message>
        <source>patří k jiné evidenci.</source>
        <translation>patrí k inej evidencii.</translation>
    </message>
    <message>
        <source>soubor je poškozený nebo se nesynchronizoval celý.</source>
        <translation>súbor je poškodený alebo sa nesynchronizoval celý.</translation>
    </message>
    <message>
        <source>Kopii %1 nelze sloučit: %2 Zůstává na svém místě.</source>
        <translation>Kópiu %1 nemožno zlúčiť: %2 Zostáva na svojom mieste.</translation>
    </message>
</context>
<context>
    <name>GridOutput</name>
    <message>
        <source>Ukládá se soubor %1…</source>
        <translation>Ukladá sa súbor %1…</translation>
    </message>
    <message>
        <source>Připravuje se tisk…</source>
        <translation>Pripravuje sa tlač…</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Vývoj podle let</source>
        <translation>Vývoj podľa rokov</translation>
    </message>
    <message>
        <source>Druh / rok</source>
        <translation>Druh / rok</translation>
    </message>
    <message>
        <source>Koupeno
ks</source>
        <translation>Kúpené
ks</translation>
    </message>
    <message>
        <source>Prodáno
ks</source>
        <translation>Predané
ks</translation>
    </message>
    <message>
        <source>Výdaje
Kč</source>
        <translation>Výdavky
Kč</translation>
    </message>
    <message>
        <source>Příjmy
Kč</source>
        <translation>Príjmy
Kč</translation>
    </message>
    <message>
        <source>Materiál
Kč</source>
        <translation>Materiál
Kč</translation>
    </message>
    <message>
        <source>Zisk
Kč</source>
        <translation>Zisk
Kč</translation>
    </message>
    <message>
        <source>Změna
Kč</source>
        <translation>Zmena
Kč</translation>
    </message>
    <message>
        <source>Změna
%</source>
        <translation>Zmena
%</translation>
    </message>
    <message>
        <source>CELÝ CHOV</source>
        <translation>CELÝ CHOV</translation>
    </message>
    <message>
        <source>Zisk podle druhů a let</source>
        <translation>Zisk podľa druhov a rokov</translation>
    </message>
    <message>
        <source>Zobrazeno %1 druhů s největším obratem z %2.</source>
        <translation>Zobrazených %1 druhov s najväčším obratom z %2.</translation>
    </message>
    <message>
        <source>V evidenci zatím nejsou žádné záznamy.</source>
        <translation>V evidencii zatiaľ nie sú žiadne záznamy.</translation>
    </message>
    <message>
        <source>%1 %2 Kč</source>
        <translation>%1 %2 Kč</translation>
    </message>
    <message>
        <source>Příjmy</source>
        <translation>Príjmy</translation>
    </message>
    <message>
        <source>Výdaje</source>
        <translation>Výdavky</translation>
    </message>
    <message>
        <source>Zisk</source>
        <translation>Zisk</translation>
    </message>
    <message>
        <source>%1: příjmy %2 Kč, výdaje %3 Kč, zisk %4 Kč</source>
        <translation>%1: príjmy %2 Kč, výdavky %3 Kč, zisk %4 Kč</translation>
    </message>
    <message>
        <source>Koupeno (ks)</source>
        <translation>Kúpené (ks)</translation>
    </message>
    <message>
        <source>Prodáno (ks)</source>
        <translation>Predané (ks)</translation>
    </message>
    <message>
        <source>Výdaje (Kč)</source>
        <translation>Výdavky (Kč)</translation>
    </message>
    <message>
        <source>Příjmy (Kč)</source>
        <translation>Príjmy (Kč)</translation>
    </message>
    <message>
        <source>Materiál (Kč)</source>
        <translation>Materiál (Kč)</translation>
    </message>
    <message>
        <source>Zisk (Kč)</source>
        <translation>Zisk (Kč)</translation>
    </message>
    <message>
        <source>Změna (Kč)</source>
        <translation>Zmena (Kč)</translation>
    </message>
    <message>
        <source>Změna (%)</source>
        <translation>Zmena (%)</translation>
    </message>
    <message>
        <source>Uložit graf jako PNG</source>
        <translation>Uložiť graf ako PNG</translation>
    </message>
    <message>
        <source>PNG (*.png)</source>
        <translation>PNG (*.png)</translation>
    </message>
    <message>
        <source>Uložit graf jako PNG…</source>
        <translation>Uložiť graf ako PNG…</translation>
    </message>
    <message>
        <source>Exportovat tabulku…</source>
        <translation>Exportovať tabuľku…</translation>
    </message>
    <message>
        <source>Tisk tabulky a grafu…</source>
        <translation>Tlač tabuľky a grafu…</translation>
    </message>
</context>
<context>
    <name>ImportSummary</name>
    <message>
        <source>Databáze ve formátu Jet byla převedena.</source>
        <translation>Databáza vo formáte Jet bola prevedená.</translation>
    </message>
    <message numerus="yes">
        <source>Tabulka %1: %Ln řádků.</source>
        <translation>
            <numerusform>Tabuľka %1: %Ln riadok.</numerusform>
            <numerusform>Tabuľka %1: %Ln riadky.</numerusform>
            <numerusform>Tabuľka %1: %Ln riadkov.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nepřevedené tabulky, které program nezná: %1.</source>
        <translation>Neprevedené tabuľky, ktoré program nepozná: %1.</translation>
    </message>
    <message>
        <source>Původní soubor je uložen jako %1.</source>
        <translation>Pôvodný súbor je uložený ako %1.</translation>
    </message>
</context>
<context>
    <name>ImportWords</name>
    <message>
        <source>chybí datum</source>
        <translation>chýba dátum</translation>
    </message>
    <message>
        <source>datum %1 není den</source>
        <translation>dátum %1 nie je deň</translation>
    </message>
    <message>
        <source>den %1 neexistuje</source>
        <translation>deň %1 neexistuje</translation>
    </message>
    <message>
        <source>chybí počet kusů</source>
        <translation>chýba počet kusov</translation>
    </message>
    <message>
        <source>počet kusů %1 není celé číslo</source>
        <translation>počet kusov %1 nie je celé číslo</translation>
    </message>
    <message>
        <source>chybí cena za kus</source>
        <translation>chýba cena za kus</translation>
    </message>
    <message>
        <source>cena %1 není v celých korunách</source>
        <translation>cena %1 nie je v celých korunách</translation>
    </message>
    <message>
        <source>identifikace je delší než %1 znaků</source>
        <translation>identifikácia je dlhšia ako %1 znakov</translation>
    </message>
    <message>
        <source>poznámka je delší než %1 znaků</source>
        <translation>poznámka je dlhšia ako %1 znakov</translation>
    </message>
    <message>
        <source>chybí druh</source>
        <translation>chýba druh</translation>
    </message>
    <message>
        <source>druh %1 v evidenci není</source>
        <translation>druh %1 v evidencii nie je</translation>
    </message>
    <message>
        <source>%1 není nákup ani prodej</source>
        <translation>%1 nie je nákup ani predaj</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Dátum</translation>
    </message>
    <message>
        <source>Ks</source>
        <translation>Ks</translation>
    </message>
    <message>
        <source>Cena/Ks</source>
        <translation>Cena/ks</translation>
    </message>
    <message>
        <source>Cena celkem</source>
        <translation>Cena spolu</translation>
    </message>
    <message>
        <source>Identifikace</source>
        <translation>Identifikácia</translation>
    </message>
    <message>
        <source>Poznámka</source>
        <translation>Poznámka</translation>
    </message>
    <message>
        <source>Druh</source>
        <translation>Druh</translation>
    </message>
    <message>
        <source>Nákup/Prodej</source>
        <translation>Nákup/Predaj</translation>
    </message>
    <message>
        <source>už je v evidenci</source>
        <translation>už je v evidencii</translation>
    </message>
    <message>
        <source>opakuje se</source>
        <translation>opakuje sa</translation>
    </message>
    <message>
        <source>cena celkem %1 nesouhlasí s %2 Kč</source>
        <translation>cena spolu %1 nesúhlasí s %2 Kč</translation>
    </message>
    <message numerus="yes">
        <source>Načteno %Ln záznamů</source>
        <translation>
            <numerusform>Načítaný %Ln záznam</numerusform>
            <numerusform>Načítané %Ln záznamy</numerusform>
            <numerusform>Načítaných %Ln záznamov</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> do %Ln druhů</source>
        <translation>
            <numerusform> do %Ln druhu</numerusform>
            <numerusform> do %Ln druhov</numerusform>
            <numerusform> do %Ln druhov</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %Ln vynecháno.</source>
        <translation>
            <numerusform>, %Ln vynechaný.</numerusform>
            <numerusform>, %Ln vynechané.</numerusform>
            <numerusform>, %Ln vynechaných.</numerusform>
        </translation>
    </message>
    <message>
        <source>Vráceno načtení tabulky %1</source>
        <translation>Vrátené načítanie tabuľky %1</translation>
    </message>
</context>
<context>
    <name>JetCommand</name>
    <message>
        <source>stadovar: Se složkou dat %1 právě pracuje spuštěný Stadovar; zavřete jej a import spusťte znovu.</source>
        <translation>stadovar: S priečinkom údajov %1 práve pracuje spustený Stadovar; zatvorte ho a import spustite znova.</translation>
    </message>
    <message>
        <source>stadovar: Složka dat %1 už obsahuje záznamy; import nic nezměnil. S volbou --force je nahradí, po jejich záloze.</source>
        <translation>stadovar: Priečinok údajov %1 už obsahuje záznamy; import nič nezmenil. S voľbou --force ich nahradí, po ich zálohe.</translation>
    </message>
</context>
<context>
    <name>KindsDialog</name>
    <message>
        <source>Druhy zvířat</source>
        <translation>Druhy zvierat</translation>
    </message>
    <message>
        <source>Zadejte druh :</source>
        <translation>Zadajte druh :</translation>
    </message>
    <message>
        <source>Seznam druhů</source>
        <translation>Zoznam druhov</translation>
    </message>
    <message>
        <source>Přidat</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>Odstranit</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>Zadejte druh zvířete!</source>
        <translation>Zadajte druh zvieraťa!</translation>
    </message>
    <message>
        <source>Zvolte druh ze seznamu!</source>
        <translation>Zvoľte druh zo zoznamu!</translation>
    </message>
    <message>
        <source>Nelze odebrat, druh [%1] je právě používán aplikací.</source>
        <translation>Nemožno odobrať, druh [%1] práve používa aplikácia.</translation>
    </message>
    <message>
        <source>Opravdu chcete druh [%1] odstranit? Odstraní se tak i všechny záznamy k tomuto druhu.</source>
        <translation>Naozaj chcete druh [%1] odstrániť? Odstránia sa tak aj všetky záznamy k tomuto druhu.</translation>
    </message>
    <message>
        <source>Zálohu nelze vytvořit (%1). Přesto odstranit druh %2 %3?</source>
        <translation>Zálohu nemožno vytvoriť (%1). Napriek tomu odstrániť druh %2 %3?</translation>
    </message>
    <message>
        <source>bez záznamů</source>
        <translation>bez záznamov</translation>
    </message>
    <message>
        <source>s jeho jediným záznamem</source>
        <translation>s jeho jediným záznamom</translation>
    </message>
    <message numerus="yes">
        <source>se všemi %Ln záznamy</source>
        <translation>
            <numerusform>s %Ln záznamom</numerusform>
            <numerusform>so všetkými %Ln záznamami</numerusform>
            <numerusform>so všetkými %Ln záznamami</numerusform>
        </translation>
    </message>
    <message>
        <source>Nebyl zadán žádný druh zvířat. Zadání je nutné pro pokračování aplikace.</source>
        <translation>Nebol zadaný žiadny druh zvierat. Zadanie je nutné na pokračovanie aplikácie.</translation>
    </message>
    <message>
        <source>Ukončit program?</source>
        <translation>Ukončiť program?</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Zobrazí zisky pro níže zvolený druh</source>
        <translation>Zobrazí zisky pre nižšie zvolený druh</translation>
    </message>
    <message>
        <source>Zobrazí zisky pro všechny zadané druhy včetně materiálu</source>
        <translation>Zobrazí zisky pre všetky zadané druhy vrátane materiálu</translation>
    </message>
    <message>
        <source>Pro zvolený druh</source>
        <translation>Pre zvolený druh</translation>
    </message>
    <message>
        <source>Kompletní</source>
        <translation>Kompletné</translation>
    </message>
    <message>
        <source>Ukončí aplikaci</source>
        <translation>Ukončí aplikáciu</translation>
    </message>
    <message>
        <source>Zálohy (Ctrl+B)</source>
        <translation>Zálohy (Ctrl+B)</translation>
    </message>
    <message>
        <source>Záznamy</source>
        <translation>Záznamy</translation>
    </message>
    <message>
        <source>Přepne do sekce ZÁZNAMY</source>
        <translation>Prepne do sekcie ZÁZNAMY</translation>
    </message>
    <message>
        <source>Kontakty</source>
        <translation>Kontakty</translation>
    </message>
    <message>
        <source>Přepne do sekce KONTAKTY</source>
        <translation>Prepne do sekcie KONTAKTY</translation>
    </message>
    <message>
        <source>O programu</source>
        <translation>O programe</translation>
    </message>
    <message>
        <source>Není co vrátit</source>
        <translation>Nie je čo vrátiť</translation>
    </message>
    <message>
        <source>Data obnovena ze zálohy</source>
        <translation>Údaje obnovené zo zálohy</translation>
    </message>
    <message>
        <source>E-mail autora: %1</source>
        <translation>E-mail autora: %1</translation>
    </message>
    <message>
        <source>Vyberte druh!</source>
        <translation>Vyberte druh!</translation>
    </message>
    <message>
        <source>Připravuji data k prvnímu otevření… %1 %</source>
        <translation>Pripravujem údaje na prvé otvorenie… %1 %</translation>
    </message>
    <message>
        <source> Statistiky </source>
        <translation> Štatistiky </translation>
    </message>
    <message>
        <source> Sekce </source>
        <translation> Sekcia </translation>
    </message>
</context>
<context>
    <name>MaterialSection</name>
    <message>
        <source>MATERIÁL</source>
        <translation>MATERIÁL</translation>
    </message>
    <message>
        <source>Odstranit záznam</source>
        <translation>Odstrániť záznam</translation>
    </message>
    <message>
        <source>Druh</source>
        <translation>Druh</translation>
    </message>
    <message>
        <source>Cena</source>
        <translation>Cena</translation>
    </message>
    <message>
        <source>Poznámka</source>
        <translation>Poznámka</translation>
    </message>
    <message>
        <source>Materiál %1</source>
        <translation>Materiál %1</translation>
    </message>
    <message>
        <source> Hledat podle </source>
        <translation> Hľadať podľa </translation>
    </message>
    <message>
        <source>Hledaný výraz</source>
        <translation>Hľadaný výraz</translation>
    </message>
    <message>
        <source> Přidat záznam </source>
        <translation> Pridať záznam </translation>
    </message>
    <message>
        <source>Přidá záznam</source>
        <translation>Pridá záznam</translation>
    </message>
    <message>
        <source>Přidat</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source> Přidat záznam do roku %1 </source>
        <translation> Pridať záznam do roku %1 </translation>
    </message>
    <message>
        <source>Obnoven výdaj za materiál: %1</source>
        <translation>Obnovený výdavok za materiál: %1</translation>
    </message>
</context>
<context>
    <name>MergeChoicesDialog</name>
    <message>
        <source>Tyto záznamy se změnily na obou počítačích, každý jinak. Zaškrtněte verzi z jiného počítače, má-li platit ona; jinak zůstane verze tohoto počítače.</source>
        <translation>Tieto záznamy sa zmenili na oboch počítačoch, každý inak. Zaškrtnite verziu z iného počítača, ak má platiť ona; inak zostane verzia tohto počítača.</translation>
    </message>
    <message>
        <source>Záznam</source>
        <translation>Záznam</translation>
    </message>
    <message>
        <source>Na tomto počítači</source>
        <translation>Na tomto počítači</translation>
    </message>
    <message>
        <source>Z jiného počítače</source>
        <translation>Z iného počítača</translation>
    </message>
    <message>
        <source>%1, číslo %2</source>
        <translation>%1, číslo %2</translation>
    </message>
    <message>
        <source>Sloučit</source>
        <translation>Zlúčiť</translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>MergeOffer</name>
    <message>
        <source>Porovnává se kopie %1…</source>
        <translation>Porovnáva sa kópia %1…</translation>
    </message>
    <message>
        <source>Kopie %1 nepřináší nic, co by evidence už neměla (je starší než poslední sloučení). Přesune se do složky %2.</source>
        <translation>Kópia %1 neprináša nič, čo by evidencia už nemala (je staršia ako posledné zlúčenie). Presunie sa do priečinka %2.</translation>
    </message>
    <message>
        <source>Na jiném počítači vznikly změny, které synchronizace uložila zvlášť (%1). Sloučit je?</source>
        <translation>Na inom počítači vznikli zmeny, ktoré synchronizácia uložila osobitne (%1). Zlúčiť ich?</translation>
    </message>
    <message>
        <source>Zálohu nelze vytvořit (%1). Přesto sloučit?</source>
        <translation>Zálohu nemožno vytvoriť (%1). Napriek tomu zlúčiť?</translation>
    </message>
    <message>
        <source>Slučuje se kopie %1…</source>
        <translation>Zlučuje sa kópia %1…</translation>
    </message>
    <message>
        <source>Vráceno sloučení kopie %1</source>
        <translation>Vrátené zlúčenie kópie %1</translation>
    </message>
    <message>
        <source>Sloučeno: %1, %2, %3</source>
        <translation>Zlúčené: %1, %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n nových</source>
        <translation>
            <numerusform>%n nový</numerusform>
            <numerusform>%n nové</numerusform>
            <numerusform>%n nových</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n změněných</source>
        <translation>
            <numerusform>%n zmenený</numerusform>
            <numerusform>%n zmenené</numerusform>
            <numerusform>%n zmenených</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n odstraněných záznamů</source>
        <translation>
            <numerusform>%n odstránený záznam</numerusform>
            <numerusform>%n odstránené záznamy</numerusform>
            <numerusform>%n odstránených záznamov</numerusform>
        </translation>
    </message>
    <message>
        <source>Sloučeno nastavení z kopie %1: %2, %3</source>
        <translation>Zlúčené nastavenia z kópie %1: %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n druhů</source>
        <translation>
            <numerusform>%n druh</numerusform>
            <numerusform>%n druhy</numerusform>
            <numerusform>%n druhov</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n roků</source>
        <translation>
            <numerusform>%n rok</numerusform>
            <numerusform>%n roky</numerusform>
            <numerusform>%n rokov</numerusform>
        </translation>
    </message>
    <message>
        <source>Kopii %1 nelze přesunout do složky %2; zůstává na svém místě.</source>
        <translation>Kópiu %1 nemožno presunúť do priečinka %2; zostáva na svojom mieste.</translation>
    </message>
</context>
<context>
    <name>MessageBoxDialogs</name>
    <message>
        <source>Potvrzení</source>
        <translation>Potvrdenie</translation>
    </message>
    <message>
        <source>Sešit Excel (*.xlsx)</source>
        <translation>Zošit Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>CSV pro český Excel (*.csv)</source>
        <translation>CSV pre český Excel (*.csv)</translation>
    </message>
    <message>
        <source>Exportovat</source>
        <translation>Exportovať</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Zadejte všechny potřebné údaje!</source>
        <translation>Zadajte všetky potrebné údaje!</translation>
    </message>
    <message>
        <source>Vyberte záznam!</source>
        <translation>Vyberte záznam!</translation>
    </message>
    <message>
        <source>Opravdu chcete záznam odstranit?</source>
        <translation>Naozaj chcete záznam odstrániť?</translation>
    </message>
</context>
<context>
    <name>ProgramRun</name>
    <message>
        <source>Ve složce dat je databáze ve formátu Jet (Access) z programu pro Windows. Převést ji do formátu tohoto programu? Původní soubor zůstane zachován.</source>
        <translation>V priečinku údajov je databáza vo formáte Jet (Access) z programu pre Windows. Previesť ju do formátu tohto programu? Pôvodný súbor zostane zachovaný.</translation>
    </message>
    <message>
        <source>Převádí se databáze Jet…</source>
        <translation>Prevádza sa databáza Jet…</translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Převádí se tabulka %1…</source>
        <translation>Prevádza sa tabuľka %1…</translation>
    </message>
    <message>
        <source>Stadovar s touto složkou dat už běží, jeho okno je v popředí.</source>
        <translation>Stadovar s týmto priečinkom údajov už beží, jeho okno je v popredí.</translation>
    </message>
    <message>
        <source>Stadovar se složkou dat %1 už běží, ale neodpovídá. Zkuste to za chvíli znovu.</source>
        <translation>Stadovar s priečinkom údajov %1 už beží, ale neodpovedá. Skúste to o chvíľu znova.</translation>
    </message>
    <message>
        <source>Databáze %1 je ve formátu Access 2007 a novějších (.accdb), který program neumí převést.</source>
        <translation>Databáza %1 je vo formáte Access 2007 a novších (.accdb), ktorý program nevie previesť.</translation>
    </message>
</context>
<context>
    <name>RecordColumns</name>
    <message>
        <source>Datum</source>
        <translation>Dátum</translation>
    </message>
    <message>
        <source>Ks</source>
        <translation>Ks</translation>
    </message>
    <message>
        <source>Cena/Ks</source>
        <translation>Cena/ks</translation>
    </message>
    <message>
        <source>Cena celkem</source>
        <translation>Cena celkom</translation>
    </message>
    <message>
        <source>Identifikace</source>
        <translation>Identifikácia</translation>
    </message>
    <message>
        <source>Poznámka</source>
        <translation>Poznámka</translation>
    </message>
</context>
<context>
    <name>RecordEntry</name>
    <message>
        <source> Přidat záznam </source>
        <translation> Pridať záznam </translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Dátum</translation>
    </message>
    <message>
        <source>Ks</source>
        <translation>Ks</translation>
    </message>
    <message>
        <source>Cena/Ks</source>
        <translation>Cena/ks</translation>
    </message>
    <message>
        <source>Cena celkem</source>
        <translation>Cena celkom</translation>
    </message>
    <message>
        <source>Identifikace</source>
        <translation>Identifikácia</translation>
    </message>
    <message>
        <source>Poznámka</source>
        <translation>Poznámka</translation>
    </message>
    <message>
        <source>Umožní změnit datum</source>
        <translation>Umožní zmeniť dátum</translation>
    </message>
    <message>
        <source>Přidá záznam</source>
        <translation>Pridá záznam</translation>
    </message>
    <message>
        <source>Přidat</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>Upravit</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Odstranit záznam</source>
        <translation>Odstrániť záznam</translation>
    </message>
    <message>
        <source>Upravit záznam</source>
        <translation>Upraviť záznam</translation>
    </message>
    <message>
        <source>Datum %1 v kalendáři není: takový den měsíc nemá.</source>
        <translation>Dátum %1 v kalendári nie je: taký deň mesiac nemá.</translation>
    </message>
    <message>
        <source>Zadejte datum ve tvaru den.měsíc.rok se čtyřmístným rokem, například 5.3.2006.</source>
        <translation>Zadajte dátum v tvare deň.mesiac.rok so štvormiestnym rokom, napríklad 5.3.2006.</translation>
    </message>
    <message>
        <source>Obnoven záznam: %1, %2, %3</source>
        <translation>Obnovený záznam: %1, %2, %3</translation>
    </message>
    <message>
        <source>Datum lze měnit pouze u nového záznamu.</source>
        <translation>Dátum možno meniť iba pri novom zázname.</translation>
    </message>
</context>
<context>
    <name>RecordSearch</name>
    <message>
        <source> Hledat podle </source>
        <translation> Hľadať podľa </translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Dátum</translation>
    </message>
    <message>
        <source>Ks</source>
        <translation>Ks</translation>
    </message>
    <message>
        <source>Cena/Ks</source>
        <translation>Cena/ks</translation>
    </message>
    <message>
        <source>Cena celkem</source>
        <translation>Cena celkom</translation>
    </message>
    <message>
        <source>Identifikace</source>
        <translation>Identifikácia</translation>
    </message>
    <message>
        <source>Poznámka</source>
        <translation>Poznámka</translation>
    </message>
    <message>
        <source>Hledaný výraz</source>
        <translation>Hľadaný výraz</translation>
    </message>
    <message>
        <source>%1 začíná na „%2“</source>
        <translation>%1 začína na „%2“</translation>
    </message>
</context>
<context>
    <name>RecordsSection</name>
    <message>
        <source> Ročník </source>
        <translation> Ročník </translation>
    </message>
    <message>
        <source>ZÁZNAMY</source>
        <translation>ZÁZNAMY</translation>
    </message>
    <message>
        <source>Umožní přidat/odebrat druh zvířat</source>
        <translation>Umožní pridať/odobrať druh zvierat</translation>
    </message>
    <message>
        <source>Upravit druhy</source>
        <translation>Upraviť druhy</translation>
    </message>
    <message>
        <source>Nákup</source>
        <translation>Nákup</translation>
    </message>
    <message>
        <source>hledáno: %1</source>
        <translation>hľadané: %1</translation>
    </message>
    <message>
        <source>Druh [%1] mezitím odstranil jiný program.</source>
        <translation>Druh [%1] medzitým odstránil iný program.</translation>
    </message>
    <message>
        <source> Zobrazit </source>
        <translation> Zobraziť </translation>
    </message>
    <message>
        <source>Prodej</source>
        <translation>Predaj</translation>
    </message>
    <message>
        <source>Načíst tabulku…</source>
        <translation>Načítať tabuľku…</translation>
    </message>
    <message>
        <source>Načíst tabulku</source>
        <translation>Načítať tabuľku</translation>
    </message>
    <message>
        <source>Tabulky (*.csv *.xlsx *.ods *.xls);;Všechny soubory (*)</source>
        <translation>Tabuľky (*.csv *.xlsx *.ods *.xls);;Všetky súbory (*)</translation>
    </message>
</context>
<context>
    <name>ReportPreview</name>
    <message>
        <source>Uložit jako PDF</source>
        <translation>Uložiť ako PDF</translation>
    </message>
    <message>
        <source>Připravuje se tisk…</source>
        <translation>Pripravuje sa tlač…</translation>
    </message>
    <message>
        <source>Tiskne se %1…</source>
        <translation>Tlačí sa %1…</translation>
    </message>
    <message>
        <source>Tisk se nezdařil.</source>
        <translation>Tlač sa nepodarila.</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Ukládá se soubor %1…</source>
        <translation>Ukladá sa súbor %1…</translation>
    </message>
</context>
<context>
    <name>ReportWords</name>
    <message>
        <source>Vytištěno: %1</source>
        <translation>Vytlačené: %1</translation>
    </message>
    <message>
        <source>Strana %1 z %2</source>
        <translation>Strana %1 z %2</translation>
    </message>
    <message>
        <source>Strana%1</source>
        <translation>Strana%1</translation>
    </message>
    <message>
        <source>Celkem</source>
        <translation>Celkom</translation>
    </message>
    <message>
        <source>%1 Kč</source>
        <translation>%1 Kč</translation>
    </message>
</context>
<context>
    <name>RowCountText</name>
    <message>
        <source>%1 - zobrazených záznamů: %2</source>
        <translation>%1 - zobrazených záznamov: %2</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Obnova zálohy %1 byla přerušena a soubory evidence se mezitím změnily. Evidence zůstala tak, jak byla nalezena, a je uložena v záloze %2. Zálohu %1 lze obnovit znovu v okně „Zálohy“.</source>
        <translation>Obnova zálohy %1 bola prerušená a súbory evidencie sa medzitým zmenili. Evidencia zostala tak, ako bola nájdená, a je uložená v zálohe %2. Zálohu %1 možno obnoviť znova v okne „Zálohy“.</translation>
    </message>
</context>
<context>
    <name>SideName</name>
    <message>
        <source>Prodej</source>
        <translation>Predaj</translation>
    </message>
    <message>
        <source>Nákup</source>
        <translation>Nákup</translation>
    </message>
</context>
<context>
    <name>StatisticsTable</name>
    <message>
        <source>Druh</source>
        <translation>Druh</translation>
    </message>
    <message>
        <source>Koupených kusů</source>
        <translation>Kúpených kusov</translation>
    </message>
    <message>
        <source>Celkové výdaje</source>
        <translation>Celkové výdavky</translation>
    </message>
    <message>
        <source>Prodaných kusů</source>
        <translation>Predaných kusov</translation>
    </message>
    <message>
        <source>Celkové příjmy</source>
        <translation>Celkové príjmy</translation>
    </message>
    <message>
        <source>Celkový zisk</source>
        <translation>Celkový zisk</translation>
    </message>
    <message>
        <source>Materiál</source>
        <translation>Materiál</translation>
    </message>
    <message>
        <source>Celkem</source>
        <translation>Celkom</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Připravuje se %1…</source>
        <translation>Pripravuje sa %1…</translation>
    </message>
    <message>
        <source>Ukládá se soubor %1…</source>
        <translation>Ukladá sa súbor %1…</translation>
    </message>
    <message>
        <source>Detailní součty</source>
        <translation>Detailné súčty</translation>
    </message>
    <message>
        <source>Zavřít okno</source>
        <translation>Zavrieť okno</translation>
    </message>
    <message>
        <source>Vývoj podle let</source>
        <translation>Vývoj podľa rokov</translation>
    </message>
    <message>
        <source>Vývoj podle let (Ctrl+G)</source>
        <translation>Vývoj podľa rokov (Ctrl+G)</translation>
    </message>
    <message>
        <source>Koupených kusů:</source>
        <translation>Kúpených kusov:</translation>
    </message>
    <message>
        <source>Celkové výdaje:</source>
        <translation>Celkové výdavky:</translation>
    </message>
    <message>
        <source>Prodaných kusů:</source>
        <translation>Predaných kusov:</translation>
    </message>
    <message>
        <source>Celkové příjmy:</source>
        <translation>Celkové príjmy:</translation>
    </message>
    <message>
        <source>Celkový zisk:</source>
        <translation>Celkový zisk:</translation>
    </message>
    <message>
        <source>Statistika</source>
        <translation>Štatistika</translation>
    </message>
    <message>
        <source>Statistika za rok %1</source>
        <translation>Štatistika za rok %1</translation>
    </message>
    <message>
        <source>Výdaje za materiál: %1</source>
        <translation>Výdavky za materiál: %1</translation>
    </message>
    <message>
        <source>Celkové výdaje: %1</source>
        <translation>Celkové výdavky: %1</translation>
    </message>
    <message>
        <source>Celkové příjmy: %1</source>
        <translation>Celkové príjmy: %1</translation>
    </message>
    <message>
        <source>Celkový zisk: %1</source>
        <translation>Celkový zisk: %1</translation>
    </message>
    <message>
        <source>Exportovat…</source>
        <translation>Exportovať…</translation>
    </message>
    <message>
        <source>Tisk…</source>
        <translation>Tlač…</translation>
    </message>
    <message>
        <source>Roční přehled…</source>
        <translation>Ročný prehľad…</translation>
    </message>
    <message>
        <source>Roční přehled jako sešit…</source>
        <translation>Ročný prehľad ako zošit…</translation>
    </message>
    <message>
        <source>Vývoj podle let…</source>
        <translation>Vývoj podľa rokov…</translation>
    </message>
</context>
<context>
    <name>TableCommand</name>
    <message>
        <source>Druh %1 v evidenci není.</source>
        <translation>Druh %1 v evidencii nie je.</translation>
    </message>
    <message>
        <source>V záhlaví tabulky %1 chybí sloupec pro: %2. Nic nebylo načteno.</source>
        <translation>V záhlaví tabuľky %1 chýba stĺpec pre: %2. Nič nebolo načítané.</translation>
    </message>
    <message>
        <source>Ve složce %1 není evidence (data.mdb).</source>
        <translation>V priečinku %1 nie je evidencia (data.mdb).</translation>
    </message>
    <message>
        <source>Se složkou dat %1 právě pracuje spuštěný Stadovar; zavřete jej a načtení spusťte znovu.</source>
        <translation>S priečinkom údajov %1 práve pracuje spustený Stadovar; zatvorte ho a načítanie spustite znova.</translation>
    </message>
</context>
<context>
    <name>TableImportDialog</name>
    <message>
        <source>Načíst tabulku %1</source>
        <translation>Načítať tabuľku %1</translation>
    </message>
    <message>
        <source>Vyberte sloupec tabulky pro každý údaj záznamu. Zaškrtnuté řádky se načtou; řádky, které už v evidenci jsou nebo se opakují, lze zaškrtnout ručně.</source>
        <translation>Vyberte stĺpec tabuľky pre každý údaj záznamu. Zaškrtnuté riadky sa načítajú; riadky, ktoré už v evidencii sú alebo sa opakujú, možno zaškrtnúť ručne.</translation>
    </message>
    <message>
        <source>Načíst</source>
        <translation>Načítať</translation>
    </message>
    <message>
        <source>(žádný)</source>
        <translation>(žiadny)</translation>
    </message>
    <message>
        <source>všechny: %1</source>
        <translation>všetky: %1</translation>
    </message>
    <message>
        <source>Vyberte sloupec pro: %1.</source>
        <translation>Vyberte stĺpec pre: %1.</translation>
    </message>
    <message>
        <source>Kontroluje se tabulka…</source>
        <translation>Kontroluje sa tabuľka…</translation>
    </message>
    <message numerus="yes">
        <source>Načte se %Ln záznamů</source>
        <translation>
            <numerusform>Načíta sa %Ln záznam</numerusform>
            <numerusform>Načítajú sa %Ln záznamy</numerusform>
            <numerusform>Načíta sa %Ln záznamov</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %Ln řádků se vynechá.</source>
        <translation>
            <numerusform>, %Ln riadok sa vynechá.</numerusform>
            <numerusform>, %Ln riadky sa vynechajú.</numerusform>
            <numerusform>, %Ln riadkov sa vynechá.</numerusform>
        </translation>
    </message>
    <message>
        <source>Zálohu nelze vytvořit (%1). Přesto načíst tabulku?</source>
        <translation>Zálohu nemožno vytvoriť (%1). Napriek tomu načítať tabuľku?</translation>
    </message>
    <message>
        <source>Načítá se tabulka…</source>
        <translation>Načítava sa tabuľka…</translation>
    </message>
</context>
<context>
    <name>UndoneText</name>
    <message>
        <source> (jeho číslo mezitím dostal jiný záznam, má nové číslo %1)</source>
        <translation> (jeho číslo medzitým dostal iný záznam, má nové číslo %1)</translation>
    </message>
    <message numerus="yes">
        <source>Obnoven druh %1 s %Ln záznamy</source>
        <translation>
            <numerusform>Obnovený druh %1 s %Ln záznamom</numerusform>
            <numerusform>Obnovený druh %1 s %Ln záznamami</numerusform>
            <numerusform>Obnovený druh %1 s %Ln záznamami</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Obnoven druh %1 s %Ln záznamy, pod názvem %2, protože název %1 mezitím dostal jiný druh</source>
        <translation>
            <numerusform>Obnovený druh %1 s %Ln záznamom, pod názvom %2, pretože názov %1 medzitým dostal iný druh</numerusform>
            <numerusform>Obnovený druh %1 s %Ln záznamami, pod názvom %2, pretože názov %1 medzitým dostal iný druh</numerusform>
            <numerusform>Obnovený druh %1 s %Ln záznamami, pod názvom %2, pretože názov %1 medzitým dostal iný druh</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>: odstraněno %Ln záznamů</source>
        <translation>
            <numerusform>: odstránený %Ln záznam</numerusform>
            <numerusform>: odstránené %Ln záznamy</numerusform>
            <numerusform>: odstránených %Ln záznamov</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>YearCommand</name>
    <message>
        <source>Ve složce %1 není evidence (data.mdb).</source>
        <translation>V priečinku %1 nie je evidencia (data.mdb).</translation>
    </message>
    <message>
        <source>Rok %1 v evidenci není; roky evidence: %2.</source>
        <translation>Rok %1 v evidencii nie je; roky evidencie: %2.</translation>
    </message>
    <message>
        <source>Soubor %1 musí končit .pdf (dokument) nebo .xlsx (sešit).</source>
        <translation>Súbor %1 musí končiť .pdf (dokument) alebo .xlsx (zošit).</translation>
    </message>
    <message>
        <source>Rok %1 je uložen do souboru %2.</source>
        <translation>Rok %1 je uložený do súboru %2.</translation>
    </message>
</context>
<context>
    <name>YearReport</name>
    <message>
        <source>Statistika za rok %1</source>
        <translation>Štatistika za rok %1</translation>
    </message>
    <message>
        <source>Statistika %1</source>
        <translation>Štatistika %1</translation>
    </message>
    <message>
        <source>Materiál %1</source>
        <translation>Materiál %1</translation>
    </message>
    <message>
        <source>Druh</source>
        <translation>Druh</translation>
    </message>
    <message>
        <source>Cena</source>
        <translation>Cena</translation>
    </message>
    <message>
        <source>Poznámka</source>
        <translation>Poznámka</translation>
    </message>
    <message>
        <source> - obsah</source>
        <translation> - obsah</translation>
    </message>
    <message>
        <source>Oddíl</source>
        <translation>Oddiel</translation>
    </message>
    <message>
        <source>Strana</source>
        <translation>Strana</translation>
    </message>
    <message>
        <source>Roční přehled %1</source>
        <translation>Ročný prehľad %1</translation>
    </message>
</context>
</TS>
