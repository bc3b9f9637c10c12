#pragma once
// Writes a raster image as an 8-bit RGB PNG file.
#include <string>

#include "raster/RasterSurface.h"

bool WritePng(const std::string& path, const TRasterImage& image, std::string& error);
