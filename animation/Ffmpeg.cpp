#include "animation/Ffmpeg.h"

#include <dlfcn.h>

#include <type_traits>
#include <utility>

namespace animation {

namespace {

struct Loaded {
  Ffmpeg functions;
  QString error;
  bool ok = false;
};

// A library by the name its major version gives it, as the linker would have recorded it.
void* openLibrary(const char* name, QString& error) {
  void* library = dlopen(name, RTLD_NOW | RTLD_LOCAL);
  if (!library)
    error = QStringLiteral("this system has no FFmpeg library %1 for videos (%2)")
                .arg(QLatin1String(name), QString::fromLocal8Bit(dlerror()));
  return library;
}

Loaded load() {
  Loaded loaded;
  void* avutil = nullptr;
  void* avcodec = nullptr;
  void* avformat = nullptr;
  void* swscale = nullptr;
  const std::pair<void**, const char*> libraries[] = {
      {&avutil, "libavutil.so." AV_STRINGIFY(LIBAVUTIL_VERSION_MAJOR)},
      {&avcodec, "libavcodec.so." AV_STRINGIFY(LIBAVCODEC_VERSION_MAJOR)},
      {&avformat, "libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR)},
      {&swscale, "libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR)}};
  for (const auto& [library, name] : libraries)
    if (!(*library = openLibrary(name, loaded.error))) return loaded;
  // The libraries stay loaded for the rest of the run, as linked ones would.
  const auto find = [&loaded](void* library, const char* name, auto& slot) {
    void* const function = dlsym(library, name);
    if (!function && loaded.error.isEmpty())
      loaded.error = QStringLiteral("this system's FFmpeg has no %1").arg(QLatin1String(name));
    // POSIX gives functions as void pointers.
    slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(function);  // NOLINT
  };
#define MAZE_FFMPEG_FIND(library, name) find(library, #name, loaded.functions.name);
  MAZE_FFMPEG_FUNCTIONS(MAZE_FFMPEG_FIND)
#undef MAZE_FFMPEG_FIND
  loaded.ok = loaded.error.isEmpty();
  return loaded;
}

}  // namespace

const Ffmpeg* ffmpeg(QString* error) {
  static const Loaded loaded = load();
  if (loaded.ok) return &loaded.functions;
  if (error) *error = loaded.error;
  return nullptr;
}

}  // namespace animation
