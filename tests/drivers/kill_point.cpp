// Preloaded into a driver of the storage steps: counts every call that changes a file (creating,
// writing, flushing, truncating, renaming or removing one, making or removing a folder) and, with
// STADOVAR_KILL_AT=N, kills the process with SIGKILL just before its Nth such call, as a power cut
// or a kill at that instant would. With STADOVAR_KILL_COUNT=FILE it writes the number of calls it
// saw into FILE when the process ends, so that a test can try every kill point of a step.
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

std::atomic<long> g_calls{0};

long killAt()
{
    static const long at = [] {
        const char* value = std::getenv("STADOVAR_KILL_AT");
        return value ? std::atol(value) : 0L;
    }();
    return at;
}

void changing()
{
    const long call = ++g_calls;
    if (killAt() > 0 && call == killAt())
        ::syscall(SYS_kill, ::getpid(), SIGKILL);
}

bool isRegularFile(int fd)
{
    struct stat found {};
    return ::fstat(fd, &found) == 0 && S_ISREG(found.st_mode);
}

template <typename Function> Function next(const char* name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

struct CountAtExit {
    ~CountAtExit()
    {
        const char* path = std::getenv("STADOVAR_KILL_COUNT");
        if (!path)
            return;
        char text[32];
        const int length = std::snprintf(text, sizeof text, "%ld\n", g_calls.load());
        const int fd = static_cast<int>(
            ::syscall(SYS_openat, AT_FDCWD, path, O_WRONLY | O_CREAT | O_TRUNC, 0644));
        if (fd < 0)
            return;
        [[maybe_unused]] const long written = ::syscall(SYS_write, fd, text, length);
        ::syscall(SYS_close, fd);
    }
} g_countAtExit;

// Qt and SQLite open files through open64, the program itself and libxlsxwriter through open.
constexpr char kOpen[] = "open";
constexpr char kOpen64[] = "open64";

// An opening that creates or empties a file changes it; its mode comes only with O_CREAT.
int countedOpen(const char* name, const char* path, int flags, va_list arguments)
{
    const bool creates = (flags & O_CREAT) != 0;
    const mode_t mode = creates ? static_cast<mode_t>(va_arg(arguments, int)) : 0;
    if (creates || (flags & O_TRUNC) != 0)
        changing();
    return next<int (*)(const char*, int, ...)>(name)(path, flags, mode);
}

} // namespace

extern "C" {

int open(const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const int fd = countedOpen(kOpen, path, flags, arguments);
    va_end(arguments);
    return fd;
}

int open64(const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const int fd = countedOpen(kOpen64, path, flags, arguments);
    va_end(arguments);
    return fd;
}

ssize_t write(int fd, const void* bytes, size_t count)
{
    if (isRegularFile(fd))
        changing();
    return next<ssize_t (*)(int, const void*, size_t)>("write")(fd, bytes, count);
}

ssize_t pwrite64(int fd, const void* bytes, size_t count, off64_t offset)
{
    changing();
    return next<ssize_t (*)(int, const void*, size_t, off64_t)>("pwrite64")(fd, bytes, count,
                                                                            offset);
}

int fsync(int fd)
{
    changing();
    return next<int (*)(int)>("fsync")(fd);
}

int fdatasync(int fd)
{
    changing();
    return next<int (*)(int)>("fdatasync")(fd);
}

int ftruncate(int fd, off_t length)
{
    changing();
    return next<int (*)(int, off_t)>("ftruncate")(fd, length);
}

int ftruncate64(int fd, off64_t length)
{
    changing();
    return next<int (*)(int, off64_t)>("ftruncate64")(fd, length);
}

int rename(const char* from, const char* to)
{
    changing();
    return next<int (*)(const char*, const char*)>("rename")(from, to);
}

int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags)
{
    changing();
    return next<int (*)(int, const char*, int, const char*, unsigned)>("renameat2")(
        fromFolder, from, toFolder, to, flags);
}

int link(const char* from, const char* to)
{
    changing();
    return next<int (*)(const char*, const char*)>("link")(from, to);
}

int unlink(const char* path)
{
    changing();
    return next<int (*)(const char*)>("unlink")(path);
}

int unlinkat(int folder, const char* path, int flags)
{
    changing();
    return next<int (*)(int, const char*, int)>("unlinkat")(folder, path, flags);
}

int mkdir(const char* path, mode_t mode)
{
    changing();
    return next<int (*)(const char*, mode_t)>("mkdir")(path, mode);
}

int rmdir(const char* path)
{
    changing();
    return next<int (*)(const char*)>("rmdir")(path);
}

} // extern "C"
