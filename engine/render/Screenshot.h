// PNG files of RGBA8 images (screenshots of the back buffer, test captures).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

/// Writes RGBA8 pixels (rows top-down) to a PNG file; false with a reason on failure.
bool WritePng(const std::string& path, const std::vector<uint8_t>& rgba, int width, int height,
              std::string* error = nullptr);
/// Reads a PNG file as RGBA8 rows top-down; false with a reason on failure.
bool ReadPng(const std::string& path, std::vector<uint8_t>& rgba, int& width, int& height,
             std::string* error = nullptr);

}  // namespace Engine
