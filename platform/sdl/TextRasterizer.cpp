/*
 * Turns text and emoji into widths for layout and pixels for drawing, using SDL_ttf fonts found in
 * the environment, beside the program or on the system. FindFonts settles the paths and the
 * constructor opens the base fonts. After that, measuring and run rendering both begin with
 * PickFace, so a run is measured in the same face it is drawn in. Widths are taken once at a base
 * size, cached and scaled, while pictures come from fonts opened on demand at a few fixed sizes.
 * Both caches are filled from const methods, and the sized fonts stay open until the destructor
 * closes them.
 */
#include "platform/sdl/TextRasterizer.h"

#include "engine/core/Log.h"
#include "engine/render/Utf8.h"
#include "platform/sdl/SdlFiles.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <stb_image_resize.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace platform {

namespace {

// Metrics are taken at this size and scaled linearly.
constexpr int kBaseSize = 64;
// Noto Color Emoji holds bitmaps of one size only.
constexpr int kEmojiPointSize = 109;
// An emoji stands this many font sizes tall.
constexpr float kEmojiEm = 1.15f;
// Sizes runs are rasterised at; the GPU scales to the exact size.
constexpr std::array<int, 14> kRasterSizes{12, 16, 20, 24, 28, 32, 40, 48, 56, 64, 80, 96, 128, 160};
// When the width cache holds this many runs it is emptied whole, which bounds its memory without
// tracking which entries are old.
constexpr std::size_t kWidthCacheLimit = 8192;

// Opening the file is the test, and it goes through the same SdlFiles call that OpenFont uses, so
// a path accepted here is looked up the same way later.
bool Readable(const std::string& path) {
    SDL_RWops* file = SdlFiles::Open(path);
    if (!file)
        return false;
    SDL_RWclose(file);
    return true;
}

// SDL_ttf reads the font through the stream and closes it with the font.
TTF_Font* OpenFont(const std::string& path, int size) {
    SDL_RWops* file = SdlFiles::Open(path);
    return file ? TTF_OpenFontRW(file, 1, size) : nullptr;
}

// Order is priority: the first candidate that opens wins. An empty string means none did, and
// callers treat that as having no font.
std::string FirstReadable(std::initializer_list<const char*> candidates) {
    for (const char* candidate : candidates) {
        if (Readable(candidate))
            return candidate;
    }
    return {};
}

// An unset and an empty variable count the same and pass silently. A path that cannot be opened is
// logged and also gives an empty string, so FindFonts moves on to its next choice instead of
// failing.
std::string FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value)
        return {};
    if (!Readable(value)) {
        engine::Log::Warning(std::string(name) + " names no readable font file: " + value);
        return {};
    }
    return value;
}

// ARGB8888 surface rows into an RGBA image, offset by padding.
engine::Image ToImage(SDL_Surface* surface, int padding) {
    // RGBA32 names the byte order R, G, B, A on any processor, which is what lets whole rows be
    // copied as bytes below.
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    engine::Image image(converted->w + 2 * padding, converted->h + 2 * padding);
    SDL_LockSurface(converted);
    for (int row = 0; row < converted->h; ++row) {
        // Rows are stepped by pitch, not by width times 4, because SDL may pad the end of each
        // surface row.
        const auto* source = static_cast<const std::uint8_t*>(converted->pixels) + row * converted->pitch;
        std::copy_n(source, converted->w * 4, image.At(padding, row + padding));
    }
    SDL_UnlockSurface(converted);
    SDL_FreeSurface(converted);
    return image;
}

// The fonts the build ships in the fonts folder beside the program (copied
// from the system's font packages when it was built). A phone has no folder
// for the program: its fonts are assets, named relative to the package.
std::string Shipped(const char* fileName) {
    std::string path = std::string("fonts/") + fileName;
    if (char* base = SDL_GetBasePath()) {
        path = base + path;
        SDL_free(base);
    }
    return Readable(path) ? path : std::string();
}

// The shipped copy wins over the system paths, so the candidates are tried only when the build has
// no such file.
std::string ShippedOr(const char* fileName, std::initializer_list<const char*> candidates) {
    std::string shipped = Shipped(fileName);
    return shipped.empty() ? FirstReadable(candidates) : shipped;
}

}  // namespace

// Any of the three paths may come back empty. The fallback and text paths may also be equal, which
// the constructor checks before opening the file again.
FontPaths TextRasterizer::FindFonts() {
    FontPaths paths;
    paths.fallback =
        ShippedOr("DejaVuSans-Bold.ttf", {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"});
    paths.text = FromEnvironment("KNOCK_FONT");
    if (paths.text.empty())
        paths.text = Shipped("Quicksand-Bold.ttf");
    if (paths.text.empty()) {
        paths.text = FirstReadable({"/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
                                    "/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf",
                                    "/usr/share/fonts/truetype/dosis/Dosis-ExtraBold.ttf",
                                    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"});
    }
    paths.emoji = FromEnvironment("KNOCK_EMOJI_FONT");
    if (paths.emoji.empty())
        paths.emoji = ShippedOr("NotoColorEmoji.ttf", {"/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"});
    return paths;
}

// If SDL_ttf cannot start, the font pointers stay null and the line metrics keep their defaults,
// so the object can still be used for estimated measuring.
TextRasterizer::TextRasterizer(const FontPaths& paths) : _paths(paths) {
    if (TTF_Init() != 0) {
        engine::Log::Warning(std::string("SDL_ttf could not start, text is estimated: ") + TTF_GetError());
        return;
    }
    _ttfStarted = true;
    auto open = [](const std::string& path, int size) -> TTF_Font* {
        if (path.empty())
            return nullptr;
        TTF_Font* font = OpenFont(path, size);
        if (!font)
            engine::Log::Warning("Font " + path + " could not be opened: " + TTF_GetError());
        return font;
    };
    _text = open(_paths.text, kBaseSize);
    if (_text) {
        // Style belongs to the open font, so bold needs a second one. Switching a single font back
        // and forth would mix up regular and bold widths.
        _textBold = open(_paths.text, kBaseSize);
        TTF_SetFontStyle(_textBold, TTF_STYLE_BOLD);
        // Stored per pixel of font size: a line skip of 80 at base size 64 gives 1.25, and
        // LineHeight(32) then returns 40.
        _lineHeight = static_cast<float>(TTF_FontLineSkip(_text)) / kBaseSize;
        _ascent = static_cast<float>(TTF_FontAscent(_text)) / kBaseSize;
    } else {
        engine::Log::Warning("No text font found; text is measured by estimate and not drawn");
    }
    // When both paths name one file, the fallback could offer no glyph the text face lacks, so it
    // stays null.
    if (_paths.fallback != _paths.text)
        _fallback = open(_paths.fallback, kBaseSize);
    _emoji = open(_paths.emoji, kEmojiPointSize);
    // At least 1, because RunWidth divides by this height.
    if (_emoji)
        _emojiHeight = static_cast<float>(std::max(TTF_FontHeight(_emoji), 1));
}

TextRasterizer::~TextRasterizer() {
    // SizedFont never stores the shared emoji font in this map, so the loop after this one does
    // not close it a second time. Fonts must be closed before TTF_Quit.
    for (auto& [key, font] : _sizedFonts)
        TTF_CloseFont(font);
    for (TTF_Font* font : {_text, _textBold, _fallback, _emoji}) {
        if (font)
            TTF_CloseFont(font);
    }
    if (_ttfStarted)
        TTF_Quit();
}

// One face serves the whole run; runs are not split between fonts. Without the preferred font the
// answer is Text, and callers must then check whether a text font exists.
TextRasterizer::Face TextRasterizer::PickFace(std::string_view utf8, bool emoji) const {
    TTF_Font* preferred = emoji ? _emoji : _text;
    if (!preferred)
        return Face::Text;
    for (std::size_t position = 0; position < utf8.size();) {
        const char32_t codePoint = engine::Utf8::Decode(utf8, position);
        // The zero-width joiner and the two variation selectors only steer how their neighbours
        // are shown. A font without glyphs for them can still draw the run, so they do not count
        // against it.
        if (codePoint == 0x200D || codePoint == 0xFE0F || codePoint == 0xFE0E)
            continue;
        // The first code point the preferred face lacks decides. An emoji run drops to the text
        // face, and a text run goes to the fallback if that has this code point.
        if (!TTF_GlyphIsProvided32(preferred, codePoint)) {
            if (emoji)
                return Face::Text;
            return _fallback && TTF_GlyphIsProvided32(_fallback, codePoint) ? Face::Fallback : Face::Text;
        }
    }
    return emoji ? Face::Emoji : Face::Text;
}

// Width in pixels at the font's opening size, or -1 when the face has no font, which tells
// RunWidth to use the estimate.
float TextRasterizer::BaseWidth(std::string_view utf8, Face face, bool bold) const {
    TTF_Font* font =
        face == Face::Emoji ? _emoji : (face == Face::Fallback ? _fallback : (bold ? _textBold : _text));
    if (!font)
        return -1;
    std::string key;
    key.reserve(utf8.size() + 2);
    // The key is a face digit, a weight letter and the text, so bold "Hi" in the text face is
    // "0bHi". Font size is not part of it, because the cached width is scaled afterwards.
    key += static_cast<char>('0' + static_cast<int>(face));
    key += bold ? 'b' : 'r';
    key.append(utf8);
    if (auto it = _widthCache.find(key); it != _widthCache.end())
        return it->second;
    int width = 0;
    int height = 0;
    const std::string text(utf8);
    // A run SDL_ttf cannot measure counts as 0 wide, and that result is cached like any other.
    if (TTF_SizeUTF8(font, text.c_str(), &width, &height) != 0)
        width = 0;
    if (_widthCache.size() >= kWidthCacheLimit)
        _widthCache.clear();
    _widthCache.emplace(std::move(key), static_cast<float>(width));
    return static_cast<float>(width);
}

float TextRasterizer::RunWidth(std::string_view utf8, float fontSize, bool bold, bool emoji) const {
    const Face face = PickFace(utf8, emoji);
    const float base = BaseWidth(utf8, face, bold);
    if (base < 0)
        return engine::EstimatedTextMetrics::Shared().RunWidth(utf8, fontSize, bold, emoji);
    // Emoji scale by their line height, not by kBaseSize: a glyph 128 wide on a 128-pixel line at
    // font size 20 comes out 20 * 1.15 = 23 wide.
    if (face == Face::Emoji)
        return base * fontSize * kEmojiEm / _emojiHeight;
    // A run 128 wide at base size 64 is 48 wide at font size 24.
    return base * fontSize / kBaseSize;
}

float TextRasterizer::LineHeight(float fontSize) const {
    return _lineHeight * fontSize;
}

float TextRasterizer::Ascent(float fontSize) const {
    return _ascent * fontSize;
}

int TextRasterizer::RasterSize(int pixelSize) {
    // Rounds up to the next listed size, so 30 gives 32 and 0 gives 12. The search stops one short
    // of the end, so anything above 160 yields 160 rather than reading past the array.
    return *std::lower_bound(kRasterSizes.begin(), kRasterSizes.end() - 1, std::max(pixelSize, 1));
}

// Opens a font on first use and keeps it for later runs. The returned pointer stays owned by this
// object, and a failed open is not remembered, so the next call tries again.
TTF_Font* TextRasterizer::SizedFont(Face face, int pixelSize, bool bold) const {
    if (face == Face::Emoji)
        return _emoji;
    const std::string& path = face == Face::Fallback ? _paths.fallback : _paths.text;
    const auto key = std::make_tuple(static_cast<int>(face), pixelSize, bold);
    if (auto it = _sizedFonts.find(key); it != _sizedFonts.end())
        return it->second;
    TTF_Font* font = OpenFont(path, pixelSize);
    // Only the text face is emboldened. The fallback stays regular, matching BaseWidth, which
    // measures it with a single font for both weights.
    if (font && bold && face == Face::Text)
        TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    if (font)
        _sizedFonts.emplace(key, font);
    return font;
}

std::optional<TextRasterizer::RunPicture> TextRasterizer::RenderRun(std::string_view utf8, int pixelSize,
                                                                    bool bold, bool emoji,
                                                                    int padding) const {
    const Face face = PickFace(utf8, emoji);
    // The Fallback face needs no check here, since PickFace returns it only when that font is
    // open.
    if ((face == Face::Emoji && !_emoji) || (face == Face::Text && !_text) || utf8.empty())
        return std::nullopt;
    const int size = face == Face::Emoji ? kEmojiPointSize : RasterSize(pixelSize);
    TTF_Font* font = SizedFont(face, size, bold);
    if (!font)
        return std::nullopt;
    const std::string text(utf8);
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface)
        return std::nullopt;
    RunPicture picture;
    picture.image = ToImage(surface, padding);
    SDL_FreeSurface(surface);
    if (face == Face::Emoji) {
        // An emoji stands kEmojiEm font sizes tall, its foot a little below the baseline.
        picture.fontPixels = _emojiHeight / kEmojiEm;
        // With an emoji line of 128 pixels, fontPixels is about 111.3 and the baseline lies about
        // 105.7 pixels below the top.
        picture.ascent = picture.fontPixels * 0.95f;
    } else {
        // This is the rounded size, not the requested one: a run asked for at 30 reports 32, and
        // the caller scales by 30 / 32.
        picture.fontPixels = static_cast<float>(size);
        picture.ascent = static_cast<float>(TTF_FontAscent(font));
        // Coverage lives in alpha; white color channels let the shader tint freely.
        auto& pixels = picture.image.pixels;
        // Steps pixel by pixel through the whole image, padding included, and leaves the fourth
        // byte, alpha, as it was.
        for (std::size_t index = 0; index < pixels.size(); index += 4)
            pixels[index] = pixels[index + 1] = pixels[index + 2] = 255;
    }
    return picture;
}

std::optional<engine::Image> TextRasterizer::RenderEmoji(std::string_view utf8, int pixelSize) const {
    // Unlike RenderRun, this never falls back to a text face: a sequence the emoji font cannot
    // fully draw gives nullopt.
    if (!_emoji || pixelSize <= 0 || PickFace(utf8, true) != Face::Emoji)
        return std::nullopt;
    const std::string text(utf8);
    SDL_Surface* surface = TTF_RenderUTF8_Blended(_emoji, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface)
        return std::nullopt;
    const engine::Image glyph = ToImage(surface, 0);
    SDL_FreeSurface(surface);
    // Fit the glyph into the square, keeping its aspect, centred.
    const float scale = static_cast<float>(pixelSize) / std::max(glyph.width, glyph.height);
    // A 136 by 128 glyph fitted to 64 becomes 64 by 60. The minimum of 1 keeps a very thin glyph
    // from rounding to an empty image.
    const int width = std::max(1, static_cast<int>(std::lround(glyph.width * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(glyph.height * scale)));
    engine::Image scaled(width, height);
    // The zero strides mean tightly packed rows. Naming channel 3 as alpha makes the resizer
    // weight colors by coverage, so clear pixels do not bleed into the edges.
    stbir_resize_uint8_srgb(glyph.pixels.data(), glyph.width, glyph.height, 0, scaled.pixels.data(), width,
                            height, 0, 4, 3, 0);
    engine::Image square(pixelSize, pixelSize);
    // An odd remainder leaves its extra pixel on the right or at the bottom.
    const int offsetX = (pixelSize - width) / 2;
    const int offsetY = (pixelSize - height) / 2;
    for (int row = 0; row < height; ++row) {
        std::copy_n(scaled.At(0, row), width * 4, square.At(offsetX, row + offsetY));
    }
    return square;
}

}  // namespace platform
