#pragma once
// An RGBA8 picture in memory, row 0 at the top. PNG and JPEG bytes decode into it without a window.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Color.h"

namespace engine {

class Texture {
public:
    // Largest width or height accepted, so that a hostile image header cannot ask for gigabytes.
    static constexpr int maxSize = 8192;

    std::string name;

    // Transparent black, width × height. Throws std::invalid_argument unless both lie in [1, maxSize].
    static Texture create(int width, int height);
    // Takes width × height × 4 bytes, rows from the top. Throws std::invalid_argument for other sizes.
    static Texture fromPixels(int width, int height, std::vector<std::uint8_t> rgba);

    int width() const { return width_; }
    int height() const { return height_; }
    // width × height × 4 bytes (r, g, b, a), rows from the top.
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }

    // Throw std::out_of_range outside the texture.
    Color32 pixel(int x, int y) const;
    void setPixel(int x, int y, Color32 color);

    // Decodes PNG or JPEG bytes and takes the image's size. Any other bytes, or an image larger than
    // maxSize, return false and leave the texture as it was.
    bool loadImage(const std::vector<std::uint8_t>& bytes);
    // The texture as PNG bytes; empty when it has no pixels.
    std::vector<std::uint8_t> encodeToPNG() const;

private:
    std::size_t offset(int x, int y) const;

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace engine
