/*
 * Paints the rank badges from simple shapes and registers a paint function for each under its
 * sprite name. Coordinates run from 0 to 1 with y growing downwards, and each Fill lies over the
 * ones before it, so the order of calls is the layering. The shield badges share PaintShield and
 * differ in colours, star count and added marks, while the diamond and immortal ones have drawings
 * of their own. Register hands the functions to Add, which wraps them in callbacks that create a
 * painter at the requested size.
 */
#include "game/meta/RankIcons.h"

#include "game/ui/IconPainter.h"
#include "game/ui/UiPalette.h"
#include "game/ui/UiSprites.h"

namespace game::RankIcons {

namespace {

using engine::Color;
using engine::Vec2;
using Shape = IconPainter::Shape;

constexpr float kOutline = 0.035f;
const Color kInk = UiPalette::Outline;
const Color kShine{1, 1, 1, 0.4f};

// A shield: flat top with rounded shoulders, coming to a point below.
Shape ShieldShape() {
    // The triangle starts at 0.42, inside the box, which reaches down to 0.56, so the two merge
    // without a gap.
    return IconPainter::Union(IconPainter::Box({0.5f, 0.36f}, {0.32f, 0.2f}, 0.08f),
                              IconPainter::Polygon({{0.18f, 0.42f}, {0.82f, 0.42f}, {0.5f, 0.9f}}));
}

// A shield of one metal with a star and a shine, the look of the tiered titles.
void PaintShield(IconPainter& p, const Color& metal, const Color& rim, int stars) {
    p.FillOutlined(ShieldShape(), rim, kInk, kOutline);
    // The same form drawn smaller: the box reaches 0.25 to each side of the centre against 0.32
    // for the rim, which leaves a 0.07 border of rim colour at the sides.
    Shape face = IconPainter::Union(IconPainter::Box({0.5f, 0.37f}, {0.25f, 0.15f}, 0.06f),
                                    IconPainter::Polygon({{0.25f, 0.44f}, {0.75f, 0.44f}, {0.5f, 0.8f}}));
    p.Fill(face, metal);
    if (stars == 1) {
        p.Fill(IconPainter::Star({0.5f, 0.44f}, 0.16f, 0.07f, 5), rim);
    } else {
        for (int star = 0; star < stars; ++star) {
            // Centres the row on 0.5: two stars land at 0.415 and 0.585, three at 0.33, 0.5 and
            // 0.67. With a count of 0 the loop does nothing and the face stays free for a mark
            // drawn by the caller.
            float x = 0.5f + (static_cast<float>(star) - static_cast<float>(stars - 1) / 2) * 0.17f;
            p.Fill(IconPainter::Star({x, 0.44f}, 0.09f, 0.04f, 5), rim);
        }
    }
    p.Fill(IconPainter::Box({0.34f, 0.27f}, {0.09f, 0.03f}, 0.03f, -30), kShine);
}

void PaintRookie(IconPainter& p) {
    PaintShield(p, Color::FromBytes(0xC9, 0xD3, 0xE3), Color::FromBytes(0x8A, 0x96, 0xAD), 0);
    p.Fill(IconPainter::Circle({0.5f, 0.47f}, 0.08f), Color::FromBytes(0x8A, 0x96, 0xAD));
}

void PaintScrapper(IconPainter& p) {
    PaintShield(p, Color::FromBytes(0x9F, 0xD8, 0x8E), Color::FromBytes(0x4E, 0x9A, 0x45), 0);
    // Two crossed strokes: the scuffle badge.
    p.Fill(IconPainter::Union(IconPainter::Line({0.38f, 0.34f}, {0.62f, 0.6f}, 0.07f),
                              IconPainter::Line({0.62f, 0.34f}, {0.38f, 0.6f}, 0.07f)),
           Color::FromBytes(0x4E, 0x9A, 0x45));
}

void PaintDiamond(IconPainter& p) {
    Shape outline =
        IconPainter::Polygon({{0.3f, 0.22f}, {0.7f, 0.22f}, {0.88f, 0.42f}, {0.5f, 0.88f}, {0.12f, 0.42f}});
    p.FillOutlined(outline, Color::FromBytes(0x5B, 0x8D, 0xF6), kInk, kOutline);
    p.Fill(IconPainter::Polygon({{0.3f, 0.22f}, {0.7f, 0.22f}, {0.88f, 0.42f}, {0.12f, 0.42f}}),
           Color::FromBytes(0x9E, 0xC1, 0xFF));
    p.Fill(IconPainter::Polygon({{0.32f, 0.42f}, {0.68f, 0.42f}, {0.5f, 0.85f}}),
           Color::FromBytes(0x7C, 0xA8, 0xFF));
    p.Fill(IconPainter::Polygon({{0.34f, 0.25f}, {0.5f, 0.25f}, {0.42f, 0.39f}, {0.22f, 0.39f}}), kShine);
}

void PaintImmortal(IconPainter& p) {
    // A crown over a ring of flame: the last title.
    p.FillOutlined(IconPainter::Star({0.5f, 0.52f}, 0.44f, 0.3f, 12), Color::FromBytes(0xFF, 0x6A, 0x3D),
                   kInk, kOutline);
    // The disc's radius of 0.28 stays below the star's inner 0.3 around the same centre, so a ring
    // of flame remains visible.
    p.Fill(IconPainter::Circle({0.5f, 0.52f}, 0.28f), Color::FromBytes(0x7A, 0x2E, 0xC9));
    Shape crown = IconPainter::Polygon({{0.3f, 0.66f},
                                        {0.3f, 0.4f},
                                        {0.4f, 0.5f},
                                        {0.5f, 0.34f},
                                        {0.6f, 0.5f},
                                        {0.7f, 0.4f},
                                        {0.7f, 0.66f}});
    p.FillOutlined(crown, UiPalette::Gold, kInk, 0.025f);
    p.Fill(IconPainter::Circle({0.5f, 0.58f}, 0.04f), UiPalette::Danger);
}

void Add(const char* name, void (*paint)(IconPainter&)) {
    // The lambda copies the function pointer, so it does not depend on this call's parameter
    // staying alive. A paint lambda that captures variables would not convert to this parameter
    // type.
    UiSprites::RegisterPicture(name, [paint](int size) {
        IconPainter painter(size);
        paint(painter);
        return painter.Take();
    });
}

}  // namespace

void Register() {
    Add("rank_rookie", PaintRookie);
    Add("rank_scrapper", PaintScrapper);
    Add("rank_bronze", [](IconPainter& p) {
        PaintShield(p, Color::FromBytes(0xE3, 0x9A, 0x5B), Color::FromBytes(0x9C, 0x5A, 0x2B), 1);
    });
    Add("rank_silver", [](IconPainter& p) {
        PaintShield(p, Color::FromBytes(0xE4, 0xE9, 0xF0), Color::FromBytes(0x94, 0xA0, 0xB0), 2);
    });
    Add("rank_gold", [](IconPainter& p) { PaintShield(p, UiPalette::Gold, UiPalette::GoldDark, 3); });
    Add("rank_platinum", [](IconPainter& p) {
        PaintShield(p, Color::FromBytes(0xB8, 0xF2, 0xEC), Color::FromBytes(0x3B, 0xA8, 0x9F), 3);
        // Platinum has three stars like gold; this dot below them, from 0.59 to 0.69, is a second
        // difference besides the colours.
        p.Fill(IconPainter::Circle({0.5f, 0.64f}, 0.05f), Color::FromBytes(0x3B, 0xA8, 0x9F));
    });
    Add("rank_diamond", PaintDiamond);
    Add("rank_immortal", PaintImmortal);
}

}  // namespace game::RankIcons
