/*
 * Holds pictures as tightly packed RGBA bytes and moves them to and from PNG and JPEG through SDL
 * surfaces. Loading runs in stages: the format is told from its first bytes, the size is read from
 * the header, and SDL_image decodes what passes both tests. The members change after all of that
 * has worked, so a failed load costs the texture nothing. Encoding goes the other way, through a
 * small SDL stream that writes into a byte vector. Pixel access goes through offset(), which holds
 * the bounds check.
 */
#include "engine/render/Texture.h"

#include <SDL.h>

#include <cstring>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/render/ImageLibrary.h"

namespace engine {
namespace {

struct Size {
    int width, height;
};

// Returns 32 bits so that bigEndian32 can shift the upper half by 16 without reaching a sign bit.
// Bytes 0x01 0x02 give 1 * 256 + 2 = 258.
std::uint32_t bigEndian16(const std::uint8_t* p) { return (std::uint32_t(p[0]) << 8) | p[1]; }
std::uint32_t bigEndian32(const std::uint8_t* p) { return (bigEndian16(p) << 16) | bigEndian16(p + 2); }

bool isPng(const std::vector<std::uint8_t>& b) {
    static const std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return b.size() >= 8 && std::memcmp(b.data(), signature, 8) == 0;
}
bool isJpeg(const std::vector<std::uint8_t>& b) { return b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF; }

// Image size from the header, read before decoding so that an oversized image is refused unallocated.
std::optional<Size> pngSize(const std::vector<std::uint8_t>& b) {
    // Signature, then the IHDR chunk: length, "IHDR", width, height.
    if (b.size() < 24 || std::memcmp(b.data() + 12, "IHDR", 4) != 0) return std::nullopt;
    // The signature takes 8 bytes, the chunk length 4 and the type 4, which puts the width at 16
    // and the height at 20; hence the 24 bytes asked for above.
    std::uint32_t w = bigEndian32(b.data() + 16), h = bigEndian32(b.data() + 20);
    // A larger value has no int to hold it and could come out negative, below the upper limit that
    // decode() tests.
    if (w > 0x7FFFFFFF || h > 0x7FFFFFFF) return std::nullopt;
    return Size{static_cast<int>(w), static_cast<int>(h)};
}

// Walks the marker segments after the two-byte start marker until a frame header gives the size.
// The caller must have checked the signature, since the first two bytes are skipped unread.
std::optional<Size> jpegSize(const std::vector<std::uint8_t>& b) {
    std::size_t i = 2;
    while (i + 4 <= b.size()) {
        if (b[i] != 0xFF) return std::nullopt;
        std::uint8_t marker = b[i + 1];
        // Any number of 0xFF bytes may stand before a marker; stepping by one keeps the last of
        // them as the marker's prefix.
        if (marker == 0xFF) {  // fill byte
            ++i;
            continue;
        }
        std::size_t length = bigEndian16(b.data() + i + 2);
        // 0xC4, 0xC8 and 0xCC lie in the range of the frame markers but do not start a frame:
        // Huffman tables, a reserved code and arithmetic coding conditions.
        bool startOfFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startOfFrame) {
            // After the marker (2 bytes), length (2) and sample precision (1) come the height at i
            // + 5 and the width at i + 7, so the header must reach i + 9.
            if (i + 9 > b.size()) return std::nullopt;
            return Size{static_cast<int>(bigEndian16(b.data() + i + 7)), static_cast<int>(bigEndian16(b.data() + i + 5))};
        }
        // The length counts its own two bytes but not the marker's. A segment at 2 with length 16
        // puts the next marker at 2 + 2 + 16 = 20.
        if (length < 2) return std::nullopt;
        i += 2 + length;
    }
    return std::nullopt;
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Only the two formats the game ships; SDL_image's other decoders (TGA has no signature) would take
// garbage for a picture.
SurfacePtr decode(const std::vector<std::uint8_t>& bytes) {
    // SDL_RWFromConstMem takes the byte count as an int.
    if (bytes.size() > static_cast<std::size_t>(INT32_MAX)) return nullptr;
    bool png = isPng(bytes), jpeg = isJpeg(bytes);
    if (!png && !jpeg) return nullptr;
    auto size = png ? pngSize(bytes) : jpegSize(bytes);
    // A side of 8192 passes and 8193 does not; a header that gives 0 for a side is refused too.
    if (!size || size->width < 1 || size->height < 1 || size->width > Texture::maxSize || size->height > Texture::maxSize)
        return nullptr;
    const ImageLibrary* library = ImageLibrary::get();
    if (!library) return nullptr;
    // The stream reads the caller's bytes in place, so it is closed here, before they can go away.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return nullptr;
    SurfacePtr image(png ? library->loadPngRw(rw) : library->loadJpgRw(rw));
    SDL_RWclose(rw);
    if (!image) return nullptr;
    // RGBA32 names the byte order r, g, b, a on either endianness, which is the layout of pixels_.
    // A failed conversion gives null, which loadImage() treats like a failed decode.
    return SurfacePtr(SDL_ConvertSurfaceFormat(image.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

// An SDL stream that appends what is written to a byte vector.
Sint64 vectorSize(SDL_RWops* rw) { return static_cast<Sint64>(static_cast<std::vector<std::uint8_t>*>(rw->hidden.unknown.data1)->size()); }
// The stream can neither seek nor be read: it takes bytes in the order they are written.
Sint64 vectorSeek(SDL_RWops*, Sint64, int) { return -1; }
size_t vectorRead(SDL_RWops*, void*, size_t, size_t) { return 0; }
// SDL counts in objects, not bytes: size * count bytes are appended and count is returned to
// report a full write.
size_t vectorWrite(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(rw->hidden.unknown.data1);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size * count);
    return count;
}
// Frees the stream alone; the vector belongs to encodeToPNG().
int vectorClose(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}

}  // namespace

Texture Texture::create(int width, int height) {
    if (width < 1 || height < 1 || width > maxSize || height > maxSize)
        throw std::invalid_argument("Texture::create: size " + std::to_string(width) + " x " + std::to_string(height) +
                                    " outside 1 to " + std::to_string(maxSize));
    Texture texture;
    texture.width_ = width;
    texture.height_ = height;
    // Widened before multiplying. The largest texture takes 8192 * 8192 * 4 = 268435456 bytes.
    texture.pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
    return texture;
}

Texture Texture::fromPixels(int width, int height, std::vector<std::uint8_t> rgba) {
    // create() checks the sides and sets the byte count to compare with; its blank pixels are then
    // replaced by the caller's. A 2 x 2 texture needs 16 bytes.
    Texture texture = create(width, height);
    if (rgba.size() != texture.pixels_.size())
        throw std::invalid_argument("Texture::fromPixels: " + std::to_string(rgba.size()) + " bytes for " +
                                    std::to_string(width) + " x " + std::to_string(height));
    texture.pixels_ = std::move(rgba);
    return texture;
}

// Byte index of a pixel's red channel. In a texture 4 wide, pixel (1, 2) starts at (2 * 4 + 1) * 4
// = 36. A texture without pixels has sides of 0, so every coordinate throws.
std::size_t Texture::offset(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        throw std::out_of_range("Texture \"" + name + "\": pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                                ") outside " + std::to_string(width_) + " x " + std::to_string(height_));
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
}

Color32 Texture::pixel(int x, int y) const {
    const std::uint8_t* p = pixels_.data() + offset(x, y);
    return {p[0], p[1], p[2], p[3]};
}

void Texture::setPixel(int x, int y, Color32 color) {
    std::uint8_t* p = pixels_.data() + offset(x, y);
    p[0] = color.r;
    p[1] = color.g;
    p[2] = color.b;
    p[3] = color.a;
}

bool Texture::loadImage(const std::vector<std::uint8_t>& bytes) {
    SurfacePtr image = decode(bytes);
    if (!image) return false;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(image->w) * static_cast<std::size_t>(image->h) * 4);
    std::size_t row = static_cast<std::size_t>(image->w) * 4;
    if (SDL_LockSurface(image.get()) != 0) return false;
    // Copied row by row because a surface's pitch may be longer than its visible row, while
    // pixels_ has no padding.
    for (int y = 0; y < image->h; ++y)
        std::memcpy(pixels.data() + static_cast<std::size_t>(y) * row,
                    static_cast<const std::uint8_t*>(image->pixels) + static_cast<std::size_t>(y) * static_cast<std::size_t>(image->pitch), row);
    SDL_UnlockSurface(image.get());
    width_ = image->w;
    height_ = image->h;
    pixels_ = std::move(pixels);
    return true;
}

std::vector<std::uint8_t> Texture::encodeToPNG() const {
    std::vector<std::uint8_t> out;
    const ImageLibrary* library = ImageLibrary::get();
    if (pixels_.empty() || !library) return out;
    // The surface borrows pixels_ instead of copying them, so it must go before they change. The
    // cast is there because SDL takes a plain pointer; saving reads the pixels.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels_.data()), width_, height_, 32,
                                                          width_ * 4, SDL_PIXELFORMAT_RGBA32));
    SDL_RWops* rw = SDL_AllocRW();
    // Either of the two can fail alone. The surface frees itself, while the stream has no close
    // function yet and is freed by hand.
    if (!surface || !rw) {
        if (rw) SDL_FreeRW(rw);
        return {};
    }
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->size = vectorSize;
    rw->seek = vectorSeek;
    rw->read = vectorRead;
    rw->write = vectorWrite;
    rw->close = vectorClose;
    rw->hidden.unknown.data1 = &out;
    // The 1 hands the stream over to be closed by the save. A failed save may have written part of
    // the file, so an empty vector is returned in place of out.
    if (library->savePngRw(surface.get(), rw, 1) != 0) return {};
    return out;
}

}  // namespace engine
