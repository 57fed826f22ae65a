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
</context>
</TS>
