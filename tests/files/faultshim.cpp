// Preloaded into a test program (LD_PRELOAD) to make system calls fail the way a
// damaged disk or a network file system does. VENTARO_FAULTS lists what fails:
//   no-tmpfile    opening with O_TMPFILE fails with EOPNOTSUPP (NFS, CIFS, many FUSE
//                 homes), so temporary files get names
//   sync-eio      fsync and fdatasync fail with EIO
//   close-eio     close closes but reports EIO
//   create-eacces creating a file (O_CREAT, O_TMPFILE) fails with EACCES, as in a folder
//                 without write permission (which root does not feel)
//   create-erofs  the same with EROFS, as on a file system mounted read-only
//   write-enospc  a write of more than 1 KiB fails with ENOSPC, as on a disk that fills
//                 up during a large save (a lock file's few bytes still fit)
// All but the first only hit files under VENTARO_FAULT_DIR.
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

bool pathInFaultDir(const char *path)
{
    const char *dir = getenv("VENTARO_FAULT_DIR");
    return dir && *dir && path && strncmp(path, dir, strlen(dir)) == 0;
}

// Creating a file under the fault directory, refused with the errno chosen.
bool refusedCreation(const char *path, int flags)
{
    if (!(flags & O_CREAT) && (flags & O_TMPFILE) != O_TMPFILE)
        return false;
    if (!pathInFaultDir(path))
        return false;
    if (faultEnabled("create-eacces")) {
        errno = EACCES;
        return true;
    }
    if (faultEnabled("create-erofs")) {
        errno = EROFS;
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
    if (refusedTemporary(flags) || refusedCreation(path, flags))
        return -1;
    return next<int (*)(const char *, int, ...)>("open")(path, flags, mode);
}

int open64(const char *path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeOf(flags, args);
    va_end(args);
    if (refusedTemporary(flags) || refusedCreation(path, flags))
        return -1;
    return next<int (*)(const char *, int, ...)>("open64")(path, flags, mode);
}

int openat(int dir, const char *path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeOf(flags, args);
    va_end(args);
    if (refusedTemporary(flags) || refusedCreation(path, flags))
        return -1;
    return next<int (*)(int, const char *, int, ...)>("openat")(dir, path, flags, mode);
}

int openat64(int dir, const char *path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeOf(flags, args);
    va_end(args);
    if (refusedTemporary(flags) || refusedCreation(path, flags))
        return -1;
    return next<int (*)(int, const char *, int, ...)>("openat64")(dir, path, flags, mode);
}

ssize_t write(int fd, const void *data, size_t size)
{
    if (size > 1024 && faultEnabled("write-enospc") && inFaultDir(fd)) {
        errno = ENOSPC;
        return -1;
    }
    return next<ssize_t (*)(int, const void *, size_t)>("write")(fd, data, size);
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
