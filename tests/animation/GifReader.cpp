#include "tests/animation/GifReader.h"

#include <gif_lib.h>

#include <cstring>

namespace animation_test {

namespace {

bool isLoopBlock(const ExtensionBlock& block) {
  return block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11 &&
         std::memcmp(block.Bytes, "NETSCAPE2.0", 11) == 0;
}

}  // namespace

std::optional<Gif> readGif(const QString& path) {
  int code = 0;
  GifFileType* file = DGifOpenFileName(path.toLocal8Bit().constData(), &code);
  if (!file) return std::nullopt;
  if (DGifSlurp(file) != GIF_OK || !file->SColorMap) {
    DGifCloseFile(file, &code);
    return std::nullopt;
  }
  Gif gif;
  gif.colours = file->SColorMap->ColorCount;
  // Blocks before an image come with it; those after the last one with the file.
  for (int i = 0; i < file->ExtensionBlockCount; ++i)
    gif.loops = gif.loops || isLoopBlock(file->ExtensionBlocks[i]);
  if (file->ImageCount > 0)
    for (int i = 0; i < file->SavedImages[0].ExtensionBlockCount; ++i)
      gif.loops = gif.loops || isLoopBlock(file->SavedImages[0].ExtensionBlocks[i]);
  QImage canvas(file->SWidth, file->SHeight, QImage::Format_RGB32);
  canvas.fill(Qt::black);
  for (int i = 0; i < file->ImageCount; ++i) {
    const SavedImage& image = file->SavedImages[i];
    const ColorMapObject* map =
        image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : file->SColorMap;
    const GifImageDesc& d = image.ImageDesc;
    for (int y = 0; y < d.Height; ++y)
      for (int x = 0; x < d.Width; ++x) {
        const GifColorType c = map->Colors[image.RasterBits[y * d.Width + x]];
        canvas.setPixel(d.Left + x, d.Top + y, qRgb(c.Red, c.Green, c.Blue));
      }
    GraphicsControlBlock control{};
    DGifSavedExtensionToGCB(file, i, &control);
    gif.delays.push_back(control.DelayTime);
    gif.frames.push_back(canvas.copy());
  }
  DGifCloseFile(file, &code);
  return gif;
}

}  // namespace animation_test
