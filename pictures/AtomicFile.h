#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <string>

namespace pictures {

// A file that appears whole or not at all. Writes go to a temporary file beside it, which replaces
// the file only when every byte has reached it; otherwise the temporary file is removed and an
// earlier file of that name is left as it was.
//
// A name that leads through symbolic links replaces the regular file at the end of them and
// keeps the links. A name that is, or leads to, something other than a regular file (a device, a
// pipe, a terminal: /dev/stdout) is written in place, as nothing could be put in its stead
// without destroying it; such a target may not be able to seek (isSequential()).
//
// Every write is checked to the last byte, and the failure says why in the program's language
// (no space left, file too large, no such folder, ...).
class AtomicFile final : public QIODevice {
 public:
  explicit AtomicFile(const QString& path);
  ~AtomicFile() override;
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  // False with the reason in error() when the file cannot be created.
  bool open();
  // Replaces the file; false with the reason in error() when anything went wrong.
  bool commit();
  QString error() const { return error_; }
  bool failed() const { return failed_; }

  // Whether the bytes go straight into the target rather than into a file that replaces it.
  bool inPlace() const { return inPlace_; }
  // A pipe or a terminal written in place: no going back to fill in what was left open.
  bool isSequential() const override { return open_ && !seekable_; }

  // A muxer that writes an index at the end goes back to fill in sizes: what is pending is
  // written first, so the file's position and size are those of everything written so far.
  bool seek(qint64 position) override;
  qint64 size() const override;

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 length) override;

 private:
  bool openInPlace();
  bool openBeside();
  bool drain();
  bool fail(int error);
  void discard();

  static constexpr qsizetype kChunk = qsizetype{256} * 1024;
  QString path_;
  std::string target_;     // the file replaced or written, in the file system's encoding
  std::string temporary_;  // the named temporary file, while there is one
  int fd_ = -1;
  int slot_ = -1;  // the temporary file's place among those a signal removes
  bool unnamed_ = false;
  bool inPlace_ = false;
  bool seekable_ = true;
  bool open_ = false;
  bool failed_ = false;
  bool keepMode_ = false;  // an existing file's permissions go over to its replacement
  unsigned mode_ = 0;
  qint64 position_ = 0;  // where the descriptor stands, pending bytes not counted
  qint64 size_ = 0;      // the bytes the descriptor holds
  QByteArray pending_;
  QString error_;
};

// The reason a call that failed with this errno gives, in the program's language.
QString reasonOf(int error);

// Removes the named temporary file of every AtomicFile neither committed nor dropped yet: a
// program ended by a signal calls it from its handler, where only such calls are safe.
void removeTemporaryFiles() noexcept;

}  // namespace pictures
