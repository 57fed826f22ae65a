#include "app/ProgramRun.h"

#include "app/ComputerCheck.h"
#include "app/DataFolder.h"
#include "app/EndSignals.h"
#include "app/ImportSummary.h"
#include "app/MainWindow.h"
#include "app/SingleInstance.h"
#include "core/AppError.h"
#include "core/AppTitle.h"
#include "core/Clock.h"
#include "core/Guard.h"
#include "core/Settings.h"
#include "io/JetImport.h"
#include "io/JetReader.h"
#include "ledger/ChangeStamps.h"
#include "widgets/FailureText.h"
#include "widgets/Look.h"
#include "widgets/MessageBoxDialogs.h"

#include <QApplication>
#include <QDir>
#include <QProgressDialog>
#include <QScopeGuard>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

struct Words {
    Q_DECLARE_TR_FUNCTIONS(ProgramRun)
};

// A ledger brought from Windows keeps its database in the Jet format: it is converted on the
// user's word, or the program ends without touching the folder. Answers whether to go on.
bool convertJetDatabase(const DataFolder& folder, Dialogs& dialogs)
{
    const QString path = folder.path + QStringLiteral("data.mdb");
    if (!dialogs.confirm(Words::tr("Ve složce dat je databáze ve formátu Jet (Access) z "
                                   "programu pro Windows. Převést ji do formátu tohoto "
                                   "programu? Původní soubor zůstane zachován.")))
        return false;
    try {
        JetReader jet(path);
        Settings settings(folder.path + QStringLiteral("data.ini"));
        QProgressDialog progress(Words::tr("Převádí se databáze Jet…"), Words::tr("Zrušit"), 0,
                                 100);
        progress.setWindowTitle(AppTitle);
        progress.setMinimumDuration(500);
        const auto shown = [&](const QString& table, qint64 copied, qint64 total) {
            progress.setLabelText(Words::tr("Převádí se tabulka %1…").arg(table));
            progress.setValue(total > 0 ? int(100 * copied / total) : 0);
            QCoreApplication::processEvents();
            return !progress.wasCanceled();
        };
        const JetImport::Summary summary =
            JetImport::importFolder(jet, folder.path, settings, shown);
        progress.close();
        dialogs.inform(importSummaryText(summary));
        return true;
    } catch (const AppError& failure) {
        dialogs.error(failure.message());
        return false;
    }
}

// Closes the window as its exit picture does, with the session's backup. A question open over it
// is left unanswered, as No or Zrušit: every loop of the dialogs ends with the program.
void endAsTheExitPictureDoes(QWidget& window)
{
    window.close();
    QApplication::exit(EXIT_SUCCESS);
}

} // namespace

int runProgram(QApplication& application, const DataFolder& folder,
               const std::function<void(MainWindow&)>& beforeShow)
{
    try {
        folder.prepare();
    } catch (const AppError& failure) {
        std::fprintf(stderr, "stadovar: %s\n", failure.message().toLocal8Bit().constData());
        setUpApplication(application);
        MessageBoxDialogs().error(failure.message());
        return EXIT_FAILURE;
    }
    // A second start on the same ledger brings the running window to the front instead.
    SingleInstance instance(folder.path);
    // From the moment this start holds the ledger, a logout is taken up by the window's thread:
    // the signal waits until the window is there to close.
    const EndSignals ending;
    MessageBoxDialogs dialogs;
    switch (instance.claim()) {
    case SingleInstance::Claim::Owned:
        break;
    case SingleInstance::Claim::HandedOver:
        std::printf("%s\n", Words::tr("Stadovar s touto složkou dat už běží, jeho okno je "
                                      "v popředí.")
                                .toLocal8Bit()
                                .constData());
        return EXIT_SUCCESS;
    case SingleInstance::Claim::NotAnswering:
        setUpApplication(application);
        dialogs.error(Words::tr("Stadovar se složkou dat %1 už běží, ale neodpovídá. Zkuste "
                                "to za chvíli znovu.")
                          .arg(QDir::toNativeSeparators(folder.path)));
        return EXIT_FAILURE;
    }
    // Another computer that shares the folder through a sync tool is told by its note.
    ComputerLock note(folder.path, ChangeStamps::thisComputer());
    std::optional<QString> heldBy;
    const ComputerLock::Found found = note.look(QDateTime::currentDateTime());
    if (found.state == ComputerLock::State::InUse || found.state == ComputerLock::State::Old) {
        setUpApplication(application);
        switch (askAboutOtherComputer(found, dialogs)) {
        case ComputerChoice::End:
            return EXIT_SUCCESS;
        case ComputerChoice::ReadOnly:
            heldBy = found.holder.host;
            break;
        case ComputerChoice::Use:
            break;
        }
    }
    // The note is this computer's while the ledger is used here; a folder that cannot be written
    // tells that itself when the ledger is changed.
    QTimer refreshing;
    bool toldMeanwhile = false;
    if (!heldBy) {
        note.refresh(QDateTime::currentDateTime());
        // Another computer that started within the sync's delay wrote its note over ours.
        refreshing.callOnTimeout([&] {
            const QDateTime now = QDateTime::currentDateTime();
            const ComputerLock::Found meanwhile = note.look(now);
            note.refresh(now);
            if (meanwhile.state == ComputerLock::State::InUse &&
                !std::exchange(toldMeanwhile, true))
                dialogs.inform(anotherComputerMeanwhile(meanwhile.holder));
        });
        refreshing.start(ComputerLock::refreshEvery);
    }
    const auto released = qScopeGuard([&] {
        if (!heldBy)
            note.release();
    });
    const QString database = folder.path + QStringLiteral("data.mdb");
    const JetReader::Kind kind = JetReader::kindOf(database);
    // A file of a newer Access is told before anything is asked: it cannot be converted.
    if (kind == JetReader::Kind::Access2007) {
        setUpApplication(application);
        dialogs.error(Words::tr("Databáze %1 je ve formátu Access 2007 a novějších (.accdb), "
                                "který program neumí převést.")
                          .arg(QDir::toNativeSeparators(database)));
        return EXIT_FAILURE;
    }
    const bool jet = kind == JetReader::Kind::Jet;
    if (jet && heldBy) {
        setUpApplication(application);
        dialogs.error(FailureText::readOnlyReason(*heldBy));
        return EXIT_FAILURE;
    }
    if (jet) {
        setUpApplication(application);
        if (!convertJetDatabase(folder, dialogs))
            return EXIT_SUCCESS;
    }
    SystemClock clock;
    ProgramFiles files(folder.path,
                       heldBy ? Database::Access::ReadOnly : Database::Access::ReadWrite);
    files.openAhead();
    if (!jet)
        setUpApplication(application);

    // The start has a guard of its own: nothing it raises ends the program without a word.
    int exitCode = EXIT_FAILURE;
    guard(dialogs, [&] {
        MainWindow window(files, clock, dialogs);
        QObject::connect(&instance, &SingleInstance::showRequested, &window, [&window] {
            window.showNormal();
            window.raise();
            // A dialog open over the window stays over it, and takes the keyboard.
            QWidget* front = QApplication::activeModalWidget();
            if (!front)
                front = &window;
            front->raise();
            front->activateWindow();
        });
        QObject::connect(&ending, &EndSignals::endRequested, &window,
                         [&window] { endAsTheExitPictureDoes(window); });
        QObject::connect(&window, &MainWindow::closing, &instance, &SingleInstance::stopListening);
        if (heldBy)
            window.openReadOnly(*heldBy);
        if (beforeShow)
            beforeShow(window);
        window.show();
        exitCode = application.exec();
        window.finishSession();
    });
    return exitCode;
}
