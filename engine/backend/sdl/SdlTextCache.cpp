/*
 * Renders text to white images on request and keeps them in a list, most recently used first, with
 * a hash index whose keys are views of the strings inside the list's entries. An image goes into
 * the shared atlas when that takes it, and otherwise into a texture the entry owns and must
 * destroy. Look-ups compare the atlas's generation with the one last seen and first drop the
 * entries whose pages were cleared. beginFrame() has to run before a frame's drawing, because the
 * frame number it advances is what protects images in use from eviction.
 */
#include "engine/backend/sdl/SdlTextCache.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Debug.h"
#include "engine/render/TtfLibrary.h"

namespace engine {
namespace {
constexpr int kMaxSize = 512;  // pixels; larger requests draw scaled up from here
constexpr std::size_t kMaxFonts = 48;
}  // namespace

SdlTextCache::SdlTextCache(SDL_Renderer* renderer, SdlAtlas& atlas, std::string fontPath, std::size_t capacity)
    : renderer_(renderer), fontPath_(std::move(fontPath)), capacity_(std::max<std::size_t>(capacity, 1)),
      atlas_(atlas) {}

SdlTextCache::~SdlTextCache() {
    for (auto& e : entries_)
        if (e.own && e.image.texture) SDL_DestroyTexture(e.image.texture);
    for (auto& [size, f] : fonts_) ttf().closeFont(f);
}

int SdlTextCache::sizeStep(float pixels) {
    // Written as a negation so that NaN, like zero and negative sizes, ends here and never reaches
    // the logarithm.
    if (!(pixels > 0)) return 1;
    if (pixels <= 16) return std::max(1, static_cast<int>(std::lround(pixels)));
    // Above 16 px, steps of about 6 %: too small to see, few enough to cache.
    constexpr double kStep = 1.06;
    // k is the nearest whole power of 1.06: 30 px gives 58.37, so k = 58, and 1.06^58 = 29.36 is
    // rendered at 29 px.
    double k = std::round(std::log(static_cast<double>(pixels)) / std::log(kStep));
    return std::min(kMaxSize, static_cast<int>(std::lround(std::pow(kStep, k))));
}

bool SdlTextCache::fontAvailable() { return font(16) != nullptr; }

TTF_Font* SdlTextCache::font(int size, int style) {
    // One failed open is remembered for good, so the error is logged once and later texts do not
    // try the file again.
    if (fontMissing_) return nullptr;
    style &= kBold | kItalic;
    if (auto it = fonts_.find({size, style}); it != fonts_.end()) return it->second;
    if (fonts_.size() >= kMaxFonts) {
        // Fonts are cheap to reopen; images made with them stay valid.
        for (auto& [s, f] : fonts_) ttf().closeFont(f);
        fonts_.clear();
    }
    // The window's session has opened the library.
    TTF_Font* f = ttf().openFont(fontPath_.c_str(), size);
    if (!f) {
        fontMissing_ = true;
        Debug::logError("cannot open the font " + fontPath_ + ": " + TTF_GetError() + "; text is not drawn");
        return nullptr;
    }
    ttf().setFontStyle(f, ((style & kBold) ? TTF_STYLE_BOLD : 0) | ((style & kItalic) ? TTF_STYLE_ITALIC : 0));
    fonts_.emplace(std::pair{size, style}, f);
    return f;
}

void SdlTextCache::beginFrame() {
    ++frame_;
    // Start the pages afresh; texts come back as they are drawn again.
    if (atlas_.full()) atlas_.clear();
    if (generation_ != atlas_.generation()) dropCleared();
    evictUnused();
}

void SdlTextCache::dropCleared() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // Taken before the erase, which invalidates it.
        auto next = std::next(it);
        if (!it->own) erase(it);
        it = next;
    }
    generation_ = atlas_.generation();
}

void SdlTextCache::erase(std::list<Entry>::iterator it) {
    if (it->own && it->image.texture) SDL_DestroyTexture(it->image.texture);
    // The index's key is a view of the entry's own string, so it has to go before the entry does.
    index_.erase(it->key);
    entries_.erase(it);
}

void SdlTextCache::evictUnused() {
    while (entries_.size() > capacity_ && entries_.back().frame < frame_) erase(std::prev(entries_.end()));
}

// own tells the caller who frees the texture: false for an atlas page, true for one made here. It
// is true even when SDL could not create that texture, so whoever destroys it checks the pointer
// as well.
SdlImage SdlTextCache::render(std::string_view text, int size, int column, int wrapWidth, int style, bool& own) {
    own = false;
    TTF_Font* f = font(size, style);
    if (!f || text.empty()) return {};
    ttf().setFontWrappedAlign(f, column == 0   ? TTF_WRAPPED_ALIGN_LEFT
                               : column == 1 ? TTF_WRAPPED_ALIGN_CENTER
                                             : TTF_WRAPPED_ALIGN_RIGHT);
    const std::string line(text);
    SDL_Surface* rendered = ttf().renderUtf8BlendedWrapped(f, line.c_str(), SDL_Color{255, 255, 255, 255},
                                                           static_cast<Uint32>(wrapWidth));
    if (!rendered) return {};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    // Freed before rgba is tested, so that a failed conversion does not leak it.
    SDL_FreeSurface(rendered);
    if (!rgba) return {};
    SdlImage image = atlas_.add(rgba->w, rgba->h, static_cast<const Uint8*>(rgba->pixels), rgba->pitch);
    if (!image.texture) {
        image = {SDL_CreateTextureFromSurface(renderer_, rgba), {0, 0, 1, 1}, rgba->w, rgba->h};
        if (image.texture) {
            // Filtered like the atlas pages: scaled, a long text would otherwise lose and double columns.
            SDL_SetTextureBlendMode(image.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(image.texture, SDL_ScaleModeLinear);
        }
        own = true;
    }
    SDL_FreeSurface(rgba);
    return image;
}

SdlImage SdlTextCache::white() {
    if (generation_ != atlas_.generation()) dropCleared();
    // The length is given because the name starts with a zero byte. The keys get() builds end in a
    // digit, so none of them can equal this one.
    key_.assign("\0white", 6);
    if (auto it = index_.find(key_); it != index_.end()) {
        it->second->frame = frame_;
        return it->second->image;
    }
    const Uint8 pixels[4 * 4 * 4] = {255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,
                                     255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,
                                     255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,
                                     255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
    SdlImage image = atlas_.add(4, 4, pixels, 16);
    // A refusal is not kept, so the next call tries the atlas again.
    if (!image.texture) return {};
    entries_.push_back({key_, image, false, frame_});  // at the back: the first to go when unused
    index_.emplace(entries_.back().key, std::prev(entries_.end()));
    return image;
}

SdlImage SdlTextCache::get(std::string_view text, int size, int column, int wrapWidth, int style) {
    size = std::clamp(size, 1, kMaxSize);
    wrapWidth = std::max(0, wrapWidth);
    style &= kBold | kItalic;
    if (generation_ != atlas_.generation()) dropCleared();
    // "Hi" at size 16, centred, unwrapped and plain becomes "Hi", a zero byte, then "16,1,0,0".
    // Reusing key_ saves an allocation on most look-ups.
    key_.assign(text);
    key_ += '\0';
    key_ += std::to_string(size) + ',' + std::to_string(column) + ',' + std::to_string(wrapWidth) + ',' +
            std::to_string(style);
    if (auto it = index_.find(key_); it != index_.end()) {
        it->second->frame = frame_;
        // Moves the node to the front without invalidating iterators, so the index needs no
        // change.
        entries_.splice(entries_.begin(), entries_, it->second);
        return it->second->image;
    }
    bool own = false;
    SdlImage image = render(text, size, column, wrapWidth, style, own);
    // A null image is kept too, so a text that cannot be drawn is not rendered again on each call.
    // The new entry carries the current frame, which keeps evictUnused() below from removing it.
    entries_.push_front({key_, image, own, frame_});
    index_.emplace(entries_.front().key, entries_.begin());
    evictUnused();
    return image;
}

}  // namespace engine
