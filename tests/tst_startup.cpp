/*
 * Checks how a start chooses and prepares its data folder, what the command line answers, and how
 * programs started on one ledger share it. The first tests call DataFolder and CommandLine
 * directly; the later ones run the built program, or a copy with a ledger beside it, as a child
 * process and judge it by its exit code, its output and the files it leaves. ProgramFolder gives
 * each test its own home and has to exist before the child's environment is taken. Starts adds a
 * runtime folder, where the tests look for the socket on which a running program listens for later
 * starts.
 */
#include "ProgramFolder.h"
#include "app/CommandLine.h"
#include "app/DataFolder.h"
#include "app/SingleInstance.h"
#include "core/AppError.h"
#include "core/Settings.h"
#include "ledger/KindStore.h"
#include "ledger/LedgerFile.h"
#include "ledger/RecordQueries.h"
#include "safety/Backups.h"
#include "sqlite/Database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>
#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#ifndef STADOVAR_EXECUTABLE
#error "STADOVAR_EXECUTABLE names the program"
#endif
#ifndef WINDOW_DRIVER
#error "WINDOW_DRIVER names the library that drives the program's windows"
#endif

using Source = DataFolder::Source;

// Where a start finds its ledger, and the command line it reads before any window.
class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void folderIsChosenInItsOrder_data();
    void folderIsChosenInItsOrder();
    void userDataFolderFollowsXdg();
    void missingFolderIsMade();
    void badFolderIsNamedAndNothingIsWritten_data();
    void badFolderIsNamedAndNothingIsWritten();
    void emptyDatabaseIsToldAndNotOpened();
    void commandLine_data();
    void commandLine();
    void programAnswersWithoutAWindow_data();
    void programAnswersWithoutAWindow();
    void jetImportFromTheCommandLine();
    void fileSizeLimitIsAFailureNotAKill();
    void yearIsExportedOverAJournalLeftByAKill();
    void yearExportedOverALinkToTheLedgerReplacesTheLink();
    void yearIsExportedFromTheCommandLine_data();
    void yearIsExportedFromTheCommandLine();
    void copiedProgramLinksWhatItNeeds();
    void copiedProgramPrintsAndDrawsTheChart();
    void secondStartOnTheSameFolderRaisesTheFirst();
    void busyWindowKeepsItsLedger();
    void bindMountOfTheFolderGivesNoSecondWindow();
    void startDuringACloseOpensItsWindowAfterIt();
    void logoutEndsAFirstRunWhoseKindsDialogCannotClose();
    void logoutClosesWithTheSessionBackup_data();
    void logoutClosesWithTheSessionBackup();
};

void TestStartup::folderIsChosenInItsOrder_data()
{
    // clang-format off
    QTest::addColumn<bool>("given");
    QTest::addColumn<QString>("besideTheProgram");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<Source>("source");
    // The given folder wins even though a ledger lies beside the program; this row fails if the
    // two checks change places.
    QTest::newRow("--data wins over a ledger beside the program") << true << "data.ini" << "given" << Source::CommandLine;
    QTest::newRow("settings beside the program: a portable copy") << false << "data.ini" << "program" << Source::BesideTheProgram;
    QTest::newRow("database beside the program") << false << "data.mdb" << "program" << Source::BesideTheProgram;
    QTest::newRow("nothing beside the program: the user's data") << false << "" << "user" << Source::UserData;
    // Only the settings or the database make a folder a portable copy; some other data file there
    // leaves the choice with the user's folder.
    QTest::newRow("another file beside the program") << false << "data.txt" << "user" << Source::UserData;
    // clang-format on
}

void TestStartup::folderIsChosenInItsOrder()
{
    QFETCH(bool, given);
    QFETCH(QString, besideTheProgram);
    QFETCH(QString, chosen);
    QFETCH(Source, source);
    ProgramFolder home;
    // Only the program's folder is made. The given and the user's folder do not exist here, so the
    // choice cannot depend on their being there.
    QVERIFY(QDir().mkpath(home.file("program")));
    if (!besideTheProgram.isEmpty()) {
        QFile file(home.file("program/" + besideTheProgram));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const DataFolder folder =
        DataFolder::choose(given ? std::optional<QString>(home.file("given")) : std::nullopt,
                           home.file("program"), home.file("user"));
    // The path is expected with a slash at its end, although the folders were passed without one.
    QCOMPARE(folder.path, home.file(chosen + "/"));
    QCOMPARE(folder.source, source);
}

void TestStartup::userDataFolderFollowsXdg()
{
    ProgramFolder home;
    // With no folder named by the environment, the XDG rule is .local/share under the home, and
    // here the home is the test's own.
    QCOMPARE(DataFolder::userDataFolder(), home.file(".local/share/Stadovar"));
}

void TestStartup::missingFolderIsMade()
{
    ProgramFolder home;
    const DataFolder folder =
        DataFolder::choose(std::nullopt, home.file("program"), DataFolder::userDataFolder());
    folder.prepare();
    QVERIFY(QFileInfo(home.file(".local/share/Stadovar")).isDir());
    // The trial write leaves nothing behind.
    QVERIFY(QDir(home.file(".local/share/Stadovar")).isEmpty());
}

void TestStartup::badFolderIsNamedAndNothingIsWritten_data()
{
    // clang-format off
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("message");
    // %1 is filled in by the test, because the path of its home is not known while the rows are
    // built.
    QTest::newRow("a file in the place of the folder") << "soubor" << QStringLiteral("Složku dat %1 nelze vytvořit.");
    QTest::newRow("a file in the place of a parent") << "soubor/data" << QStringLiteral("Složku dat %1 nelze vytvořit.");
    // /proc takes no new folders, not even from root, so the row holds whoever runs the tests.
    QTest::newRow("a folder of the system that cannot be written") << "/proc/stadovar" << QStringLiteral("Složku dat %1 nelze vytvořit.");
    // Here the folder exists, so making it is no obstacle; it is the trial write that fails, and
    // the message is a different one.
    QTest::newRow("an existing folder that cannot be written") << "/proc" << QStringLiteral("Do složky dat %1 nelze zapisovat.");
    // clang-format on
}

void TestStartup::badFolderIsNamedAndNothingIsWritten()
{
    QFETCH(QString, given);
    QFETCH(QString, message);
    ProgramFolder home;
    {
        QFile file(home.file("soubor"));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // The /proc paths are used as they are, while "soubor" and "soubor/data" are placed in the
    // home.
    const QString path = QDir::isAbsolutePath(given) ? given : home.file(given);
    const DataFolder folder = DataFolder::choose(path, home.file("program"), home.file("user"));
    try {
        folder.prepare();
        // Reached only if prepare() returned without throwing.
        QFAIL("the folder was taken");
    } catch (const AppError& failure) {
        // The message names the cleaned path, without the slash that a chosen folder carries at
        // its end.
        QCOMPARE(failure.message(), message.arg(QDir::toNativeSeparators(QDir::cleanPath(path))));
    }
    // The file standing in the way is still the only entry, so a failed attempt leaves no
    // half-made folders behind.
    QCOMPARE(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{"soubor"});
}

void TestStartup::commandLine_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<CommandLine::Action>("action");
    QTest::addColumn<QString>("dataFolder");
    QTest::addColumn<QString>("textStart");
    QTest::newRow("nothing") << QStringList{} << CommandLine::Action::Run << "" << "";
    QTest::newRow("data folder") << QStringList{"--data", "/srv/chov"} << CommandLine::Action::Run << "/srv/chov" << "";
    QTest::newRow("data folder with =") << QStringList{"--data=/srv/chov"} << CommandLine::Action::Run << "/srv/chov" << "";
    QTest::newRow("help") << QStringList{"--help"} << CommandLine::Action::Help << "" << "Použití: stadovar [volby]";
    // The folder is still read when only the version is asked for, because the version text names
    // the data folder.
    QTest::newRow("version") << QStringList{"--version", "--data", "/srv/chov"} << CommandLine::Action::Version << "/srv/chov" << "Stadovar 2006 1.1";
    QTest::newRow("unknown option") << QStringList{"--bogus"} << CommandLine::Action::Fail << "" << "stadovar: Neznámá volba 'bogus'.\nPoužití: stadovar";
    QTest::newRow("data without a folder") << QStringList{"--data"} << CommandLine::Action::Fail << "" << "stadovar: Za volbou '--data' chybí její hodnota.";
    QTest::newRow("an argument") << QStringList{"data.mdb"} << CommandLine::Action::Fail << "" << QStringLiteral("stadovar: Nečekaný argument 'data.mdb'.");
    QTest::newRow("an import and an export at once") << QStringList{"--import-jet", "a.mdb", "--export-year", "2006", "rok.pdf"} << CommandLine::Action::Fail << "" << "stadovar: Volby --import-jet, --import-table a --export-year nelze spojit";
    // The side is given as a small "p" and is accepted; the row after it shows that another letter
    // is refused.
    QTest::newRow("a table") << QStringList{"--import-table", "zaznamy.xlsx", "--kind", "Husy", "--side", "p"} << CommandLine::Action::ImportTable << "" << "";
    QTest::newRow("a side that is none") << QStringList{"--import-table", "zaznamy.xlsx", "--side", "X"} << CommandLine::Action::Fail << "" << "stadovar: --side je N (nákup) nebo P (prodej), ne 'X'.";
    // clang-format on
}

void TestStartup::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(CommandLine::Action, action);
    QFETCH(QString, dataFolder);
    QFETCH(QString, textStart);
    // The list starts with the program's name, as the arguments of a real process do.
    const CommandLine line = CommandLine::parse(QStringList{"stadovar"} + arguments, "/opt/x");
    QCOMPARE(line.action, action);
    // An option that was not given and an empty one look the same here, so the rows can use "" for
    // "no folder".
    QCOMPARE(line.dataFolder.value_or(QString()), dataFolder);
    // An empty textStart does not mean "not checked": it demands that the parser produced no text
    // at all.
    QVERIFY2(textStart.isEmpty() ? line.text.isEmpty() : line.text.startsWith(textStart),
             qPrintable(line.text));
}

void TestStartup::programAnswersWithoutAWindow_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::addColumn<QString>("languages");
    QTest::newRow("help") << QStringList{"--help"} << 0 << QStringLiteral("Použití: stadovar [volby]") << "" << "";
    // %1 becomes the path of the test's home when the test runs. The folder is only named: the
    // test checks later that it was not made.
    QTest::newRow("version names the data folder") << QStringList{"--version"} << 0 << "Stadovar 2006 1.1.0\nData: %1/.local/share/Stadovar/\n" << "" << "";
    // A command line that cannot be understood ends with 2. Work that was understood but failed
    // ends with 1, as the import and export tests show.
    QTest::newRow("unknown option") << QStringList{"--bogus"} << 2 << "" << QStringLiteral("stadovar: Neznámá volba 'bogus'.\nPoužití: stadovar [--data SLOŽKA] [--import-jet SOUBOR.mdb [--force]] [--import-table SOUBOR [--kind DRUH] [--side N|P]] [--export-year ROK SOUBOR.pdf|SOUBOR.xlsx] [--help] [--version]\n") << "";
    QTest::newRow("help of an English desktop") << QStringList{"--help"} << 0 << "Usage: stadovar [options]\nStadovar 2006: a ledger of an animal breeder's purchases, sales and expenses.\n\nOptions:\n" << "" << "en_GB:en";
    QTest::newRow("Slovak: a value missing") << QStringList{"--data"} << 2 << "" << QStringLiteral("stadovar: Za voľbou '--data' chýba jej hodnota.\nPoužitie: stadovar [--data PRIEČINOK] [--import-jet SÚBOR.mdb [--force]] [--import-table SÚBOR [--kind DRUH] [--side N|P]] [--export-year ROK SÚBOR.pdf|SÚBOR.xlsx] [--help] [--version]\n") << "sk";
    // There is no German translation, so the answer falls back to Czech and not to English.
    QTest::newRow("German desktop: Czech") << QStringList{"--bogus"} << 2 << "" << QStringLiteral("stadovar: Neznámá volba 'bogus'.\nPoužití: stadovar [--data SLOŽKA] [--import-jet SOUBOR.mdb [--force]] [--import-table SOUBOR [--kind DRUH] [--side N|P]] [--export-year ROK SOUBOR.pdf|SOUBOR.xlsx] [--help] [--version]\n") << "de";
    // clang-format on
}

void TestStartup::programAnswersWithoutAWindow()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(QString, languages);
    ProgramFolder home;
    QProcess program;
    // Taken after home was constructed, so the child inherits the test's home and not that of the
    // person running the tests.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The desktop's languages, in the order of its settings.
    if (!languages.isEmpty())
        environment.insert("LANGUAGE", languages);
    // No display at all: the answers need none.
    environment.remove("QT_QPA_PLATFORM");
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    program.setProcessEnvironment(environment);
    program.start(STADOVAR_EXECUTABLE, arguments);
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), exitCode);
    const QString printed = QString::fromLocal8Bit(program.readAllStandardOutput());
    const QString expected = out.replace("%1", QDir(home.path()).absolutePath());
    // The standard output is compared by its beginning only, since the help goes on with the list
    // of options. The error output below is compared whole.
    QVERIFY2(expected.isEmpty() ? printed.isEmpty() : printed.startsWith(expected),
             qPrintable(printed));
    QCOMPARE(QString::fromLocal8Bit(program.readAllStandardError()), err);
    // Nothing was written to the user's folders.
    QCOMPARE(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

void TestStartup::jetImportFromTheCommandLine()
{
    ProgramFolder home;
    const QString jet = QStringLiteral(STADOVAR_SOURCE_DIR "/tests/data/jet/nwind.mdb");
    const QString data = home.file("evidence");
    QVERIFY(QDir().mkpath(data));
    {
        // The block closes the ledger before the program is started on it. The single row is what
        // makes this a ledger with records.
        LedgerFile ledger(data + "/data.mdb");
        ledger.execute("INSERT INTO Material (Druh, Kc, Rok) VALUES ('seno', '10', '2006')");
    }
    // Runs the same import with further options and returns the exit code together with the error
    // output, so the two attempts differ in --force alone.
    const auto run = [&](const QStringList& more) {
        QProcess program;
        program.start(STADOVAR_EXECUTABLE, QStringList{"--data", data, "--import-jet", jet} + more);
        program.waitForFinished(60000);
        return std::tuple{program.exitCode(),
                          QString::fromLocal8Bit(program.readAllStandardError())};
    };
    // A ledger with records is not replaced without --force.
    const auto [refused, refusedErr] = run({});
    QCOMPARE(refused, 1);
    QVERIFY2(refusedErr.contains(QStringLiteral("už obsahuje záznamy")), qPrintable(refusedErr));
    // A Jet file that holds no ledger is refused, --force or not: the ledger stays as it was.
    const auto [foreign, foreignErr] = run({"--force"});
    // --force gets past the question of existing records, so this refusal comes from the content
    // of the file and has its own text.
    QCOMPARE(foreign, 1);
    QVERIFY2(foreignErr.contains(QStringLiteral("neobsahuje data evidence")),
             qPrintable(foreignErr));
    // A refused import leaves no work file beside the ledger either.
    QVERIFY(!QFile::exists(data + "/data.mdb.jet"));
    // The one row inserted at the start is still there, neither replaced nor doubled.
    QCOMPARE(Database(data + "/data.mdb").query("SELECT count(*) FROM Material").cell(0, 0), "1");
}

void TestStartup::fileSizeLimitIsAFailureNotAKill()
{
    ProgramFolder home;
    const QString data = home.file("evidence");
    QVERIFY(QDir().mkpath(data));
    {
        LedgerFile ledger(data + "/data.mdb");
        // The rows make the ledger, and so its backup, larger than the 4096 bytes allowed below.
        for (int i = 0; i < 200; ++i)
            ledger.execute("INSERT INTO Material (Druh, Kc, Rok) VALUES ('seno', '10', '2006')");
    }
    // The backup that --force makes first cannot grow past the limit.
    QProcess program;
    // Runs in the child between fork and exec. The limit passes on to the program and leaves the
    // test process alone; the code here has to stay this small, because little is allowed at that
    // point.
    program.setChildProcessModifier([] {
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });
    program.start(STADOVAR_EXECUTABLE,
                  {"--data", data, "--import-jet",
                   QStringLiteral(STADOVAR_SOURCE_DIR "/tests/data/jet/nwind.mdb"), "--force"});
    QVERIFY(program.waitForFinished(60000));
    // Writing past the limit raises SIGXFSZ, which by default kills the process. A normal exit
    // shows that the program got an ordinary write error instead and could report it.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    const QString told = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(told.contains(QStringLiteral("Zálohu dat nelze vytvořit")), qPrintable(told));
}

namespace {

// Whether a program listens on a Unix-domain socket: a connection that sends nothing.
bool socketAnswers(const QString& name)
{
    // Zeroed as a whole, so the path copied in below is followed by a zero byte.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(name);
    // The path has to fit with its terminating zero, so a name exactly as long as the field is
    // refused too. No program could listen under such a name, hence the plain false.
    if (path.size() >= qsizetype(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Connecting fails when the socket file is missing and also when it was left by a program that
    // is gone. A stopped program still counts as answering, because the kernel queues the
    // connection.
    const bool answered =
        ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(socket);
    return answered;
}

} // namespace

namespace {

// A copy of the program alone in a folder of its own, with a ledger of one kind beside it: a
// portable copy. Answers the copy's path.
QString copyTheProgramWithALedger(const ProgramFolder& home)
{
    const QString folder = home.file("kopie/");
    QDir().mkpath(folder);
    const QString program = folder + "stadovar";
    QFile::copy(STADOVAR_EXECUTABLE, program);
    Settings settings(folder + "data.ini");
    LedgerFile ledger(folder + "data.mdb");
    // The kind comes first, since the two inserts below write into its table.
    KindStore(ledger, settings).add("Koza");
    settings.addYear("2006");
    // Otherwise the copy would start as a first run and show the kinds dialog instead of its
    // window.
    settings.markFirstRunDone();
    // One purchase and one sale, so an export of 2006 has something for both sides. Tests that
    // count records start from these 2.
    ledger.execute(RecordQueries::insert("Koza"),
                   {"1.1.2006", "2", "100", "200", "K-1", "", "N", "2006"});
    ledger.execute(RecordQueries::insert("Koza"),
                   {"2.2.2006", "1", "300", "300", "K-1", "", "P", "2006"});
    // The ledger and the settings are closed on return, before any test starts the copy on them.
    return program;
}

QProcessEnvironment offscreen()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Lets the program open its windows without a display, so they can be tested on a machine that
    // has none.
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    return environment;
}

// Copies of the program started on the ledger beside it, each with the user's runtime folder of
// the test's home.
class Starts {
public:
    // Keeps a reference to home, which therefore has to be declared before the Starts object and
    // outlive it.
    explicit Starts(const ProgramFolder& home)
        : m_home(home)
        , m_program(copyTheProgramWithALedger(home))
    {
        QDir().mkpath(home.file("run"));
        ::chmod(QFile::encodeName(home.file("run")).constData(), 0700);
        // Set in the test process itself: the children inherit it through offscreen(), and the
        // socket name worked out in listening() refers to the same runtime folder.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home.file("run")));
    }
    // True means only that the process was launched. It may still hand over, fail or be loading;
    // the callers wait for what they need.
    bool start(QProcess& process, const QStringList& arguments = {}) const
    {
        process.setProcessEnvironment(offscreen());
        process.start(m_program, arguments);
        return process.waitForStarted();
    }
    // Starts a program that becomes the ledger's: false when it did not listen for later starts.
    bool startListening(QProcess& process, const QStringList& arguments = {}) const
    {
        // Asks again until the socket answers, for up to 30 seconds. It cannot tell who answers,
        // so it proves something about this process only when no other program listens on the
        // ledger.
        return start(process, arguments) && QTest::qWaitFor([this] { return listening(); }, 30000);
    }
    // Whether a program listens for later starts on the ledger.
    bool listening() const
    {
        return socketAnswers(SingleInstance::socketName(m_home.file("kopie/")));
    }
    QStringList runtimeFiles() const
    {
        return QDir(m_home.file("run")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    }

private:
    const ProgramFolder& m_home;
    QString m_program;
};

// A start that opened its own window would keep running, so the wait would run out and the answer
// be false. The exit code and the text together tell a handover from a start that failed.
bool startedHandedOver(QProcess& second)
{
    return second.waitForFinished(30000) && second.exitCode() == 0 &&
           QString::fromLocal8Bit(second.readAllStandardOutput())
               .contains(QStringLiteral("už běží"));
}

} // namespace

// A data.mdb of 0 bytes would open as an empty ledger, and that empty state would be backed up.
void TestStartup::emptyDatabaseIsToldAndNotOpened()
{
    ProgramFolder home;
    const QString program = copyTheProgramWithALedger(home);
    QVERIFY(QFile::resize(home.file("kopie/data.mdb"), 0));
    // Also true when there is no such folder. Afterwards any backup folder found can only come
    // from the calls below.
    QVERIFY(QDir(home.file("kopie/zalohy")).removeRecursively());
    try {
        // Built directly, without choose(), so the check is on prepare() alone.
        DataFolder{home.file("kopie/"), DataFolder::Source::CommandLine}.prepare();
        QFAIL("an empty database was taken for a ledger");
    } catch (const AppError& failure) {
        QVERIFY2(failure.message().contains(QStringLiteral("0 bajtů")),
                 qPrintable(failure.message()));
    }
    // The program says so in its error box (and on its error output), leaving the file as it is
    // and making no backup of it.
    QProcess start;
    start.setProcessEnvironment(offscreen());
    start.start(program, {});
    QByteArray told;
    // The output may come in pieces, so each try adds what has arrived and searches the whole.
    // Waiting for the program to end would not work, as its error box stays open until it is
    // killed.
    QTRY_VERIFY_WITH_TIMEOUT((told += start.readAllStandardError()).contains("0 bajt"), 30000);
    start.kill();
    start.waitForFinished();
    // Still 0 bytes: opening the file as a ledger would have written tables into it.
    QCOMPARE(QFileInfo(home.file("kopie/data.mdb")).size(), 0);
    QVERIFY(!QFileInfo::exists(home.file("kopie/zalohy")));
}

// A program killed in the middle of a change leaves its journal: the next reader rolls it back,
// and a scheduled export is no exception (it is no read-only folder).
void TestStartup::yearIsExportedOverAJournalLeftByAKill()
{
    ProgramFolder home;
    const QString program = copyTheProgramWithALedger(home);
    const QString database = home.file("kopie/data.mdb");
    {
        LedgerFile ledger(database);
        // Many rows are needed so that the change below does not fit into SQLite's cache. With 302
        // rows of 240 characters each, about 72 kB of new text, pages are written to the database
        // before any commit.
        for (int i = 0; i < 300; ++i)
            ledger.execute(RecordQueries::insert("Koza"),
                           {"3.3.2006", "1", "10", "10", QString::number(i), "", "N", "2006"});
    }
    QProcess writer;
    writer.start("sqlite3", {database});
    QVERIFY(writer.waitForStarted());
    // A cache of one page forces those early writes, and BEGIN without COMMIT leaves the change
    // unfinished. The word selected at the end tells the test that the update has run.
    writer.write("PRAGMA cache_size = 1;\nBEGIN;\n"
                 "UPDATE Koza SET Poznamka = hex(randomblob(120));\nSELECT 'zmeneno';\n");
    QVERIFY(writer.waitForReadyRead(30000));
    // A kill gives the shell no chance to roll back, so the journal stays beside a database that
    // is partly changed.
    writer.kill();
    writer.waitForFinished();
    // Confirms the starting point: without a filled journal the rest of the test would prove
    // nothing.
    QVERIFY(QFileInfo(database + "-journal").size() > 0);
    QProcess exporting;
    exporting.setProcessEnvironment(offscreen());
    exporting.setWorkingDirectory(home.path());
    // No --data is given: the copy finds the ledger beside itself, while the relative file name is
    // taken from the working directory, which is the home.
    exporting.start(program, {"--export-year", "2006", "rok.pdf"});
    QVERIFY(exporting.waitForFinished(60000));
    QVERIFY2(exporting.exitCode() == 0, exporting.readAllStandardError().constData());
    QVERIFY(QFileInfo(home.file("rok.pdf")).size() > 0);
    // The change that was never committed is gone.
    Database ledger(database, Database::Access::ReadOnly);
    // Every row was inserted with an empty note, so a single note left would be part of the change
    // that was cut off.
    QCOMPARE(ledger.query("SELECT count(*) FROM Koza WHERE Poznamka <> ''").cell(0, 0), "0");
}

// "prehled.pdf" that links to the ledger: the export replaces the link and leaves the ledger.
void TestStartup::yearExportedOverALinkToTheLedgerReplacesTheLink()
{
    ProgramFolder home;
    const QString program = copyTheProgramWithALedger(home);
    const QString database = home.file("kopie/data.mdb");
    QFile ledgerFile(database);
    QVERIFY(ledgerFile.open(QIODevice::ReadOnly));
    // The bytes are kept from before the export, so the comparison at the end catches any change
    // in the ledger, not only a broken one.
    const QByteArray ledger = ledgerFile.readAll();
    ledgerFile.close();
    // Had the export written through the link, the document would have landed in data.mdb.
    QVERIFY(QFile::link(database, home.file("prehled.pdf")));
    QProcess exporting;
    exporting.setProcessEnvironment(offscreen());
    exporting.setWorkingDirectory(home.path());
    exporting.start(program,
                    {"--data", home.file("kopie"), "--export-year", "2006", "prehled.pdf"});
    QVERIFY(exporting.waitForFinished(60000));
    QCOMPARE(exporting.exitCode(), 0);
    // The name now belongs to a file of its own.
    QVERIFY(!QFileInfo(home.file("prehled.pdf")).isSymLink());
    QVERIFY(ledgerFile.open(QIODevice::ReadOnly));
    QCOMPARE(ledgerFile.readAll(), ledger);
}

void TestStartup::yearIsExportedFromTheCommandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("told");
    QTest::newRow("document") << QStringList{"--export-year", "2006", "rok.pdf"} << 0
                              << QStringLiteral("Rok 2006 je uložen");
    QTest::newRow("workbook") << QStringList{"--export-year", "2006", "rok.xlsx"} << 0
                              << QStringLiteral("Rok 2006 je uložen");
    QTest::newRow("a year not kept") << QStringList{"--export-year", "2031", "rok.pdf"} << 1
                                     << QStringLiteral("Rok 2031 v evidenci není");
    QTest::newRow("another kind of file")
        << QStringList{"--export-year", "2006", "rok.txt"} << 1
        << QStringLiteral("musí končit .pdf (dokument) nebo .xlsx (sešit)");
    QTest::newRow("a folder that is not there")
        << QStringList{"--export-year", "2006", "chybi/rok.pdf"} << 1
        << QStringLiteral("nelze zapsat");
    // Refused while the command line is read, hence 2. The failures above it come from the export
    // itself and give 1.
    QTest::newRow("no file") << QStringList{"--export-year", "2006"} << 2
                             << QStringLiteral("--export-year potřebuje soubor");
}

void TestStartup::yearIsExportedFromTheCommandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, told);
    ProgramFolder home;
    const QString program = copyTheProgramWithALedger(home);
    QProcess exporting;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // For a scheduled job: no display at all.
    environment.remove("QT_QPA_PLATFORM");
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    exporting.setProcessEnvironment(environment);
    exporting.setWorkingDirectory(home.path());
    exporting.start(program, arguments);
    QVERIFY(exporting.waitForFinished(60000));
    // Success is told on the standard output and failure on the error output; joined, one check
    // serves both.
    const QString printed = QString::fromLocal8Bit(exporting.readAllStandardOutput() +
                                                   exporting.readAllStandardError());
    QCOMPARE(exporting.exitCode(), exitCode);
    QVERIFY2(printed.contains(told), qPrintable(printed));
    if (exitCode != 0)
        return;
    // The file name is the last argument and relative, so it lies in the working directory set
    // above.
    const QString written = home.file(arguments.last());
    QVERIFY(QFileInfo(written).size() > 0);
    QProcess reader;
    if (written.endsWith(".pdf")) {
        reader.start("pdftotext", {"-layout", written, "-"});
        QVERIFY(reader.waitForFinished(60000));
        // Collapses the runs of spaces that -layout puts in to keep the columns, so a heading can
        // be searched for as plain text.
        const QString text = QString::fromUtf8(reader.readAllStandardOutput()).simplified();
        QVERIFY2(text.contains(QStringLiteral("Roční přehled 2006 - obsah")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("KOZA - Prodej 2006")));
    } else {
        // A workbook is a zip archive, and this part of it lists the sheets. It is printed without
        // unpacking anything into the home.
        reader.start("unzip", {"-p", written, "xl/workbook.xml"});
        QVERIFY(reader.waitForFinished(60000));
        const QString workbook = QString::fromUtf8(reader.readAllStandardOutput());
        for (const QString& sheet :
             {QStringLiteral("Statistika 2006"), QStringLiteral("Koza Nákup 2006"),
              QStringLiteral("Koza Prodej 2006"), QStringLiteral("Materiál 2006")})
            QVERIFY2(workbook.contains("name=\"" + sheet + "\""), qPrintable(workbook));
    }
}

void TestStartup::copiedProgramLinksWhatItNeeds()
{
    ProgramFolder home;
    const QString program = copyTheProgramWithALedger(home);
    QProcess loader;
    QProcessEnvironment environment = offscreen();
    // The dynamic loader lists what it maps for the program, and runs nothing of it.
    environment.insert("LD_TRACE_LOADED_OBJECTS", "1");
    loader.setProcessEnvironment(environment);
    loader.start(program, QStringList());
    QVERIFY(loader.waitForFinished(30000));
    const QString mapped = QString::fromLocal8Bit(loader.readAllStandardOutput());
    // The copy lies outside the build folder, so a library that is found only by a path relative
    // to the program shows up here as "not found".
    QVERIFY2(!mapped.contains("not found"), qPrintable(mapped));
    for (const char* library :
         {"libQt6Widgets", "libQt6PrintSupport", "libQt6Charts", "libxlsxwriter", "libmdb"})
        QVERIFY2(mapped.contains(library), qPrintable(mapped));
}

void TestStartup::copiedProgramPrintsAndDrawsTheChart()
{
    ProgramFolder home;
    const QString program = copyTheProgramWithALedger(home);
    QProcess copy;
    QProcessEnvironment environment = offscreen();
    // The driver is loaded into the program's own process, where it can work its windows and print
    // what it saw. The checks below look for those lines.
    environment.insert("LD_PRELOAD", WINDOW_DRIVER);
    // The driver comes before the program's own libraries, AddressSanitizer's among them.
    environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS") +
                                           QStringLiteral(":verify_asan_link_order=0"));
    copy.setProcessEnvironment(environment);
    copy.start(program, QStringList());
    // The program has to end by itself once the driver is done; nothing here closes it.
    QVERIFY(copy.waitForFinished(120000));
    const QString told = QString::fromLocal8Bit(copy.readAllStandardOutput());
    const QString errors = QString::fromLocal8Bit(copy.readAllStandardError());
    QVERIFY2(told.contains("history window opened"), qPrintable(told + errors));
    QVERIFY2(told.contains("print preview opened"), qPrintable(told + errors));
    QCOMPARE(copy.exitStatus(), QProcess::NormalExit);
    QCOMPARE(copy.exitCode(), 0);
}

void TestStartup::secondStartOnTheSameFolderRaisesTheFirst()
{
    ProgramFolder home;
    const Starts starts(home);
    QProcess first;
    QVERIFY(starts.startListening(first));
    // A second start on the same folder hands over and ends, through any path to it.
    QVERIFY(QFile::link(home.file("kopie"), home.file("odkaz")));
    // Once the folder itself without a slash, once the link with one: both spellings have to lead
    // to the same lock and socket.
    for (const QString& path : {home.file("kopie"), home.file("odkaz/")}) {
        QProcess second;
        QVERIFY(starts.start(second, {"--data", path}));
        QVERIFY2(startedHandedOver(second), "the second start did not hand over");
    }
    // The handovers must not have ended the program they were handed to.
    QCOMPARE(first.state(), QProcess::Running);
    // Another folder opens another window.
    QProcess other;
    QVERIFY(starts.start(other, {"--data", home.file("jina")}));
    // Here not finishing is the success: a start that hands over ends by itself, while this one
    // keeps its window open.
    QVERIFY(!other.waitForFinished(2000));
    other.kill();
    other.waitForFinished();
    // A program that was killed leaves its socket behind: the next start takes the ledger over.
    first.kill();
    // The wait matters, because the killed program holds the ledger until the system has really
    // ended it.
    QVERIFY(first.waitForFinished());
    QProcess again;
    // The socket file left behind answers no connection, so the wait in startListening() is met
    // only by the new program.
    QVERIFY(starts.startListening(again));
    QCOMPARE(again.state(), QProcess::Running);
    again.kill();
    again.waitForFinished();
}

// A window that does not answer for a while (busy with a long export) keeps its ledger: a later
// start leaves its request and ends, and never opens a second window on the same files.
void TestStartup::busyWindowKeepsItsLedger()
{
    ProgramFolder home;
    const Starts starts(home);
    QProcess first;
    QVERIFY(starts.startListening(first));
    ::kill(pid_t(first.processId()), SIGSTOP);
    // The first program is stopped by now: its socket still takes connections, but nothing reads
    // them.
    QProcess second;
    QVERIFY(starts.start(second));
    // The result is kept and checked only after SIGCONT. A failing check returns at once and would
    // leave the first program stopped.
    const bool handedOver = startedHandedOver(second);
    ::kill(pid_t(first.processId()), SIGCONT);
    QVERIFY2(handedOver, "a second window opened on a busy one's ledger");
    QCOMPARE(first.state(), QProcess::Running);
    // The first program goes on listening once it has been resumed, so the request left meanwhile
    // did no harm to it.
    QVERIFY(starts.listening());
    first.kill();
    first.waitForFinished();
}

// The same folder reached through a bind mount is the same ledger: the lock is the file's.
void TestStartup::bindMountOfTheFolderGivesNoSecondWindow()
{
    ProgramFolder home;
    const Starts starts(home);
    QVERIFY(QDir().mkpath(home.file("most")));
    QProcess mount;
    mount.start("mount", {"--bind", home.file("kopie"), home.file("most")});
    // Covers a mount command that is missing as well as one that is refused, which is usual
    // without root rights. Neither says anything about the program, so the test is skipped.
    if (!mount.waitForFinished() || mount.exitStatus() != QProcess::NormalExit ||
        mount.exitCode() != 0)
        QSKIP("this machine lets no bind mount be made");
    // Runs on every way out, a failed check included. It is declared after home and before the
    // processes, so they end first and the folder is unmounted before home goes.
    const auto unmounted = qScopeGuard([&] { QProcess::execute("umount", {home.file("most")}); });
    QProcess first;
    QVERIFY(starts.startListening(first));
    QProcess second;
    // The two paths differ even after links are resolved, so comparing paths could not tell that
    // this is the same ledger.
    QVERIFY(starts.start(second, {"--data", home.file("most")}));
    QVERIFY2(startedHandedOver(second), "a second window opened through the bind mount");
    QCOMPARE(first.state(), QProcess::Running);
    first.kill();
    first.waitForFinished();
}

// A start while the previous program is still closing (its backup) waits for it, then opens.
void TestStartup::startDuringACloseOpensItsWindowAfterIt()
{
    ProgramFolder home;
    const Starts starts(home);
    QProcess first;
    QVERIFY(starts.startListening(first));
    ::kill(pid_t(first.processId()), SIGTERM);
    // The silent socket shows that the close has begun. A second start made earlier would hand
    // over to the first program and end.
    QTRY_VERIFY_WITH_TIMEOUT(!starts.listening(), 30000);
    QProcess second;
    QVERIFY(starts.start(second));
    // The order of the waits is the order of events: the first program ends, then the second takes
    // over the ledger and listens.
    QTRY_COMPARE_WITH_TIMEOUT(first.state(), QProcess::NotRunning, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(starts.listening(), 30000);
    // Tells that the second program waited and stayed, and did not give up while the other was
    // closing.
    QCOMPARE(second.state(), QProcess::Running);
    second.kill();
    second.waitForFinished();
}

// A first run shows the kinds dialog, which no kind lets close: a logout ends the program all the
// same.
void TestStartup::logoutEndsAFirstRunWhoseKindsDialogCannotClose()
{
    ProgramFolder home;
    const Starts starts(home);
    QProcess running;
    // A folder of its own, without the ledger of the copy, is what makes this a first run.
    QVERIFY(starts.start(running, {"--data", home.file("nova")}));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(home.file("nova/stadovar.lock")), 30000);
    // Asked directly, because listening() looks at the folder of the copy. The signal is sent only
    // once the program holds its lock and answers.
    QTRY_VERIFY_WITH_TIMEOUT(socketAnswers(SingleInstance::socketName(home.file("nova/"))), 30000);
    ::kill(pid_t(running.processId()), SIGTERM);
    QVERIFY(running.waitForFinished(30000));
    // An unhandled SIGTERM would end the process by the signal and count as a crash.
    QCOMPARE(running.exitStatus(), QProcess::NormalExit);
    QCOMPARE(running.exitCode(), 0);
}

void TestStartup::logoutClosesWithTheSessionBackup_data()
{
    QTest::addColumn<int>("signal");
    // Both signals have to lead to the same orderly close; by default either would simply kill the
    // program.
    QTest::newRow("SIGTERM: the session ends") << int(SIGTERM);
    QTest::newRow("SIGHUP: the terminal is gone") << int(SIGHUP);
}

// A logout ends the program as its exit picture does: the change of the session is backed up,
// and nothing of it stays in the runtime folder.
void TestStartup::logoutClosesWithTheSessionBackup()
{
    QFETCH(int, signal);
    ProgramFolder home;
    const Starts starts(home);
    QProcess running;
    QVERIFY(starts.startListening(running));
    // Waits for the backup made at the start. The record added below is then newer than it, a
    // change that only the backup at the close can hold.
    QTRY_VERIFY_WITH_TIMEOUT(!Backups(home.file("kopie/")).list().isEmpty(), 30000);
    {
        // Written from the test process while the program runs. The block closes this connection
        // before the signal, so it does not stand in the way of the backup.
        LedgerFile ledger(home.file("kopie/data.mdb"));
        ledger.execute(RecordQueries::insert("Koza"),
                       {"3.3.2006", "1", "50", "50", "K-2", "", "N", "2006"});
    }
    ::kill(pid_t(running.processId()), signal);
    QVERIFY(running.waitForFinished(30000));
    QCOMPARE(running.exitStatus(), QProcess::NormalExit);
    QCOMPARE(running.exitCode(), 0);
    const QList<Backups::Entry> made = Backups(home.file("kopie/")).list();
    QVERIFY(!made.isEmpty() && made.first().manifest);
    // The first entry of the list has to be the one made at the close; the backup from the start
    // is there as well.
    QCOMPARE(made.first().manifest->reason, BackupManifest::Reason::AtClose);
    // The 2 records the copy came with and the one added above. A count of 2 would mean that the
    // change of the session was missed.
    QCOMPARE(made.first().manifest->records, 3);
    // After an orderly close the runtime folder is empty, unlike after a kill, which leaves the
    // socket behind.
    QCOMPARE(starts.runtimeFiles(), QStringList());
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
