/*
 * Produces encoded image bytes for the tests. makeImage asks a pixel function for each colour,
 * fills an SDL surface, has SDL_image encode it into a temporary file and returns that file's
 * bytes after deleting it. solid supplies the function for one-colour images.
 */
#pragma once
// PNG and JPEG files made with SDL_image from a surface whose pixels the test chooses.
#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "TempAssets.h"
#include "engine/render/Color.h"

namespace engine::testing_support {

using PixelFn = std::function<Color32(int x, int y)>;

enum class ImageFormat { Png, Jpeg };

inline std::vector<std::uint8_t> makeImage(ImageFormat format, int width, int height, const PixelFn& pixel) {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) throw std::runtime_error(SDL_GetError());
    for (int y = 0; y < height; ++y) {
        // A row may be padded beyond width * 4 bytes, so rows are stepped by pitch.
        auto* row = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < width; ++x) {
            Color32 c = pixel(x, y);
            // RGBA32 fixes the byte order in memory on any platform, so the channels are copied as
            // bytes rather than as a packed integer.
            std::uint8_t rgba[4] = {c.r, c.g, c.b, c.a};
            std::memcpy(row + x * 4, rgba, 4);
        }
    }
    static int counter = 0;
    auto file = std::filesystem::temp_directory_path() /
                ("rollbound-image-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    int failed = format == ImageFormat::Png ? IMG_SavePNG(surface, file.c_str()) : IMG_SaveJPG(surface, file.c_str(), 95);
    // Freed before the result is checked, so the surface is released on failure too.
    SDL_FreeSurface(surface);
    if (failed) throw std::runtime_error(std::string("cannot write test image: ") + IMG_GetError());
    auto bytes = readBytes(file);
    std::filesystem::remove(file);
    return bytes;
}

inline PixelFn solid(Color32 c) {
    // The colour is captured by value, so the function can outlive the argument.
    return [c](int, int) { return c; };
}

}  // namespace engine::testing_support
