/*
 * Encodes a raster image row by row through libpng into a newly opened file. Each failure sets
 * error to the path with a reason and returns false; a file already begun stays on disk.
 */
#include "tools/render/PngFile.h"

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

bool WritePng(const std::string& path, const TRasterImage& image, std::string& error) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    error = path + ": " + std::strerror(errno);
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // A null png leaves info null too, so this one test covers both; png_destroy_write_struct
  // accepts a null struct.
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    std::fclose(file);
    error = path + ": libpng could not start";
    return false;
  }
  // libpng reports its errors by jumping back here.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    error = path + ": libpng failed to write the image";
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, image.Width(), image.Height(), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  // The image holds 32-bit words; the file takes three bytes a pixel, red first.
  std::vector<png_byte> row(static_cast<size_t>(image.Width()) * 3);
  for (int32_t y = 0; y < image.Height(); ++y) {
    const TRasterPixel* pixels = image.Row(y);
    for (int32_t x = 0; x < image.Width(); ++x) {
      // The casts keep the low eight bits of each shift: 0x123456 gives 0x12, 0x34, 0x56.
      row[3 * x] = static_cast<png_byte>(pixels[x] >> 16);
      row[3 * x + 1] = static_cast<png_byte>(pixels[x] >> 8);
      row[3 * x + 2] = static_cast<png_byte>(pixels[x]);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Closing flushes what stdio still buffers, so a full disk may show only here.
  if (std::fclose(file) != 0) {
    error = path + ": " + std::strerror(errno);
    return false;
  }
  return true;
}
