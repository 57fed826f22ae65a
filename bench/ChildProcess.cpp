/*
 * Starts programs with posix_spawn and data generation with fork, waiting in both cases until the
 * child has ended.
 */
#include "ChildProcess.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace ChildProcess {

Finished run(const QStringList& arguments)
{
    std::vector<QByteArray> kept;
    std::vector<char*> argv;
    for (const QString& argument : arguments)
        kept.push_back(argument.toLocal8Bit());
    for (QByteArray& argument : kept)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return {};
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    // ru_maxrss is in KiB on Linux, so 51200 gives 50 MiB.
    return {double(usage.ru_maxrss) / 1024, WIFEXITED(status) && WEXITSTATUS(status) == 0};
}

void generateApart(const std::function<void()>& generate)
{
    const pid_t generator = fork();
    if (generator == 0) {
        generate();
        // _exit skips the exit handlers and static destructors copied from the parent, which must
        // run there only.
        _exit(0);
    }
    waitpid(generator, nullptr, 0);
}

} // namespace ChildProcess
