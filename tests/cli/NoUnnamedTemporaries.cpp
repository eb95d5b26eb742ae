// Preloaded into a program under test, makes every request for an unnamed temporary file fail as
// on a file system without them (FAT, NFS), so that the program falls back to named ones.
#include <dlfcn.h>
#include <fcntl.h>

#include <cerrno>
#include <cstdarg>

namespace {

bool unnamed(int flags) { return (flags & O_TMPFILE) == O_TMPFILE; }

// The call of the C library's own function of that name, or the failure a file system without
// unnamed files gives.
template <class... Place>
int forward(const char* name, int flags, mode_t mode, Place... place) {
  if (unnamed(flags)) {
    errno = EOPNOTSUPP;
    return -1;
  }
  using Real = int (*)(Place..., int, ...);
  return reinterpret_cast<Real>(dlsym(RTLD_NEXT, name))(place..., flags, mode);
}

}  // namespace

// The mode follows the flags only when they create a file. va_start takes the name of the last
// parameter, which no parentheses may wrap.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define READ_MODE(flags)                           \
  mode_t mode = 0;                                 \
  if (((flags)&O_CREAT) != 0 || unnamed(flags)) {  \
    va_list rest;                                  \
    va_start(rest, flags);                         \
    mode = static_cast<mode_t>(va_arg(rest, int)); \
    va_end(rest);                                  \
  }
// NOLINTEND(bugprone-macro-parentheses)

extern "C" {
int open(const char* path, int flags, ...) {
  READ_MODE(flags)
  return forward("open", flags, mode, path);
}
int open64(const char* path, int flags, ...) {
  READ_MODE(flags)
  return forward("open64", flags, mode, path);
}
int openat(int folder, const char* path, int flags, ...) {
  READ_MODE(flags)
  return forward("openat", flags, mode, folder, path);
}
int openat64(int folder, const char* path, int flags, ...) {
  READ_MODE(flags)
  return forward("openat64", flags, mode, folder, path);
}
}
