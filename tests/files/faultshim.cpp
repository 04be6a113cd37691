// Preloaded into a test program (LD_PRELOAD) to make system calls fail the way a
// damaged disk or a network file system does. VENTARO_FAULTS lists what fails:
//   no-tmpfile  opening with O_TMPFILE fails with EOPNOTSUPP (NFS, CIFS, many FUSE
//               homes), so temporary files get names
//   sync-eio    fsync and fdatasync fail with EIO
//   close-eio   close closes but reports EIO
// The last two only hit files under VENTARO_FAULT_DIR.
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

bool faultEnabled(const char *name)
{
    const char *faults = getenv("VENTARO_FAULTS");
    return faults && strstr(faults, name);
}

bool inFaultDir(int fd)
{
    const char *dir = getenv("VENTARO_FAULT_DIR");
    if (!dir || !*dir)
        return false;
    char link[64];
    char target[4096];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = readlink(link, target, sizeof target - 1);
    if (n <= 0)
        return false;
    target[n] = '\0';
    return strncmp(target, dir, strlen(dir)) == 0;
}

template <typename Function>
Function next(const char *name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

bool refusedTemporary(int flags)
{
    if ((flags & O_TMPFILE) == O_TMPFILE && faultEnabled("no-tmpfile")) {
        errno = EOPNOTSUPP;
        return true;
    }
    return false;
}

mode_t modeOf(int flags, va_list args)
{
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? mode_t(va_arg(args, int)) : 0;
}

} // namespace

extern "C" {

int open(const char *path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeOf(flags, args);
    va_end(args);
    if (refusedTemporary(flags))
        return -1;
    return next<int (*)(const char *, int, ...)>("open")(path, flags, mode);
}

int open64(const char *path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeOf(flags, args);
    va_end(args);
    if (refusedTemporary(flags))
        return -1;
    return next<int (*)(const char *, int, ...)>("open64")(path, flags, mode);
}

int openat(int dir, const char *path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeOf(flags, args);
    va_end(args);
    if (refusedTemporary(flags))
        return -1;
    return next<int (*)(int, const char *, int, ...)>("openat")(dir, path, flags, mode);
}

int openat64(int dir, const char *path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeOf(flags, args);
    va_end(args);
    if (refusedTemporary(flags))
        return -1;
    return next<int (*)(int, const char *, int, ...)>("openat64")(dir, path, flags, mode);
}

int fsync(int fd)
{
    if (faultEnabled("sync-eio") && inFaultDir(fd)) {
        errno = EIO;
        return -1;
    }
    return next<int (*)(int)>("fsync")(fd);
}

int fdatasync(int fd)
{
    if (faultEnabled("sync-eio") && inFaultDir(fd)) {
        errno = EIO;
        return -1;
    }
    return next<int (*)(int)>("fdatasync")(fd);
}

int close(int fd)
{
    const bool fail = faultEnabled("close-eio") && inFaultDir(fd);
    const int result = next<int (*)(int)>("close")(fd);
    if (fail && result == 0) {
        errno = EIO;
        return -1;
    }
    return result;
}

} // extern "C"
