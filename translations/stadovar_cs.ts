<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>BackupsDialog</name>
    <message numerus="yes">
        <source>Vysypat %Ln odstraněných položek? Ctrl+Z je pak už nevrátí; zálohy zůstanou.</source>
        <translation>
            <numerusform>Vysypat %Ln odstraněnou položku? Ctrl+Z je pak už nevrátí; zálohy zůstanou.</numerusform>
            <numerusform>Vysypat %Ln odstraněné položky? Ctrl+Z je pak už nevrátí; zálohy zůstanou.</numerusform>
            <numerusform>Vysypat %Ln odstraněných položek? Ctrl+Z je pak už nevrátí; zálohy zůstanou.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FailureText</name>
    <message numerus="yes">
        <source>Název druhu může mít nejvýše %Ln znaků.</source>
        <translation>
            <numerusform>Název druhu může mít nejvýše %Ln znak.</numerusform>
            <numerusform>Název druhu může mít nejvýše %Ln znaky.</numerusform>
            <numerusform>Název druhu může mít nejvýše %Ln znaků.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImportSummary</name>
    <message numerus="yes">
        <source>Tabulka %1: %Ln řádků.</source>
        <translation>
            <numerusform>Tabulka %1: %Ln řádek.</numerusform>
            <numerusform>Tabulka %1: %Ln řádky.</numerusform>
            <numerusform>Tabulka %1: %Ln řádků.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImportWords</name>
    <message numerus="yes">
        <source>Načteno %Ln záznamů</source>
        <translation>
            <numerusform>Načten %Ln záznam</numerusform>
            <numerusform>Načteny %Ln záznamy</numerusform>
            <numerusform>Načteno %Ln záznamů</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> do %Ln druhů</source>
        <translation>
            <numerusform> do %Ln druhu</numerusform>
            <numerusform> do %Ln druhů</numerusform>
            <numerusform> do %Ln druhů</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %Ln vynecháno.</source>
        <translation>
            <numerusform>, %Ln vynechán.</numerusform>
            <numerusform>, %Ln vynechány.</numerusform>
            <numerusform>, %Ln vynecháno.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KindsDialog</name>
    <message numerus="yes">
        <source>se všemi %Ln záznamy</source>
        <translation>
            <numerusform>s %Ln záznamem</numerusform>
            <numerusform>se všemi %Ln záznamy</numerusform>
            <numerusform>se všemi %Ln záznamy</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MergeOffer</name>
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
            <numerusform>%n změněný</numerusform>
            <numerusform>%n změněné</numerusform>
            <numerusform>%n změněných</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n odstraněných záznamů</source>
        <translation>
            <numerusform>%n odstraněný záznam</numerusform>
            <numerusform>%n odstraněné záznamy</numerusform>
            <numerusform>%n odstraněných záznamů</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n druhů</source>
        <translation>
            <numerusform>%n druh</numerusform>
            <numerusform>%n druhy</numerusform>
            <numerusform>%n druhů</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n roků</source>
        <translation>
            <numerusform>%n rok</numerusform>
            <numerusform>%n roky</numerusform>
            <numerusform>%n roků</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TableImportDialog</name>
    <message numerus="yes">
        <source>Načte se %Ln záznamů</source>
        <translation>
            <numerusform>Načte se %Ln záznam</numerusform>
            <numerusform>Načtou se %Ln záznamy</numerusform>
            <numerusform>Načte se %Ln záznamů</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %Ln řádků se vynechá.</source>
        <translation>
            <numerusform>, %Ln řádek se vynechá.</numerusform>
            <numerusform>, %Ln řádky se vynechají.</numerusform>
            <numerusform>, %Ln řádků se vynechá.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UndoneText</name>
    <message numerus="yes">
        <source>Obnoven druh %1 s %Ln záznamy</source>
        <translation>
            <numerusform>Obnoven druh %1 s %Ln záznamem</numerusform>
            <numerusform>Obnoven druh %1 s %Ln záznamy</numerusform>
            <numerusform>Obnoven druh %1 s %Ln záznamy</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Obnoven druh %1 s %Ln záznamy, pod názvem %2, protože název %1 mezitím dostal jiný druh</source>
        <translation>
            <numerusform>Obnoven druh %1 s %Ln záznamem, pod názvem %2, protože název %1 mezitím dostal jiný druh</numerusform>
            <numerusform>Obnoven druh %1 s %Ln záznamy, pod názvem %2, protože název %1 mezitím dostal jiný druh</numerusform>
            <numerusform>Obnoven druh %1 s %Ln záznamy, pod názvem %2, protože název %1 mezitím dostal jiný druh</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>: odstraněno %Ln záznamů</source>
        <translation>
            <numerusform>: odstraněn %Ln záznam</numerusform>
            <numerusform>: odstraněny %Ln záznamy</numerusform>
            <numerusform>: odstraněno %Ln záznamů</numerusform>
        </translation>
    </message>
</context>
</TS>
