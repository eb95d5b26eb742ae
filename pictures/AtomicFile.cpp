#include "pictures/AtomicFile.h"

#include <algorithm>

namespace pictures {

AtomicFile::AtomicFile(const QString& path) : file_(path) {}

// Never committed: QSaveFile drops the temporary file.
AtomicFile::~AtomicFile() = default;

bool AtomicFile::open() {
  // Unbuffered, so that a short write shows up at the write that was cut short.
  if (!file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    fail(file_.errorString());
    return false;
  }
  return QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 AtomicFile::writeData(const char* data, qint64 length) {
  if (failed_) return -1;
  pending_.append(data, static_cast<qsizetype>(length));
  if (pending_.size() >= kChunk && !drain()) return -1;
  return length;
}

bool AtomicFile::drain() {
  const char* data = pending_.constData();
  qint64 left = pending_.size();
  // A short write is retried for the rest, which then fails with the system's reason.
  while (!failed_ && left > 0) {
    const qint64 written = file_.write(data, left);
    if (written <= 0) {
      fail(file_.errorString());
      break;
    }
    data += written;
    left -= written;
  }
  pending_.clear();
  return !failed_;
}

bool AtomicFile::seek(qint64 position) {
  if (!isOpen() || !drain()) return false;
  if (!file_.seek(position)) {
    fail(file_.errorString());
    return false;
  }
  return QIODevice::seek(position);
}

qint64 AtomicFile::size() const {
  // Pending bytes go where the file stands: every seek drains them first.
  return std::max(file_.size(), file_.pos() + pending_.size());
}

void AtomicFile::fail(const QString& reason) {
  if (failed_) return;
  failed_ = true;
  error_ = reason;
  setErrorString(reason);
}

bool AtomicFile::commit() {
  if (!isOpen()) return false;
  drain();
  QIODevice::close();
  if (failed_) {
    file_.cancelWriting();
    file_.commit();  // removes the temporary file
    return false;
  }
  if (!file_.commit()) {
    fail(file_.errorString());
    return false;
  }
  return true;
}

}  // namespace pictures
