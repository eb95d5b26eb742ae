#include "pictures/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QtGlobal>
#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <random>

#include "common/Language.h"

namespace pictures {

namespace {

// The named temporary files a signal must not leave behind. A handler may only read memory and
// call unlink(), so each name lives in a fixed slot, written before the file is created and
// given up only after it has been renamed into place or removed.
struct TemporarySlot {
  std::atomic<bool> taken{false};
  std::atomic<bool> armed{false};
  std::array<char, PATH_MAX> name{};
};
std::array<TemporarySlot, 32> temporaries;
static_assert(std::atomic<bool>::is_always_lock_free, "read from a signal handler");

int takeSlot() {
  for (size_t i = 0; i < temporaries.size(); ++i) {
    bool expected = false;
    if (temporaries[i].taken.compare_exchange_strong(expected, true)) return static_cast<int>(i);
  }
  return -1;  // more files at once than slots: this one a signal may leave behind
}

void releaseSlot(int slot) {
  if (slot < 0) return;
  temporaries[static_cast<size_t>(slot)].armed.store(false);
  temporaries[static_cast<size_t>(slot)].taken.store(false);
}

// A name beside the target that is not taken yet, most likely.
std::string freshName(const std::string& target) {
  static thread_local std::minstd_rand draws{std::random_device{}()};
  static constexpr char kLetters[] =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::string name = target + '.';
  for (int i = 0; i < 6; ++i) name += kLetters[draws() % (sizeof kLetters - 1)];
  return name;
}

// Puts the name where a signal finds it, before anything of that name exists.
bool arm(int slot, const std::string& name) {
  if (name.size() >= PATH_MAX) {
    errno = ENAMETOOLONG;
    return false;
  }
  if (slot < 0) return true;
  TemporarySlot& s = temporaries[static_cast<size_t>(slot)];
  s.armed.store(false);
  std::copy_n(name.c_str(), name.size() + 1, s.name.data());
  s.armed.store(true);
  return true;
}

// Makes something of a fresh name beside the target with make (a call that sets errno and gives
// -1, or EEXIST when the name was taken), the name armed for a signal first.
template <class Make>
int makeNamed(const std::string& target, int slot, std::string& name, Make make) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = freshName(target);
    if (!arm(slot, name)) return -1;
    const int made = make(name);
    if (made >= 0) return made;
    const int error = errno;
    if (slot >= 0) temporaries[static_cast<size_t>(slot)].armed.store(false);
    errno = error;
    if (error != EEXIST) return -1;
  }
  return -1;
}

// The file a name ends at once its symbolic links are followed, as a path to create or replace.
// A link that leads nowhere yet is where the new file goes.
bool resolveLinks(std::string& path) {
  for (int depth = 0; depth < 40; ++depth) {
    struct stat link {};
    if (::lstat(path.c_str(), &link) != 0) return errno == ENOENT;
    if (!S_ISLNK(link.st_mode)) return true;
    std::array<char, PATH_MAX> buffer{};
    const ssize_t length = ::readlink(path.c_str(), buffer.data(), buffer.size() - 1);
    if (length < 0) return false;
    std::string next(buffer.data(), static_cast<size_t>(length));
    if (next.front() != '/') {
      const size_t slash = path.rfind('/');
      next.insert(0, slash == std::string::npos ? std::string() : path.substr(0, slash + 1));
    }
    path = next;
  }
  errno = ELOOP;
  return false;
}

std::string folderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

struct Reason {
  int error;
  const char* text;
};
// The system's own texts are English whatever the program speaks, and some say little to a
// person saving a picture; these say it in the program's language.
constexpr Reason kReasons[] = {
    {ENOENT, QT_TRANSLATE_NOOP("reasons", "そのようなファイルやフォルダーはありません")},
    {ENOTDIR, QT_TRANSLATE_NOOP("reasons", "途中にフォルダーでないものがあります")},
    {EISDIR, QT_TRANSLATE_NOOP("reasons", "その名前はフォルダーです")},
    {EACCES, QT_TRANSLATE_NOOP("reasons", "書き込む権限がありません")},
    {EPERM, QT_TRANSLATE_NOOP("reasons", "その操作は許されていません")},
    {EROFS, QT_TRANSLATE_NOOP("reasons", "読み取り専用のファイルシステムです")},
    {ENOSPC, QT_TRANSLATE_NOOP("reasons", "ディスクに空きがありません")},
    {EDQUOT, QT_TRANSLATE_NOOP("reasons", "ディスクの割り当てを使い切りました")},
    {EFBIG, QT_TRANSLATE_NOOP("reasons", "ファイルが大きすぎます")},
    {ENAMETOOLONG, QT_TRANSLATE_NOOP("reasons", "ファイルの名前が長すぎます")},
    {ELOOP, QT_TRANSLATE_NOOP("reasons", "シンボリックリンクが多すぎるか、輪になっています")},
    {EIO, QT_TRANSLATE_NOOP("reasons", "入出力のエラーが起きました")},
    {ENOMEM, QT_TRANSLATE_NOOP("reasons", "メモリが足りません")},
    {ETXTBSY, QT_TRANSLATE_NOOP("reasons", "実行中のプログラムのファイルです")},
    {EBUSY, QT_TRANSLATE_NOOP("reasons", "ファイルが使用中です")},
    {ENXIO, QT_TRANSLATE_NOOP("reasons", "書き込める相手がいません")},
    {EPIPE, QT_TRANSLATE_NOOP("reasons", "読み手が先に閉じました")},
    {ESPIPE, QT_TRANSLATE_NOOP("reasons", "戻って書き直せない出力です")},
    {EMFILE, QT_TRANSLATE_NOOP("reasons", "開いているファイルが多すぎます")},
    {EXDEV, QT_TRANSLATE_NOOP("reasons", "ファイルシステムをまたいでは置き換えられません")},
};

}  // namespace

QString reasonOf(int error) {
  for (const Reason& reason : kReasons)
    if (reason.error == error) return common::translateMessage("reasons", reason.text);
  return QString::fromLocal8Bit(std::strerror(error));
}

void removeTemporaryFiles() noexcept {
  for (TemporarySlot& slot : temporaries)
    if (slot.armed.load()) ::unlink(slot.name.data());
}

AtomicFile::AtomicFile(const QString& path) : path_(path) {}

AtomicFile::~AtomicFile() { discard(); }

bool AtomicFile::open() {
  if (open_ || fd_ >= 0) return false;
  failed_ = false;
  error_.clear();
  target_ = QFile::encodeName(path_).toStdString();
  if (target_.empty()) return fail(ENOENT);
  struct stat existing {};
  const bool exists = ::stat(target_.c_str(), &existing) == 0;
  if (!exists && errno != ENOENT) return fail(errno);
  if (exists && S_ISDIR(existing.st_mode)) return fail(EISDIR);
  const bool opened = exists && !S_ISREG(existing.st_mode) ? openInPlace() : openBeside();
  if (!opened) return false;
  open_ = true;
  // Unbuffered: the buffer here is the only one, so a short write shows up where it happened.
  return QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

bool AtomicFile::openInPlace() {
  inPlace_ = true;
  // No O_TRUNC: a device or a pipe has nothing to cut, and the name may lead to one only now.
  fd_ = ::open(target_.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (fd_ < 0) return fail(errno);
  struct stat opened {};
  if (::fstat(fd_, &opened) == 0 && S_ISREG(opened.st_mode)) {
    // Replaced by a regular file between the look and the open: write it the safe way.
    ::close(fd_);
    fd_ = -1;
    inPlace_ = false;
    return openBeside();
  }
  const off_t start = ::lseek(fd_, 0, SEEK_CUR);
  seekable_ = start >= 0;
  position_ = size_ = std::max<qint64>(start, 0);
  return true;
}

bool AtomicFile::openBeside() {
  inPlace_ = false;
  if (!resolveLinks(target_)) return fail(errno);
  struct stat existing {};
  keepMode_ = ::stat(target_.c_str(), &existing) == 0 && S_ISREG(existing.st_mode);
  mode_ = keepMode_ ? existing.st_mode & 07777U : 0;
  const std::string folder = folderOf(target_);
  // A file without a name until it is complete: nothing to remove, whatever ends the program.
  // Linking it into place needs /proc where the process lacks the right to link by descriptor.
#ifdef O_TMPFILE
  if (::access("/proc/self/fd", X_OK) == 0) {
    fd_ = ::open(folder.c_str(), O_WRONLY | O_TMPFILE | O_CLOEXEC, 0666);
    unnamed_ = fd_ >= 0;
  }
#endif
  if (fd_ < 0) {
    // File systems without them (FAT, NFS, some FUSE) get a named one, which a signal removes.
    slot_ = takeSlot();
    fd_ = makeNamed(target_, slot_, temporary_, [](const std::string& name) {
      return ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    });
    if (fd_ < 0) {
      const int reason = errno;
      releaseSlot(slot_);
      slot_ = -1;
      temporary_.clear();
      return fail(reason);
    }
  }
  if (keepMode_) ::fchmod(fd_, mode_);
  seekable_ = true;
  position_ = size_ = 0;
  return true;
}

qint64 AtomicFile::writeData(const char* data, qint64 length) {
  if (failed_) return -1;
  pending_.append(data, static_cast<qsizetype>(length));
  if (pending_.size() >= kChunk && !drain()) return -1;
  return length;
}

bool AtomicFile::drain() {
  const char* data = pending_.constData();
  qsizetype left = pending_.size();
  // A short write is retried for the rest, which then fails with the system's reason.
  while (!failed_ && left > 0) {
    const ssize_t written = ::write(fd_, data, static_cast<size_t>(left));
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      fail(written < 0 ? errno : ENOSPC);
      break;
    }
    data += written;
    left -= written;
    position_ += written;
    size_ = std::max(size_, position_);
  }
  pending_.clear();
  return !failed_;
}

bool AtomicFile::seek(qint64 position) {
  if (!isOpen() || !drain()) return false;
  if (!seekable_) return fail(ESPIPE);
  if (::lseek(fd_, static_cast<off_t>(position), SEEK_SET) < 0) return fail(errno);
  position_ = position;
  return QIODevice::seek(position);
}

qint64 AtomicFile::size() const {
  // Pending bytes go where the file stands: every seek drains them first.
  return std::max(size_, position_ + pending_.size());
}

bool AtomicFile::fail(int error) {
  if (!failed_) {
    failed_ = true;
    error_ = reasonOf(error);
    setErrorString(error_);
  }
  return false;
}

void AtomicFile::discard() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
  releaseSlot(slot_);
  slot_ = -1;
  open_ = false;
}

bool AtomicFile::commit() {
  if (!isOpen()) return false;
  drain();
  QIODevice::close();
  if (failed_) {
    discard();
    return false;
  }
  if (inPlace_) {
    const int closed = ::close(fd_);
    fd_ = -1;
    open_ = false;
    return closed == 0 || errno == EINTR || fail(errno);
  }
  // On the disk before its name is: a crash just after the rename must not leave it empty.
  if (::fsync(fd_) != 0 && errno != EINVAL) {
    fail(errno);
    discard();
    return false;
  }
  if (unnamed_) {
    // Linked under a temporary name first: a link cannot take the place of an existing file.
    slot_ = takeSlot();
    const std::string descriptor = "/proc/self/fd/" + std::to_string(fd_);
    const int linked = makeNamed(target_, slot_, temporary_, [&](const std::string& name) {
      return ::linkat(AT_FDCWD, descriptor.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW);
    });
    if (linked < 0) {
      fail(errno);
      temporary_.clear();
      discard();
      return false;
    }
  }
  const int closed = ::close(fd_);
  fd_ = -1;
  if ((closed != 0 && errno != EINTR) || ::rename(temporary_.c_str(), target_.c_str()) != 0) {
    fail(errno);
    discard();
    return false;
  }
  // Renamed: the name is the file's now, not a temporary one to remove.
  temporary_.clear();
  releaseSlot(slot_);
  slot_ = -1;
  open_ = false;
  return true;
}

}  // namespace pictures
