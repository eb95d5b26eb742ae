#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QSaveFile>
#include <QString>

namespace pictures {

// A file that appears whole or not at all. Writes go to a temporary file beside it, which replaces
// the file only when every byte has reached it; otherwise the temporary file is removed and an
// earlier file of that name is left as it was.
//
// QSaveFile alone does not do for this: a write the disk cuts short during its final flush is
// not reported, and the shortened file would be committed. Here every write is checked to the
// last byte, which also makes the failure say why (no space left, file too large).
class AtomicFile final : public QIODevice {
 public:
  explicit AtomicFile(const QString& path);
  ~AtomicFile() override;

  // False with the reason in error() when the file cannot be created.
  bool open();
  // Replaces the file; false with the reason in error() when anything went wrong.
  bool commit();
  QString error() const { return error_; }

  // A muxer that writes an index at the end goes back to fill in sizes: what is pending is
  // written first, so the file's position and size are those of everything written so far.
  bool seek(qint64 position) override;
  qint64 size() const override;

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 length) override;

 private:
  bool drain();
  void fail(const QString& reason);

  static constexpr qsizetype kChunk = qsizetype{256} * 1024;
  QSaveFile file_;
  QByteArray pending_;
  QString error_;
  bool failed_ = false;
};

}  // namespace pictures
