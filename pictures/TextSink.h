#pragma once

#include <QIODevice>
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

namespace pictures {

// Text written to a device in large pieces, so that a picture of millions of rows costs few
// writes. Once a write has failed, the rest is dropped and ok() stays false.
class TextSink {
 public:
  explicit TextSink(QIODevice& out) : out_(out) { buffer_.reserve(kChunk + 256); }
  TextSink(const TextSink&) = delete;
  TextSink& operator=(const TextSink&) = delete;
  ~TextSink() { flush(); }

  TextSink& operator<<(std::string_view text) {
    buffer_.append(text);
    if (buffer_.size() >= kChunk) flush();
    return *this;
  }
  TextSink& operator<<(int64_t n) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    return *this << std::string_view(digits, static_cast<size_t>(end - digits));
  }
  // True while everything so far has reached the device.
  bool flush() {
    if (ok_ && !buffer_.empty())
      ok_ = out_.write(buffer_.data(), static_cast<qint64>(buffer_.size())) ==
            static_cast<qint64>(buffer_.size());
    buffer_.clear();
    return ok_;
  }

 private:
  static constexpr size_t kChunk = size_t{64} * 1024;
  QIODevice& out_;
  std::string buffer_;
  bool ok_ = true;
};

}  // namespace pictures
