/*
 * Runs the text helpers from core against tables of inputs and expected results, under Qt Test.
 * Each function ending in _data fills a table, and its partner without the suffix runs once per
 * row, fetching the columns by name. Two tests have no table: one checks the locale that the
 * process runs in, the other sweeps characters through KindName::refusal and then IniText's
 * encode, decode and keys. The tests share no members, so rows can be added or reordered freely.
 */
#include "core/DateText.h"
#include "core/ErrorText.h"
#include "core/ExtractField.h"
#include "core/IniText.h"
#include "core/KindName.h"

#include <QLocale>
#include <QTest>
#include <clocale>

// The small text rules that names, dates and messages follow.
class TestTextRules : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs private slots in the order of declaration, so a wrong locale is reported ahead
    // of the failures it may cause. It does not stop the later tests.
    void testsRunInTheCzechLocale();
    // Qt Test pairs the slots by name: renaming one without the other leaves the test without its
    // rows.
    void extractField_data();
    void extractField();
    void capitals_data();
    void capitals();
    void kindNameRefusal_data();
    void kindNameRefusal();
    void errorBoxText_data();
    void errorBoxText();
    void parseDateText_data();
    void parseDateText();
    void everyAcceptedNameReadsBackAsWritten();
};

// A fault that shows only on a Czech desktop (decimal commas, Czech collation) must fail here:
// the C library and Qt both run in cs_CZ.UTF-8, as a breeder's session has them.
void TestTextRules::testsRunInTheCzechLocale()
{
    // setlocale returns null when the requested locale is not available, so this stops before
    // localeconv is read under some other locale.
    QVERIFY(std::setlocale(LC_ALL, "") != nullptr);
    QCOMPARE(QString::fromLatin1(std::localeconv()->decimal_point), QStringLiteral(","));
    // Qt works out its system locale separately from the C library, hence a check of its own.
    QCOMPARE(QLocale::system().name(), QStringLiteral("cs_CZ"));
}

void TestTextRules::extractField_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    // The order and types of the columns must match the values streamed into each row, and the
    // names must match those in QFETCH.
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("expected");

    QTest::newRow("year of a date") << "13.1.2006" << 2 << "2006";
    QTest::newRow("day of a date") << "13.1.2006" << 0 << "13";
    // "13.1" has fields 0 and 1 only; an index past the last field gives empty text.
    QTest::newRow("date without a year") << "13.1" << 2 << "";
    QTest::newRow("no separator, index 0 is the whole text") << "2006" << 0 << "2006";
    QTest::newRow("no separator, index 2") << "13122006" << 2 << "";
    QTest::newRow("empty text") << "" << 0 << "";
    QTest::newRow("negative index") << "a.b" << -1 << "";
    QTest::newRow("fields after the year are ignored") << "1.2.2006.x" << 2 << "2006";
    QTest::newRow("empty inner field") << "1..2006" << 1 << "";
    QTest::newRow("quoted field") << "a.\"b\".c" << 1 << "b";
    QTest::newRow("quote without a closing one loses its last character") << "a.\"bcd.c" << 1 << "bc";
    QTest::newRow("lone quote") << "\"" << 0 << "";
    // clang-format on
}

void TestTextRules::extractField()
{
    QFETCH(QString, text);
    QFETCH(int, index);
    QFETCH(QString, expected);
    QCOMPARE(ExtractField(text, QLatin1Char('.'), index), expected);
}

void TestTextRules::capitals_data()
{
    // clang-format off
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    QTest::newRow("a to z raised") << "holub" << "HOLUB";
    QTest::newRow("diacritics raised") << QStringLiteral("Králíci") << QStringLiteral("KRÁLÍCI");
    QTest::newRow("underscore and diacritics") << QStringLiteral("Morčata_domácí") << QStringLiteral("MORČATA_DOMÁCÍ");
    QTest::newRow("capital diacritics stay") << QStringLiteral("Čáp") << QStringLiteral("ČÁP");
    QTest::newRow("digits and underscores") << "koza_2" << "KOZA_2";
    // clang-format on
}

void TestTextRules::capitals()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(KindName::capitals(name), expected);
}

void TestTextRules::kindNameRefusal_data()
{
    // clang-format off
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    // An empty expected text means that the name is accepted.
    QTest::newRow("plain") << "Holub" << "";
    QTest::newRow("Czech letters") << QStringLiteral("Králík_domácí") << "";
    QTest::newRow("quotes and SQL are just characters") << "x\";_DROP_TABLE_Material;_--" << "";
    // This row and the next hold the limit from both sides: 64 is the last accepted length, 65 the
    // first refused.
    QTest::newRow("64 characters") << QString(64, QLatin1Char('a')) << "";
    QTest::newRow("65 characters") << QString(65, QLatin1Char('a')) << QStringLiteral("Název druhu může mít nejvýše 64 znaků.");
    QTest::newRow("equals sign") << "a=b" << QStringLiteral("Název druhu nesmí obsahovat znak \"=\".");
    QTest::newRow("opening bracket") << "[a" << QStringLiteral("Název druhu nesmí obsahovat znak \"[\".");
    QTest::newRow("closing bracket") << "a]" << QStringLiteral("Název druhu nesmí obsahovat znak \"]\".");
    QTest::newRow("tab") << "a\tb" << QStringLiteral("Název druhu nesmí obsahovat řídicí znaky.");
    QTest::newRow("line break") << "a\nb" << QStringLiteral("Název druhu nesmí obsahovat řídicí znaky.");
    QTest::newRow("leading semicolon") << ";a" << QStringLiteral("Název druhu nesmí začínat znakem \";\".");
    QTest::newRow("inner semicolon") << "a;b" << "";
    QTest::newRow("outside the code page") << QStringLiteral("Kočka_猫") << QStringLiteral( "Název druhu obsahuje znak \"猫\", který nelze uložit do souboru nastavení.");
    // In Windows-1250, Ó and the no-break space are the bytes D3 A0, which are also valid UTF-8
    // for the single character U+04E0. A reader that tries UTF-8 first would load another name.
    QTest::newRow("Windows-1250 bytes that read as UTF-8: Ó and a no-break space") << QStringLiteral("am819Ó\u00a0M") << QStringLiteral("Tento název druhu by se ze souboru nastavení nenačetl stejně.");
    // The same clash with three bytes: ěšť is EC 9A 9D, which reads as U+C69D in UTF-8.
    QTest::newRow("Windows-1250 bytes that read as UTF-8: ěšť") << QStringLiteral("Kozy_ěšť") << QStringLiteral("Tento název druhu by se ze souboru nastavení nenačetl stejně.");
    // ě is the byte EC, which opens a three-byte UTF-8 sequence, but nothing follows it here. The
    // bytes are not valid UTF-8, so they cannot be mistaken for it.
    QTest::newRow("ending in a letter that begins a UTF-8 sequence") << QStringLiteral("Holubě") << "";
    // This character takes two QChars, and the message has to quote both halves together.
    QTest::newRow("outside the code page, beyond 16 bits") << QStringLiteral("a😀") << QStringLiteral( "Název druhu obsahuje znak \"😀\", který nelze uložit do souboru nastavení.");
    // clang-format on
}

void TestTextRules::kindNameRefusal()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    const std::optional<Failure> refusal = KindName::refusal(name);
    // QString's comparison treats null and empty as equal, so an accepted name matches the "" in
    // its row.
    QCOMPARE(refusal ? refusal->message() : QString(), expected);
}

void TestTextRules::errorBoxText_data()
{
    // clang-format off
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("expected");

    QTest::newRow("letter gets a full stop") << "no such table: HOLUB" << "no such table: HOLUB.";
    QTest::newRow("digit gets a full stop") << "error 5" << "error 5.";
    QTest::newRow("full stop stays single") << "Hotovo." << "Hotovo.";
    // The expected results follow character codes: "!" (21 hex) and ")" (29) come before "." (2E)
    // and get no full stop, while "/" (2F) comes after it and does.
    QTest::newRow("exclamation sorts before the full stop") << "Pozor!" << "Pozor!";
    QTest::newRow("closing bracket sorts before") << "(x)" << "(x)";
    QTest::newRow("slash sorts after") << "C:/data/" << "C:/data/.";
    QTest::newRow("Czech letter") << QStringLiteral("chyba č") << QStringLiteral("chyba č.");
    QTest::newRow("empty") << "" << "";
    // clang-format on
}

void TestTextRules::errorBoxText()
{
    QFETCH(QString, message);
    QFETCH(QString, expected);
    // The leading :: is needed because the slot of the same name hides the free function inside
    // the class.
    QCOMPARE(::errorBoxText(message), expected);
}

void TestTextRules::parseDateText_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("expected");

    QTest::newRow("short") << "5.3.2006" << QDate(2006, 3, 5);
    QTest::newRow("padded") << "05.03.2006" << QDate(2006, 3, 5);
    QTest::newRow("blanks around") << " 13.12.2006 " << QDate(2006, 12, 13);
    QTest::newRow("leap day") << "29.2.2008" << QDate(2008, 2, 29);
    // QDate() is an invalid date and stands for refused text.
    QTest::newRow("no leap day") << "29.2.2006" << QDate();
    QTest::newRow("31 February") << "31.2.2006" << QDate();
    QTest::newRow("slashes") << "13/12/2006" << QDate();
    QTest::newRow("no day") << "5.2006" << QDate();
    QTest::newRow("two-digit year") << "5.3.06" << QDate();
    QTest::newRow("month 13") << "1.13.2006" << QDate();
    QTest::newRow("text") << "dnes" << QDate();
    QTest::newRow("empty") << "" << QDate();
    // clang-format on
}

void TestTextRules::parseDateText()
{
    QFETCH(QString, text);
    QFETCH(QDate, expected);
    // A missing result becomes an invalid QDate, which equals the QDate() expected by the refusal
    // rows.
    QCOMPARE(::parseDateText(text).value_or(QDate()), expected);
}

void TestTextRules::everyAcceptedNameReadsBackAsWritten()
{
    // Every character of the Basic Multilingual Plane at the start, in the middle and at the end
    // of a name: a name that the rules accept is a settings key that reads back as written.
    int accepted = 0;
    // The counter is wider than 16 bits so that it can pass FFFF and end the loop; a char16_t
    // would wrap to 0.
    for (char32_t code = 1; code <= 0xFFFF; ++code) {
        const QChar c(char16_t(code & 0xFFFF));
        // Half of a surrogate pair is not a character by itself.
        if (c.isSurrogate())
            continue;
        // Position matters: a semicolon, for one, is refused at the start but accepted inside a
        // name.
        for (const QString& name : {QString(c) + "ab", "a" + QString(c) + "b", "ab" + QString(c)}) {
            if (KindName::refusal(name))
                continue;
            ++accepted;
            // The name is written as a key with no value, between two section headers, so the
            // reader must also stop at the next section.
            const auto bytes = IniText::encode({"[DruhyZ]", name + "=", "[Rocniky]"});
            QVERIFY2(bytes, qPrintable(QString::number(code, 16)));
            const QStringList keys = IniText::keys(IniText::decode(*bytes), "DruhyZ");
            // Comparing the whole list catches a key that is lost, altered or split as well as one
            // that is added.
            if (keys != QStringList{name})
                QFAIL(qPrintable(
                    QStringLiteral("U+%1 does not read back").arg(code, 4, 16, QChar('0'))));
        }
    }
    // Without this, a refusal that rejected every name would skip all the checks above and still
    // pass. It counts names, up to three per character.
    QVERIFY(accepted > 500);
}

// The guiless main creates a QCoreApplication, so no display is needed. The moc include after it
// is required because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestTextRules)
#include "tst_textrules.moc"
