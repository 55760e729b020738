#pragma once

#include "engine/render/EmojiSource.h"
#include "engine/render/TextMetrics.h"
#include "engine/render/Texture.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

typedef struct _TTF_Font TTF_Font;

namespace platform {

// Where the faces are read from.
struct FontPaths {
    std::string text;      // a rounded bold face
    std::string fallback;  // a face with wide coverage for glyphs the text face lacks
    std::string emoji;     // a color emoji font
};

// Text through SDL2_ttf: measures runs for layout, renders them to pictures
// for the GL renderer, and renders emoji for the sticker pictures. Needs no
// window, so headless runs measure with the same fonts. Without any font
// file it still works: metrics fall back to the estimate and nothing renders.
class TextRasterizer final : public engine::TextMetrics, public engine::EmojiSource {
public:
    // The faces to use: KNOCK_FONT (a font file) when set and readable, else
    // the build's own copy of Quicksand Bold in the fonts folder beside the
    // program, else Quicksand Bold, Dosis ExtraBold or DejaVu Sans Bold at
    // their Debian paths; the emoji font from KNOCK_EMOJI_FONT, the shipped
    // or the system's Noto Color Emoji. The fallback face likewise.
    static FontPaths FindFonts();

    explicit TextRasterizer(const FontPaths& paths = FindFonts());
    ~TextRasterizer() override;
    TextRasterizer(const TextRasterizer&) = delete;
    TextRasterizer& operator=(const TextRasterizer&) = delete;

    bool hasTextFont() const { return _text != nullptr; }
    bool hasEmojiFont() const { return _emoji != nullptr; }
    const FontPaths& paths() const { return _paths; }

    float RunWidth(std::string_view utf8, float fontSize, bool bold, bool emoji) const override;
    float LineHeight(float fontSize) const override;
    float Ascent(float fontSize) const override;

    std::optional<engine::Image> RenderEmoji(std::string_view utf8, int pixelSize) const override;

    // A rendered run. The picture is drawn at fontPixels pixels of font size;
    // shown at another size it scales by (that size / fontPixels).
    struct RunPicture {
        engine::Image image;
        float fontPixels = 1;  // the font size the picture was made at
        float ascent = 0;      // from the picture's top (inside the padding) to the baseline, in its pixels
    };
    // A run for a font of about pixelSize pixels, padded by padding clear
    // pixels on every side. Text runs are white with coverage in alpha (tinted
    // when drawn); emoji runs keep their colors. nullopt when no font draws it.
    std::optional<RunPicture> RenderRun(std::string_view utf8, int pixelSize, bool bold, bool emoji,
                                        int padding) const;
    // The font size a run wanted at pixelSize is rasterised at (runs asked
    // for at nearby sizes share one picture).
    static int RasterSize(int pixelSize);

private:
    enum class Face { Text, Fallback, Emoji };
    // The face that can draw every code point of the run.
    Face PickFace(std::string_view utf8, bool emoji) const;
    TTF_Font* SizedFont(Face face, int pixelSize, bool bold) const;
    float BaseWidth(std::string_view utf8, Face face, bool bold) const;

    FontPaths _paths;
    TTF_Font* _text = nullptr;      // at the base size
    TTF_Font* _textBold = nullptr;  // the same, emboldened
    TTF_Font* _fallback = nullptr;
    TTF_Font* _emoji = nullptr;  // at its one bitmap size
    bool _ttfStarted = false;
    float _lineHeight = 1.25f;  // per pixel of font size
    float _ascent = 0.95f;
    float _emojiHeight = 128;  // pixels of one emoji line at the bitmap size
    mutable std::unordered_map<std::string, float> _widthCache;
    mutable std::map<std::tuple<int, int, bool>, TTF_Font*> _sizedFonts;
};

}  // namespace platform
