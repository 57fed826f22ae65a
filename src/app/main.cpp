#include "app/CommandLine.h"
#include "app/DataFolder.h"
#include "app/JetCommand.h"
#include "app/Language.h"
#include "app/ProgramRun.h"
#include "app/TableCommand.h"
#include "app/YearCommand.h"
#include "widgets/FailureText.h"

#include <QApplication>
#include <QFileInfo>
#include <csignal>
#include <cstdio>
#include <optional>

namespace {

QStringList argumentsOf(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

void print(FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

} // namespace

int main(int argc, char* argv[])
{
    // A file that reaches the size limit of the process fails its write, which the program
    // reports, instead of ending the program in the middle of it.
    std::signal(SIGXFSZ, SIG_IGN);
    FailureText::install();
    // The command line is read, and its messages are said in the desktop's language, before Qt
    // sets up a display: --help, --version and --import-jet need none.
    std::optional<QCoreApplication> commandLine(std::in_place, argc, argv);
    Language::installDesktopLanguage(*commandLine);
    const QString programFolder = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    const CommandLine line = CommandLine::parse(argumentsOf(argc, argv), programFolder);
    switch (line.action) {
    case CommandLine::Action::Help:
    case CommandLine::Action::Version:
        print(stdout, line.text);
        return EXIT_SUCCESS;
    case CommandLine::Action::Fail:
        print(stderr, line.text);
        return 2;
    case CommandLine::Action::ImportJet:
    case CommandLine::Action::ImportTable:
    case CommandLine::Action::ExportYear:
    case CommandLine::Action::Run:
        break;
    }
    const DataFolder folder =
        DataFolder::choose(line.dataFolder, programFolder, DataFolder::userDataFolder());
    if (line.action == CommandLine::Action::ImportJet)
        return importJetFromCommandLine(line, folder);
    if (line.action == CommandLine::Action::ImportTable)
        return importTableFromCommandLine(line, folder);
    // One application at a time: the one of the document or the window takes its place.
    commandLine.reset();
    if (line.action == CommandLine::Action::ExportYear)
        return exportYearFromCommandLine(line, folder, argc, argv);
    QApplication application(argc, argv);
    Language::installDesktopLanguage(application);
    return runProgram(application, folder);
}
