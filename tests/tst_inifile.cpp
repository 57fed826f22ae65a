/*
 * Checks how data.ini is read and rewritten through IniFile and Settings, mostly by comparing raw
 * bytes on disk. Each test makes its own ProgramFolder, puts a file or an obstacle into it, calls
 * the class under test, and then compares the returned strings or what the folder holds. In the
 * table-driven tests a null QByteArray stands for "no file", which the test body recognises with
 * isNull() and then writes nothing. The failure tests expect a SettingsError with its exact Czech
 * text, or a logged warning for a deletion, and then look at the file again, because a failed
 * write must leave the old content whole.
 */
#include "FileMode.h"
#include "FileSizeLimit.h"
#include "ProgramFolder.h"
#include "core/AppError.h"
#include "core/IniFile.h"
#include "core/Settings.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QTest>
#include <sys/stat.h>

// The rules of data.ini that the application relies on: order, names compared without regard to
// the case of a to z, the Windows-1250 code page, and writes that replace the file whole.
class TestIniFile : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs these slots in the order of declaration. A slot ending in _data is not a test
    // of its own: it supplies the rows for the slot it is named after, which then runs once for
    // each row.
    void readValue_data();
    void readValue();
    void readKeys_data();
    void readKeys();
    void writeValue_data();
    void writeValue();
    void deleteKey_data();
    void deleteKey();
    void deleteThatCannotBeWrittenKeepsTheKeyAndLeavesATrace();
    void firstRunLeavesTheDocumentedFile();
    void anotherObjectSeesAWriteAtOnce();
    void kindWithDiacriticsIsStoredInWindows1250();
    void fileWrittenByAWindowsProgramReadsRight();
    void writeThatCannotBeMadeRaisesAndKeepsTheFile_data();
    void writeThatCannotBeMadeRaisesAndKeepsTheFile();
    void keyTheCodePageCannotHoldIsNotWritten();
    void fullDiskKeepsTheOldFile();
    void rewriteKeepsTheFilesMode();
    void ledgersOwnTablesAreNeverKinds_data();
    void ledgersOwnTablesAreNeverKinds();
    void plantedLinkAtTheTemporaryNameIsNotFollowed();
    void unreadableFileIsAnError();
    void utf8FileReadsRightAndIsWrittenBackInWindows1250_data();
    void utf8FileReadsRightAndIsWrittenBackInWindows1250();
    void leftoversOfKilledWritesAreRemoved();
    void startWithNothingToTidyWaitsForNoLock();
    void emptyLockLeftByAKillIsBroken();
};

void TestIniFile::readValue_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    // This row and the next differ on purpose: QByteArray() is null and makes no file, while
    // QByteArray("") is not null and makes a file of zero bytes. Both must give the default "0".
    QTest::newRow("no file") << QByteArray() << "View" << "ex" << "0";
    QTest::newRow("empty file") << QByteArray("") << "View" << "ex" << "0";
    QTest::newRow("no View section") << QByteArray("[DruhyZ]\r\nHolub=\r\n") << "View" << "ex" << "0";
    QTest::newRow("marker set") << QByteArray("[View]\r\nex=1\r\n") << "View" << "ex" << "1";
    // The key is found here, so its empty text is the answer. Falling back to "0" would confuse a
    // key without a value with a key that is missing.
    QTest::newRow("empty value is not the default") << QByteArray("[View]\r\nex=\r\n") << "View" << "ex" << "";
    QTest::newRow("names ignore the case of a to z") << QByteArray("[VIEW]\nEx=2\n") << "View" << "ex" << "2";
    QTest::newRow("blanks around name and value") << QByteArray("[ View ]\n  ex =  1  \n") << "View" << "ex" << "1";
    // The section asked for exists but is empty. A reader that looked for the key without minding
    // section borders would answer "1" here.
    QTest::newRow("key of another section") << QByteArray("[Other]\nex=1\n[View]\n") << "View" << "ex" << "0";
    QTest::newRow("comment line") << QByteArray("[View]\n;ex=1\n") << "View" << "ex" << "0";
    // Only the first equals sign divides name from value, so "ex=a=b" gives the key ex and the
    // value a=b.
    QTest::newRow("value holds an equals sign") << QByteArray("[View]\nex=a=b\n") << "View" << "ex" << "a=b";
    // clang-format on
}

void TestIniFile::readValue()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    ProgramFolder folder;
    if (!file.isNull())
        folder.writeIni(file);
    // The default "0" passed here is what the rows expect wherever the file, the section or the
    // key is missing.
    QCOMPARE(IniFile(folder.iniPath()).readValue(section, key, QStringLiteral("0")), expected);
}

void TestIniFile::readKeys_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("no file") << QByteArray() << "DruhyZ" << QStringList();
    // A sorted result would be Andulka, Holub, Kralik. The order in the file carries meaning, so
    // the keys must come back as they stand.
    QTest::newRow("file order, not sorted") << QByteArray("[DruhyZ]\r\nKralik=\r\nHolub=\r\nAndulka=\r\n") << "DruhyZ" << QStringList{"Kralik", "Holub", "Andulka"};
    QTest::newRow("ends at the next section") << QByteArray("[Rocniky]\n2006=\n2005=\n[View]\nex=1\n") << "Rocniky" << QStringList{"2006", "2005"};
    QTest::newRow("section named in another case") << QByteArray("[druhyz]\nHolub=\n") << "DruhyZ" << QStringList{"Holub"};
    QTest::newRow("blank lines and comments skipped") << QByteArray("[DruhyZ]\n\nHolub=\n; note\n\nKoza=\n") << "DruhyZ" << QStringList{"Holub", "Koza"};
    QTest::newRow("missing section") << QByteArray("[View]\nex=1\n") << "DruhyZ" << QStringList();
    // clang-format on
}

void TestIniFile::readKeys()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, section);
    QFETCH(QStringList, expected);
    ProgramFolder folder;
    if (!file.isNull())
        folder.writeIni(file);
    QCOMPARE(IniFile(folder.iniPath()).readKeys(section), expected);
}

void TestIniFile::writeValue_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("expected");

    // A key with an empty value is still written with its equals sign, because the lists of kinds
    // and years live in the key names alone.
    QTest::newRow("creates a missing file") << QByteArray() << "DruhyZ" << "Holub" << "" << QByteArray("[DruhyZ]\r\nHolub=\r\n");
    QTest::newRow("new section goes to the end") << QByteArray("[DruhyZ]\r\nHolub=\r\n") << "View" << "ex" << "1" << QByteArray("[DruhyZ]\r\nHolub=\r\n[View]\r\nex=1\r\n");
    // Koza= goes directly below Holub=, and the blank line that parts the two sections stays below
    // it. Adding the key just before [View] would put it after the blank line.
    QTest::newRow("new key goes after the last key of its section") << QByteArray("[DruhyZ]\r\nHolub=\r\n\r\n[View]\r\nex=1\r\n") << "DruhyZ" << "Koza" << "" << QByteArray("[DruhyZ]\r\nHolub=\r\nKoza=\r\n\r\n[View]\r\nex=1\r\n");
    // The lookup ignores case but the file's own spelling wins: asked for view and EX, the write
    // turns "ex=0" into "ex=1" and renames neither the section nor the key.
    QTest::newRow("existing key keeps its line") << QByteArray("[View]\r\nex=0\r\nother=x\r\n") << "view" << "EX" << "1" << QByteArray("[View]\r\nex=1\r\nother=x\r\n");
    // Writing a year that is already listed must not move it to the end, so the bytes stay exactly
    // the same.
    QTest::newRow("year listed already stays in its place") << QByteArray("[Rocniky]\r\n2006=\r\n2005=\r\n") << "Rocniky" << "2006" << "" << QByteArray("[Rocniky]\r\n2006=\r\n2005=\r\n");
    QTest::newRow("new year comes last, unsorted") << QByteArray("[Rocniky]\r\n2006=\r\n") << "Rocniky" << "2005" << "" << QByteArray("[Rocniky]\r\n2006=\r\n2005=\r\n");
    // What is kept is the content, not the line ends: the whole file is written again, so even the
    // untouched line "x=1" ends in CR LF afterwards.
    QTest::newRow("lines of unix files are kept") << QByteArray("[A]\nx=1\n") << "A" << "y" << "2" << QByteArray("[A]\r\nx=1\r\ny=2\r\n");
    // clang-format on
}

void TestIniFile::writeValue()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QByteArray, expected);
    ProgramFolder folder;
    if (!file.isNull())
        folder.writeIni(file);
    // The IniFile is a temporary that is gone before the comparison, so the write has to have
    // reached the disk by then.
    IniFile(folder.iniPath()).writeValue(section, key, value);
    QCOMPARE(folder.iniBytes(), expected);
}

void TestIniFile::deleteKey_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("expected");

    // The key is asked for as "b" and the line "B=" goes, so deletion compares names without
    // regard to case just as reading does.
    QTest::newRow("second of three") << QByteArray("[DruhyZ]\r\nA=\r\nB=\r\nC=\r\n") << "b" << QByteArray("[DruhyZ]\r\nA=\r\nC=\r\n");
    QTest::newRow("missing key changes nothing") << QByteArray("[DruhyZ]\r\nA=\r\n") << "Z" << QByteArray("[DruhyZ]\r\nA=\r\n");
    // The same key in [Other] survives, and the header [DruhyZ] stays even though its last key is
    // gone.
    QTest::newRow("only its own section") << QByteArray("[Other]\r\nA=\r\n[DruhyZ]\r\nA=\r\n") << "A" << QByteArray("[Other]\r\nA=\r\n[DruhyZ]\r\n");
    QTest::newRow("no file stays no file") << QByteArray() << "A" << QByteArray();
    // clang-format on
}

void TestIniFile::deleteKey()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, key);
    QFETCH(QByteArray, expected);
    ProgramFolder folder;
    if (!file.isNull())
        folder.writeIni(file);
    IniFile(folder.iniPath()).deleteKey(QStringLiteral("DruhyZ"), key);
    QCOMPARE(folder.iniBytes(), expected);
    // QByteArray compares null and empty as equal, so the byte comparison above cannot tell a
    // missing file from an empty one. This line makes sure that deleting from no file does not
    // create one.
    QCOMPARE(QFileInfo::exists(folder.iniPath()), !file.isNull());
}

// Unlike writeValue(), which throws, deleteKey() reports a failed write only as a warning in the
// log. The caller gets no exception, and the key is still in the file.
void TestIniFile::deleteThatCannotBeWrittenKeepsTheKeyAndLeavesATrace()
{
    ProgramFolder folder;
    const QByteArray before("[DruhyZ]\r\nKoza=\r\n");
    folder.writeIni(before);
    // A folder under the name of the temporary file blocks the write for every user, root
    // included, which taking away file rights would not do.
    QVERIFY(QDir().mkpath(folder.iniPath() + ".tmp"));
    // Besides silencing the warning, ignoreMessage() makes the test fail if the message never
    // comes, so the trace itself is being checked.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("The key \"Koza\" stays in the file: .*"));
    IniFile(folder.iniPath()).deleteKey(QStringLiteral("DruhyZ"), QStringLiteral("Koza"));
    QCOMPARE(folder.iniBytes(), before);
}

// Builds the file from nothing by single writes. Sections appear in the order in which they are
// first written to, and Kralik joins the section that Holub has already opened.
void TestIniFile::firstRunLeavesTheDocumentedFile()
{
    ProgramFolder folder;
    IniFile ini(folder.iniPath());
    ini.writeValue("DruhyZ", "Holub", "");
    ini.writeValue("DruhyZ", "Kralik", "");
    ini.writeValue("View", "ex", "1");
    ini.writeValue("Rocniky", "2006", "");
    QCOMPARE(
        folder.iniBytes(),
        QByteArray("[DruhyZ]\r\nHolub=\r\nKralik=\r\n[View]\r\nex=1\r\n[Rocniky]\r\n2006=\r\n"));
}

// The reader is made before the file exists and is asked twice. An object that kept the content
// from its construction, or from its first reading, would fail one of the two comparisons.
void TestIniFile::anotherObjectSeesAWriteAtOnce()
{
    ProgramFolder folder;
    IniFile writer(folder.iniPath());
    const IniFile reader(folder.iniPath());
    writer.writeValue("DruhyZ", "Holub", "");
    QCOMPARE(reader.readKeys("DruhyZ"), QStringList{"Holub"});
    writer.deleteKey("DruhyZ", "Holub");
    QCOMPARE(reader.readKeys("DruhyZ"), QStringList());
}

void TestIniFile::kindWithDiacriticsIsStoredInWindows1250()
{
    ProgramFolder folder;
    IniFile(folder.iniPath()).writeValue("DruhyZ", QStringLiteral("Králík_č"), "");
    // In Windows-1250 each accented letter is a single byte: á is E1, í is ED and č is E8. UTF-8
    // would need two bytes for each of them.
    QCOMPARE(folder.iniBytes(), QByteArray("[DruhyZ]\r\nKr\xe1l\xedk_\xe8=\r\n"));
    QCOMPARE(IniFile(folder.iniPath()).readKeys("DruhyZ"), QStringList{QStringLiteral("Králík_č")});
}

void TestIniFile::fileWrittenByAWindowsProgramReadsRight()
{
    ProgramFolder folder;
    // The bytes 8A, 9A and F8 are Š, š and ř in Windows-1250. The literal is split after \x9a
    // because the following "e" is a hexadecimal digit and would otherwise be taken into the
    // escape.
    folder.writeIni("[DRUHYZ]\r\n\x8akoda=\r\nO\x9a"
                    "et\xf8ovatel=\r\n");
    QCOMPARE(IniFile(folder.iniPath()).readKeys("DruhyZ"),
             (QStringList{QStringLiteral("Škoda"), QStringLiteral("Ošetřovatel")}));
}

void TestIniFile::writeThatCannotBeMadeRaisesAndKeepsTheFile_data()
{
    // clang-format off
    QTest::addColumn<QString>("relativePath");
    QTest::addColumn<bool>("folderInTheWay");

    QTest::newRow("a folder where the temporary file goes") << "data.ini" << true;
    // The parent folder is not created on the way: a path into a folder that does not exist is an
    // error of writing.
    QTest::newRow("missing parent folder") << "missing/data.ini" << false;
    // clang-format on
}

void TestIniFile::writeThatCannotBeMadeRaisesAndKeepsTheFile()
{
    QFETCH(QString, relativePath);
    QFETCH(bool, folderInTheWay);
    ProgramFolder folder;
    const QString path = folder.file(relativePath);
    const QByteArray before("[DruhyZ]\r\nKoza=\r\n");
    // Only the first row has an old file to protect. In the second row there is nothing to write
    // beforehand, since the folder "missing" is absent.
    if (folderInTheWay) {
        folder.writeIni(before);
        QVERIFY(QDir().mkpath(path + ".tmp"));
    }
    IniFile ini(path);
    try {
        ini.writeValue("DruhyZ", "Holub", "");
        QFAIL("the write should have failed");
    } catch (const SettingsError& failure) {
        // The message names the absolute path with the platform's separators, so the expected text
        // is built from the path in the same way.
        QCOMPARE(failure.message(),
                 QStringLiteral("Do souboru %1 nelze zapisovat")
                     .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())));
    }
    // In the second row this looks at data.ini directly in the program folder, which must not have
    // appeared as a substitute for the path that could not be written.
    QCOMPARE(folder.iniBytes(), folderInTheWay ? before : QByteArray());
}

// Windows-1250 has no byte for this character. The write must be refused as a whole, because a
// replacement character would store a different name from the one given.
void TestIniFile::keyTheCodePageCannotHoldIsNotWritten()
{
    ProgramFolder folder;
    folder.writeIni("[DruhyZ]\r\nHolub=\r\n");
    QVERIFY_THROWS_EXCEPTION(
        SettingsError, IniFile(folder.iniPath()).writeValue("DruhyZ", QStringLiteral("猫"), ""));
    QCOMPARE(folder.iniBytes(), QByteArray("[DruhyZ]\r\nHolub=\r\n"));
}

void TestIniFile::fullDiskKeepsTheOldFile()
{
    ProgramFolder folder;
    Settings settings(folder.iniPath());
    // The ten years give the file enough length for half of it to be a limit that a new copy is
    // sure to exceed.
    for (int year = 2000; year < 2010; ++year)
        settings.addYear(QString::number(year));
    const QByteArray before = folder.iniBytes();
    // The limit lasts only as long as the object inside this block. It has to be lifted when the
    // block is left, since the addYear() after the comparisons is expected to succeed.
    try {
        // Room for half of the file: the write stops part-way.
        const FileSizeLimit disk(rlim_t(before.size() / 2));
        settings.addYear("2010");
        QFAIL("the write should have failed");
    } catch (const SettingsError& failure) {
        QCOMPARE(failure.message(), QStringLiteral("Do souboru %1 nelze zapisovat")
                                        .arg(QDir::toNativeSeparators(
                                            QFileInfo(folder.iniPath()).absoluteFilePath())));
    }
    QCOMPARE(folder.iniBytes(), before);
    // The half-written temporary file must be cleared away by the failed write itself, without
    // waiting for removeLeftovers().
    QVERIFY(!QFile::exists(folder.iniPath() + ".tmp"));
    settings.addYear("2010");
    // Ten years from the loop and the one added now make 11. The failed attempt must neither have
    // stored 2010 nor left the Settings object unusable.
    QCOMPARE(settings.years().size(), 11);
}

void TestIniFile::ledgersOwnTablesAreNeverKinds_data()
{
    QTest::addColumn<QString>("key");
    QTest::newRow("the material") << "Material";
    QTest::newRow("the address book in capitals") << "ADRESAR";
    QTest::newRow("SQLite's own") << "sqlite_sequence";
    QTest::newRow("SQLite's own in capitals") << "SQLITE_master";
}

// A hand-edited file that names one of the ledger's own tables as a kind: removing that "kind"
// would move the expenses or the contacts away.
void TestIniFile::ledgersOwnTablesAreNeverKinds()
{
    QFETCH(QString, key);
    ProgramFolder folder;
    // The reserved name stands between two real kinds, so the test also shows that skipping it
    // loses neither neighbour and keeps their order.
    folder.writeIni(("[DruhyZ]\r\nKoza=\r\n" + key + "=\r\nOvce=\r\n").toUtf8());
    QCOMPARE(Settings(folder.iniPath()).kinds(), (QStringList{"Koza", "Ovce"}));
    // Names that only resemble them are kinds.
    const QStringList resembling{QStringLiteral("Materiál"), "Adresare", "sqlite"};
    // The names come close on purpose: Materiál differs by one accent, Adresare by an added
    // letter, and sqlite lacks the underscore of the reserved prefix. A check by plain prefix or
    // with accents stripped would drop them.
    folder.writeIni(("[DruhyZ]\r\n" + resembling.join("=\r\n") + "=\r\n").toUtf8());
    QCOMPARE(Settings(folder.iniPath()).kinds(), resembling);
}

// A breeder who keeps the settings private (0600) keeps them so after the program writes them.
void TestIniFile::rewriteKeepsTheFilesMode()
{
    ProgramFolder folder;
    Settings settings(folder.iniPath());
    settings.addYear("2006");
    // The first addYear() is needed so that there is a file to change. The second one replaces
    // that file with a new one, which would get default rights if the old mode were not carried
    // over.
    QVERIFY(::chmod(QFile::encodeName(folder.iniPath()).constData(), 0600) == 0);
    settings.addYear("2007");
    QCOMPARE(fileMode(folder.iniPath()), mode_t(0600));
    QCOMPARE(settings.years(), (QStringList{"2006", "2007"}));
}

// A symbolic link waits under the temporary name and points at another file. Opening that name for
// writing and following the link would put the settings into "jiny" and destroy its content.
void TestIniFile::plantedLinkAtTheTemporaryNameIsNotFollowed()
{
    ProgramFolder folder;
    folder.writeFile("jiny", "kept");
    QFile other(folder.file("jiny"));
    QVERIFY(QFile::link(folder.file("jiny"), folder.iniPath() + ".tmp"));
    Settings(folder.iniPath()).addYear("2006");
    // The link must not block the write either: the year has to be readable from data.ini itself.
    QCOMPARE(Settings(folder.iniPath()).years(), QStringList{"2006"});
    QVERIFY(other.open(QIODevice::ReadOnly));
    QCOMPARE(other.readAll(), QByteArray("kept"));
}

void TestIniFile::unreadableFileIsAnError()
{
    // Root reads every file whatever its rights: a folder in its place cannot be read either.
    ProgramFolder folder;
    QVERIFY(QDir().mkpath(folder.iniPath()));
    Settings settings(folder.iniPath());
    const QString message =
        QStringLiteral("Soubor nastavení %1 nelze přečíst.")
            .arg(QDir::toNativeSeparators(QFileInfo(folder.iniPath()).absoluteFilePath()));
    // The two writing steps must fail with the message about reading, not the one about writing:
    // they need the old content before they can rewrite it, and treating an unreadable file as
    // empty would lose every other setting.
    for (const auto& step : std::initializer_list<std::function<void()>>{
             [&] { settings.firstRunDone(); }, [&] { settings.kinds(); },
             [&] { settings.addYear("2006"); }, [&] { settings.markFirstRunDone(); }}) {
        try {
            step();
            QFAIL("the step should have failed");
        } catch (const SettingsError& failure) {
            QCOMPARE(failure.message(), message);
        }
    }
    // A removal reports nothing, and writes nothing either.
    settings.removeKind("Koza");
    QVERIFY(QFileInfo(folder.iniPath()).isDir());
}

void TestIniFile::utf8FileReadsRightAndIsWrittenBackInWindows1250_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("file");
    // Here á is C3 A1 and í is C3 AD, which Windows-1250 would show as two characters each. The
    // second row has no byte order mark, so there the encoding has to be recognised from the bytes
    // alone.
    QTest::newRow("with a byte order mark") << QByteArray("\xEF\xBB\xBF[DruhyZ]\r\nKr\xC3\xA1l\xC3\xADk=\r\n");
    QTest::newRow("without a byte order mark") << QByteArray("[DruhyZ]\nKr\xC3\xA1l\xC3\xADk=\n");
    // clang-format on
}

void TestIniFile::utf8FileReadsRightAndIsWrittenBackInWindows1250()
{
    QFETCH(QByteArray, file);
    ProgramFolder folder;
    folder.writeIni(file);
    Settings settings(folder.iniPath());
    QCOMPARE(settings.kinds(), QStringList{QStringLiteral("Králík")});
    settings.addKind("Holub");
    // One added kind converts the whole file: the mark is gone, á and í shrink to the single bytes
    // E1 and ED, and bare line feeds become CR LF.
    QCOMPARE(folder.iniBytes(), QByteArray("[DruhyZ]\r\nKr\xE1l\xEDk=\r\nHolub=\r\n"));
}

void TestIniFile::leftoversOfKilledWritesAreRemoved()
{
    ProgramFolder folder;
    const QStringList leftovers{"data.ini.tmp", "data.ini.Ab3xQz", "data.ini.00k9ZZ"};
    // A leftover ends in .tmp or in six ASCII letters and digits. The kept names miss that by
    // having five or seven characters, an accented letter or a hyphen. Note data.ini.backup: its
    // ending does have six letters, so length and character set alone must not decide.
    const QStringList kept{"data.ini",        "data.ini.backup",  "data.ini.bak",
                           "data.ini.AB3XQ",  "data.ini.AB3XQZ7", QStringLiteral("data.ini.ÁB3xQz"),
                           "data.ini.Ab-xQz", "data.mdb"};
    for (const QString& name : leftovers + kept) {
        QFile file(folder.file(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    Settings(folder.iniPath()).removeLeftovers();
    QStringList left = QDir(folder.path()).entryList(QDir::Files);
    // Tidying may leave its own lock file behind, which is no concern of this test. Both lists are
    // then sorted the same way, as the order from entryList() need not match QString's.
    left.removeAll("data.ini.lock");
    left.sort();
    QStringList expected = kept;
    expected.sort();
    QCOMPARE(left, expected);
}

void TestIniFile::startWithNothingToTidyWaitsForNoLock()
{
    // Another instance holding the settings while it writes them does not hold up this start.
    ProgramFolder folder;
    folder.writeIni("[Rocniky]\r\n2006=\r\n");
    QLockFile otherInstance(folder.iniPath() + ".lock");
    // The zero timeout means take the lock now or fail. It is held until the test ends, thus
    // during the whole call being timed.
    QVERIFY(otherInstance.tryLock(0));
    QElapsedTimer clock;
    clock.start();
    Settings(folder.iniPath()).removeLeftovers();
    // The bound is wide so that a slow machine passes, yet a start that waits five seconds or
    // longer for the lock fails.
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
}

void TestIniFile::emptyLockLeftByAKillIsBroken()
{
    // A program killed while it made the lock leaves it empty, naming no process.
    ProgramFolder folder;
    QFile lock(folder.iniPath() + ".lock");
    QVERIFY(lock.open(QIODevice::WriteOnly));
    lock.close();
    Settings settings(folder.iniPath());
    // The write has to get past the empty lock file by itself, although no owner can be looked up
    // in it. If it did not, the year would not be stored.
    settings.addYear("2006");
    QCOMPARE(settings.years(), QStringList{"2006"});
}

// A main function without a GUI is enough, so the tests run without a display. The .moc file is
// included below because a class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestIniFile)
#include "tst_inifile.moc"
