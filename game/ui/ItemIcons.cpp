/*
 * Draws the skin and backpack pictures from layered shapes. PaintSkin and PaintBackpack use the
 * enum value as an index into a table of painter functions, and Register hands UiSprites a
 * callback that paints one picture at the size asked for. Each shape covers what was painted
 * before it, so the order of statements in a painter is its depth order: parts behind the head
 * come first, the face and ornaments last. Positions and widths are fractions of the picture, with
 * y growing downwards, so one painter serves every size.
 */
#include "game/ui/ItemIcons.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "game/ui/IconPainter.h"
#include "game/ui/UiPalette.h"
#include "game/ui/UiSprites.h"

namespace game::ItemIcons {

namespace {

using engine::Color;
using engine::Vec2;
using Shape = IconPainter::Shape;
using P = IconPainter;

// In picture units, so it scales with the size: at 128 pixels it is 0.03 × 128, a little under 4
// pixels.
constexpr float kOutline = 0.03f;
const Color kInk = UiPalette::Outline;
const Color kWhite = Color::White();
const Color kShine{1, 1, 1, 0.4f};
const Color kGold = Color::FromBytes(0xFF, 0xC9, 0x3C);

// Each cast keeps the low byte of the shifted value: 0xFF5A36 gives 0xFF, then 0xFF5A cut to 0x5A,
// then 0x36. Alpha is expected from 0 to 1 and is rounded, so 0.3 becomes 77; a value outside that
// range would not fit the byte.
Color Rgb(std::uint32_t rgb, float alpha = 1) {
    return Color::FromBytes(static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                            static_cast<std::uint8_t>(rgb),
                            static_cast<std::uint8_t>(std::lround(alpha * 255)));
}

// An ellipse; the distance is exact enough for a one-pixel soft edge.
Shape Ellipse(Vec2 center, Vec2 radii) {
    return [center, radii](Vec2 point) {
        // Dividing by the radii maps the ellipse to a unit circle, so both radii must be non-zero.
        const Vec2 scaled{(point.x - center.x) / radii.x, (point.y - center.y) / radii.y};
        // Negative inside, zero on the edge. The smaller radius brings the result back to picture
        // units: with radii 0.06 and 0.075 the centre gives -0.06, and a point 0.12 to the right
        // gives (2 - 1) × 0.06 = 0.06.
        return (std::sqrt(scaled.x * scaled.x + scaled.y * scaled.y) - 1) * std::min(radii.x, radii.y);
    };
}

// The callback must multiply its horizontal offset by side for the halves to mirror. They are
// joined into one shape and so painted in a single pass.
Shape Mirror(const std::function<Shape(float side)>& half) {
    return P::Union(half(-1), half(1));
}

// The character's head and shoulders, front on: the same frame for every
// skin, so the pictures line up in the shop.
class Portrait {
public:
    // With its radius of 0.24 the head reaches from 0.20 to 0.68 vertically and from 0.26 to 0.74
    // across; the positions of hats, ears and faces below are fitted to this.
    static constexpr Vec2 kHead{0.5f, 0.44f};
    static constexpr float kHeadRadius = 0.24f;
    static constexpr float kEyeY = 0.45f;
    // The distance of each eye from the middle line, which puts the eyes at 0.41 and 0.59.
    static constexpr float kEyeSpread = 0.09f;

    explicit Portrait(int size) : _painter(size) {}

    // For shapes that need an outline other than the standard one, such as the astronaut's thin
    // ring.
    P& painter() { return _painter; }
    engine::Image Take() { return _painter.Take(); }

    // Inside this class the plain name Shape means this method, which is why the type is written
    // as IconPainter::Shape here.
    void Shape(const IconPainter::Shape& shape, const Color& color) {
        _painter.FillOutlined(shape, color, kInk, kOutline);
    }
    // Without an outline, for details lying on a shape that already has one.
    void Flat(const IconPainter::Shape& shape, const Color& color) { _painter.Fill(shape, color); }

    // Runs from 0.73 to 1.07, past the bottom of the picture, so the bust is cut off by the frame
    // and shows no lower outline.
    static IconPainter::Shape Shoulders() { return P::Box({0.5f, 0.9f}, {0.28f, 0.17f}, 0.11f); }
    static IconPainter::Shape HeadShape() { return P::Circle(kHead, kHeadRadius); }
    // The part of the head above the brow line: caps, hair, helmets.
    static IconPainter::Shape Crown(float lowest, float grow = 0.02f) {
        // The box's lower edge falls exactly on lowest, since its centre is 0.3 above and its half
        // height is 0.3. The circle is a little larger than the head so that the covering hides
        // the head's edge.
        return P::Intersect(P::Circle(kHead, kHeadRadius + grow),
                            P::Box({0.5f, lowest - 0.3f}, {0.4f, 0.3f}));
    }

    // Call it before Head. The neck patch runs from 0.68 to 0.76 and bridges the chin and the top
    // of the shoulders at 0.73.
    void Body(const Color& skin, const Color& shirt) {
        Shape(Shoulders(), shirt);
        Flat(P::Box({0.5f, 0.72f}, {0.06f, 0.04f}, 0.02f), skin);
    }
    void Head(const Color& skin) {
        Shape(HeadShape(), skin);
        Flat(P::Circle({0.42f, 0.32f}, 0.05f), kShine);
    }
    // size scales the radii only, so larger eyes keep their centres. The iris is painted over the
    // white and sits slightly lower.
    void Eyes(const Color& iris, float size = 1, float y = kEyeY, float spread = kEyeSpread) {
        for (float side : {-1.0f, 1.0f}) {
            Flat(P::Circle({0.5f + spread * side, y}, 0.05f * size), kWhite);
            Flat(P::Circle({0.5f + spread * side, y + 0.005f}, 0.028f * size), iris);
        }
    }
    void Smile(const Color& color, float width = 0.06f) {
        // The box keeps just the part of the ring between 0.56 and 0.64, which is its lower arc;
        // width is half the span of the mouth.
        Flat(P::Intersect(P::Ring({0.5f, 0.5f}, 0.08f, 0.022f), P::Box({0.5f, 0.6f}, {width, 0.04f})), color);
    }
    void Cheeks(const Color& color) {
        Flat(Mirror([](float side) {
                 return Ellipse({0.5f + 0.15f * side, 0.54f}, {0.04f, 0.028f});
             }),
             color);
    }
    void Nose(const Color& color, float radius) { Flat(P::Circle({0.5f, 0.52f}, radius), color); }

    void Cap(const Color& color, const Color& brim) {
        Shape(Crown(0.36f), color);
        // Painted after the dome to cover its straight cut at 0.36, and centred at 0.55 so that
        // the brim sticks out to one side.
        Shape(P::Box({0.55f, 0.36f}, {0.2f, 0.03f}, 0.03f), brim);
    }
    // Call it before Head, which then hides the base of the ears at 0.34. The tips lean outwards:
    // the right ear is centred on 0.65 and ends at 0.69.
    void CatEars(const Color& outer, const Color& inner) {
        for (float side : {-1.0f, 1.0f}) {
            const float x = 0.5f + 0.15f * side;
            Shape(P::Polygon({{x - 0.09f, 0.34f}, {x + 0.09f, 0.34f}, {x + 0.04f * side, 0.1f}}), outer);
            Flat(P::Polygon({{x - 0.05f, 0.3f}, {x + 0.05f, 0.3f}, {x + 0.03f * side, 0.16f}}), inner);
        }
    }
    void Horns(const Color& color, float length, float splay) {
        for (float side : {-1.0f, 1.0f}) {
            const float x = 0.5f + 0.13f * side;
            // The tip is length above the base and splay further out. The imp's 0.16 and 0.08 put
            // the right tip at (0.71, 0.12).
            Shape(P::Polygon({{x - 0.05f, 0.28f}, {x + 0.05f, 0.28f}, {x + splay * side, 0.28f - length}}),
                  color);
        }
    }
    // Long hair takes two calls: one with true before Body, for the mass behind the head, and one
    // with false after Head, for the hair over the forehead.
    void Hair(const Color& color, bool longHair) {
        if (longHair)
            Shape(P::Box({0.5f, 0.56f}, {0.28f, 0.2f}, 0.1f), color);
        Shape(Crown(0.36f, 0.025f), color);
        Flat(P::Box({0.44f, 0.33f}, {0.14f, 0.04f}, 0.04f, -12), color);
    }
    void Stripes(const Color& color, int count) {
        for (int stripe = 0; stripe < count; ++stripe) {
            const float y = 0.8f + 0.06f * static_cast<float>(stripe);
            // Clipped to the shoulders, because the bars are wider than the shirt. Three stripes
            // lie at 0.80, 0.86 and 0.92.
            Flat(P::Intersect(Shoulders(), P::Box({0.5f, y}, {0.3f, 0.014f})), color);
        }
    }

private:
    P _painter;
};

using SkinPainter = void (*)(Portrait&);

const Color kInkDark = Rgb(0x1E1E28);

// The position in the table is the numeric value of the Skin, so entries must not be reordered,
// and a new one goes where its value points. Keep the array size equal to the number of entries: a
// larger size would fill the rest with null pointers, which PaintSkin would call.
const std::array<SkinPainter, 18>& SkinPainters() {
    static const std::array<SkinPainter, 18> painters{{
        // Sporty: blue, white shirt, orange cap.
        [](Portrait& p) {
            p.Body(Rgb(0x4FB3FF), kWhite);
            p.Head(Rgb(0x4FB3FF));
            p.Eyes(kInkDark);
            p.Smile(Rgb(0x7A2E2E));
            p.Cap(Rgb(0xFF5A36), Rgb(0xFF5A36));
        },
        // Imp: red with dark horns and yellow eyes.
        [](Portrait& p) {
            p.Horns(Rgb(0x2A1A1A), 0.16f, 0.08f);
            p.Body(Rgb(0xE8343A), Rgb(0xE8343A));
            p.Head(Rgb(0xE8343A));
            p.Eyes(Rgb(0xFFD23F));
            p.Smile(kInkDark);
        },
        // Shadow: dark body, red mask band with its tails.
        [](Portrait& p) {
            // Painted before the head, which covers the inner end, so the tail seems to come from
            // behind.
            p.Flat(P::Line({0.72f, 0.42f}, {0.82f, 0.56f}, 0.04f), Rgb(0xD7263D));
            p.Body(Rgb(0x2B2D42), Rgb(0x2B2D42));
            p.Head(Rgb(0x2B2D42));
            // Clipped to the head so that the band follows its curve. It spans 0.37 to 0.49, and
            // the smaller eyes, centred on 0.43, fit inside.
            p.Flat(P::Intersect(Portrait::HeadShape(), P::Box({0.5f, 0.43f}, {0.3f, 0.06f})), Rgb(0xD7263D));
            p.Eyes(kInkDark, 0.8f, 0.43f);
            p.Flat(P::Box({0.5f, 0.84f}, {0.28f, 0.03f}), Rgb(0xD7263D));
        },
        // Robot: grey head, glowing visor, antenna, bolts.
        [](Portrait& p) {
            p.Shape(P::Line({0.5f, 0.2f}, {0.5f, 0.1f}, 0.025f), Rgb(0x5C6672));
            p.Shape(P::Circle({0.5f, 0.09f}, 0.045f), Rgb(0xFF3B3B));
            p.Body(Rgb(0xA9B4C2), Rgb(0xA9B4C2));
            // The bolts come before the head box, whose sides at 0.27 and 0.73 cover their inner
            // parts.
            for (float side : {-1.0f, 1.0f})
                p.Shape(P::Box({0.5f + 0.25f * side, 0.45f}, {0.03f, 0.05f}, 0.01f), Rgb(0x5C6672));
            p.Shape(P::Box(Portrait::kHead, {0.23f, 0.22f}, 0.07f), Rgb(0xA9B4C2));
            p.Shape(P::Box({0.5f, 0.43f}, {0.17f, 0.05f}, 0.03f), Rgb(0x2EE6F2));
            p.Shape(P::Box({0.5f, 0.88f}, {0.12f, 0.06f}, 0.02f), Rgb(0x5C6672));
            p.Flat(P::Circle({0.46f, 0.88f}, 0.018f), Rgb(0x7CFC00));
            p.Flat(P::Circle({0.54f, 0.88f}, 0.018f), Rgb(0xFFB000));
        },
        // Tiger: orange with cat ears and black stripes.
        [](Portrait& p) {
            p.CatEars(Rgb(0xFF9F1C), Rgb(0xFFE8CC));
            p.Body(Rgb(0xFF9F1C), Rgb(0xFF9F1C));
            p.Stripes(kInkDark, 3);
            p.Head(Rgb(0xFF9F1C));
            for (float x : {0.42f, 0.5f, 0.58f})
                p.Flat(P::Box({x, 0.25f}, {0.015f, 0.045f}, 0.01f), kInkDark);
            p.Eyes(Rgb(0x2D6A4F));
            // Two circles with radius and offset both 0.045 meet on the middle line and form the
            // muzzle; the nose then covers the place where they touch.
            p.Flat(Mirror([](float side) {
                       return P::Circle({0.5f + 0.045f * side, 0.54f}, 0.045f);
                   }),
                   Rgb(0xFFF4E6));
            p.Nose(Rgb(0xF25C8A), 0.02f);
        },
        // Frog: green with eye bumps on top and pink cheeks.
        [](Portrait& p) {
            p.Body(Rgb(0x6BCB3B), Rgb(0x6BCB3B));
            p.Flat(P::Intersect(Portrait::Shoulders(), P::Circle({0.5f, 0.9f}, 0.13f)), Rgb(0xF1F7C5));
            p.Head(Rgb(0x6BCB3B));
            // The eyes sit on bumps above the head's top edge, so they are built here instead of
            // with Eyes. Coming after Head, the bumps overlap it.
            for (float side : {-1.0f, 1.0f}) {
                const Vec2 bump{0.5f + 0.12f * side, 0.25f};
                p.Shape(P::Circle(bump, 0.09f), Rgb(0x6BCB3B));
                p.Flat(P::Circle(bump, 0.06f), kWhite);
                p.Flat(P::Circle({bump.x, bump.y + 0.01f}, 0.03f), kInkDark);
            }
            p.Flat(P::Box({0.5f, 0.54f}, {0.13f, 0.012f}, 0.01f), Rgb(0x2D6A2D));
            p.Cheeks(Rgb(0xFF8FA3));
        },
        // Viking: helmet with horns, orange beard.
        [](Portrait& p) {
            for (float side : {-1.0f, 1.0f}) {
                p.Shape(P::Polygon({{0.5f + 0.18f * side, 0.3f},
                                    {0.5f + 0.24f * side, 0.36f},
                                    {0.5f + 0.38f * side, 0.12f}}),
                        Rgb(0xFFF3D6));
            }
            p.Body(Rgb(0xF2C6A0), Rgb(0x7F4F24));
            p.Head(Rgb(0xF2C6A0));
            // The dome's radius is 0.27 against the head's 0.24. It also covers the inner base of
            // the horns, and the band painted next hides its cut edge.
            p.Shape(Portrait::Crown(0.35f, 0.03f), Rgb(0x9AA5B1));
            p.Shape(P::Box({0.5f, 0.35f}, {0.26f, 0.03f}, 0.02f), Rgb(0xB08D57));
            // Eyes with radius 0.05 at 0.43 begin at 0.38, exactly where the helmet's band ends.
            p.Eyes(Rgb(0x3A86FF), 1, 0.43f);
            p.Shape(P::Box({0.5f, 0.6f}, {0.17f, 0.09f}, 0.06f), Rgb(0xE0702A));
            p.Flat(P::Box({0.5f, 0.52f}, {0.1f, 0.022f}, 0.02f), Rgb(0xB85A1E));
        },
        // Astronaut: white suit, glass bubble, orange stripe.
        [](Portrait& p) {
            p.Body(Rgb(0xF5F5F5), Rgb(0xF5F5F5));
            p.Flat(P::Intersect(Portrait::Shoulders(), P::Box({0.5f, 0.9f}, {0.3f, 0.025f})), Rgb(0xFF7A00));
            p.Flat(P::Circle({0.62f, 0.84f}, 0.03f), Rgb(0x2B59C3));
            p.Head(Rgb(0xF5F5F5));
            p.Eyes(kInkDark);
            p.Smile(Rgb(0x7A2E2E));
            // Goes through the painter to get a 0.01 outline, since the standard one would be
            // twice as wide as the ring is thick.
            p.painter().FillOutlined(P::Ring(Portrait::kHead, 0.3f, 0.015f), Rgb(0xC9CED6), kInk, 0.01f);
            // Painted after the face because it is mostly transparent: at alpha 0.3 it tints the
            // features without hiding them.
            p.Flat(P::Circle(Portrait::kHead, 0.29f), Rgb(0xBFE9FF, 0.3f));
            p.Flat(P::Box({0.36f, 0.28f}, {0.07f, 0.025f}, 0.025f, -40), kShine);
        },
        // Pirate: red bandana, eye patch, striped shirt.
        [](Portrait& p) {
            p.Body(Rgb(0xF0C8A0), kWhite);
            p.Stripes(Rgb(0x1D3557), 3);
            p.Head(Rgb(0xF0C8A0));
            p.Shape(Portrait::Crown(0.34f, 0.03f), Rgb(0xD62828));
            p.Shape(P::Circle({0.72f, 0.3f}, 0.05f), Rgb(0xD62828));
            // Only one eye is painted, with the same measures as in Eyes, because the patch takes
            // the place of the other at 0.41. The strap is drawn before the patch so that it runs
            // beneath it.
            p.Flat(P::Circle({0.59f, 0.45f}, 0.05f), kWhite);
            p.Flat(P::Circle({0.59f, 0.455f}, 0.028f), kInkDark);
            p.Flat(P::Line({0.3f, 0.36f}, {0.72f, 0.5f}, 0.018f), kInkDark);
            p.Flat(P::Circle({0.41f, 0.44f}, 0.055f), kInkDark);
            p.Smile(Rgb(0x6B2D2D));
        },
        // Clown: pink tufts, red nose, yellow shirt with dots.
        [](Portrait& p) {
            for (float side : {-1.0f, 1.0f})
                p.Shape(P::Circle({0.5f + 0.24f * side, 0.32f}, 0.1f), Rgb(0xFF4FA3));
            p.Body(Rgb(0xFFF1D6), Rgb(0xFFD60A));
            p.Flat(P::Circle({0.36f, 0.86f}, 0.03f), Rgb(0xE63946));
            p.Flat(P::Circle({0.62f, 0.9f}, 0.03f), Rgb(0x3A86FF));
            p.Head(Rgb(0xFFF1D6));
            p.Shape(P::Circle({0.5f, 0.19f}, 0.07f), Rgb(0x2EC4B6));
            p.Eyes(Rgb(0x3A86FF));
            // A wider and thicker version of Smile, whose ring radius and thickness are fixed.
            p.painter().Fill(
                P::Intersect(P::Ring({0.5f, 0.5f}, 0.1f, 0.03f), P::Box({0.5f, 0.62f}, {0.1f, 0.05f})),
                Rgb(0xE63946));
            p.Shape(P::Circle({0.5f, 0.51f}, 0.045f), Rgb(0xFF1E1E));
        },
        // Bunny: pink with long ears and teeth.
        [](Portrait& p) {
            for (float side : {-1.0f, 1.0f}) {
                const float x = 0.5f + 0.09f * side;
                // The angle is multiplied by side as well as the offset; otherwise both ears would
                // tilt the same way.
                p.Shape(P::Box({x, 0.14f}, {0.055f, 0.15f}, 0.055f, 8 * side), Rgb(0xFFB3D1));
                p.Flat(P::Box({x, 0.15f}, {0.028f, 0.11f}, 0.028f, 8 * side), kWhite);
            }
            p.Body(Rgb(0xFFB3D1), Rgb(0xFFB3D1));
            p.Flat(P::Intersect(Portrait::Shoulders(), P::Circle({0.5f, 0.92f}, 0.12f)), kWhite);
            p.Head(Rgb(0xFFB3D1));
            p.Eyes(Rgb(0x8338EC), 1.1f);
            p.Cheeks(Rgb(0xFF6B9E));
            p.Shape(P::Box({0.5f, 0.56f}, {0.03f, 0.025f}, 0.005f), kWhite);
        },
        // Kitty: lilac with cat ears and a pink bow.
        [](Portrait& p) {
            p.CatEars(Rgb(0xB388EB), Rgb(0xFFC8DD));
            p.Body(Rgb(0xB388EB), Rgb(0xFFC8DD));
            p.Head(Rgb(0xB388EB));
            // Both triangles start at (0.66, 0.24) and open to either side, reaching 0.57 and
            // 0.75. The circle painted next covers the point where they meet.
            for (float side : {-1.0f, 1.0f})
                p.Shape(
                    P::Polygon({{0.66f, 0.24f}, {0.66f + 0.09f * side, 0.18f}, {0.66f + 0.09f * side, 0.3f}}),
                    Rgb(0xFF477E));
            p.Shape(P::Circle({0.66f, 0.24f}, 0.03f), Rgb(0xFF477E));
            p.Eyes(Rgb(0x06D6A0), 1.15f);
            p.Nose(Rgb(0xFF477E), 0.018f);
        },
        // Princess: long golden hair, pink dress, blue gem.
        [](Portrait& p) {
            p.Hair(Rgb(0xFFD23F), true);
            p.Body(Rgb(0xFFD9C2), Rgb(0xFF8FC7));
            p.Shape(P::Circle({0.5f, 0.84f}, 0.03f), Rgb(0x4CC9F0));
            p.Head(Rgb(0xFFD9C2));
            p.Hair(Rgb(0xFFD23F), false);
            // The corners follow the outline from left to right: the base at 0.22, three tips at
            // 0.12, 0.10 and 0.12, with valleys at 0.19 between them.
            p.Shape(P::Polygon({{0.4f, 0.22f},
                                {0.43f, 0.12f},
                                {0.47f, 0.19f},
                                {0.5f, 0.1f},
                                {0.53f, 0.19f},
                                {0.57f, 0.12f},
                                {0.6f, 0.22f}}),
                    kGold);
            p.Eyes(Rgb(0x3A86FF), 1.1f);
            p.Cheeks(Rgb(0xFF9EBB));
            p.Smile(Rgb(0xE5446D));
        },
        // Witch: green skin, dark hair, tall pointy hat with an orange band.
        [](Portrait& p) {
            p.Hair(Rgb(0x3C096C), true);
            p.Body(Rgb(0x9EE37D), Rgb(0x3C096C));
            p.Head(Rgb(0x9EE37D));
            p.Shape(P::Box({0.5f, 0.3f}, {0.34f, 0.035f}, 0.035f), Rgb(0x240046));
            // Overlaps the brim painted before it, and the orange band then covers the area just
            // above the join. The tip at 0.56 lies right of the middle, which makes the hat lean.
            p.Shape(P::Polygon({{0.32f, 0.29f}, {0.68f, 0.29f}, {0.56f, 0.0f}}), Rgb(0x240046));
            p.Flat(P::Box({0.5f, 0.25f}, {0.17f, 0.025f}), Rgb(0xFF9E00));
            p.Eyes(Rgb(0xFF006E));
            p.Nose(Rgb(0x7BC95F), 0.035f);
            p.Smile(kInkDark);
        },
        // Cheer: brown ponytail, red top, yellow pompoms.
        [](Portrait& p) {
            // Comes first so that the head hides the near side of the ponytail; the red tie is
            // painted after the hair to stay on top.
            p.Shape(P::Box({0.78f, 0.42f}, {0.06f, 0.14f}, 0.06f, -25), Rgb(0xA0522D));
            p.Body(Rgb(0xFFE0C7), Rgb(0xE71D36));
            p.Shape(P::Box({0.5f, 0.87f}, {0.05f, 0.05f}, 0.015f), kWhite);
            p.Head(Rgb(0xFFE0C7));
            p.Hair(Rgb(0xA0522D), false);
            p.Shape(P::Box({0.72f, 0.3f}, {0.03f, 0.03f}, 0.01f), Rgb(0xE71D36));
            for (float side : {-1.0f, 1.0f})
                p.Shape(P::Circle({0.5f + 0.33f * side, 0.86f}, 0.1f), Rgb(0xFFD60A));
            p.Eyes(Rgb(0x6A4C93), 1.1f);
            p.Smile(Rgb(0xE5446D));
        },
        // Panda: white with black ears and eye patches.
        [](Portrait& p) {
            for (float side : {-1.0f, 1.0f})
                p.Shape(P::Circle({0.5f + 0.18f * side, 0.24f}, 0.075f), kInkDark);
            p.Body(Rgb(0xFAFAFA), kInkDark);
            p.Head(Rgb(0xFAFAFA));
            p.Flat(Mirror([](float side) {
                       return Ellipse({0.5f + 0.09f * side, 0.46f}, {0.06f, 0.075f});
                   }),
                   kInkDark);
            // The dark patches serve as the eyes, so a white glint on each replaces the usual call
            // to Eyes.
            for (float side : {-1.0f, 1.0f})
                p.Flat(P::Circle({0.5f + 0.09f * side, 0.45f}, 0.025f), kWhite);
            p.Nose(kInkDark, 0.028f);
        },
        // Unicorn: white with a golden horn and a rainbow mane.
        [](Portrait& p) {
            const std::array<std::uint32_t, 4> mane{0xFF7EB6, 0xC77DFF, 0x7AD7F0, 0xFFD166};
            for (std::size_t tuft = 0; tuft < mane.size(); ++tuft)
                p.Shape(P::Circle({0.27f - 0.01f * tuft, 0.28f + 0.1f * tuft}, 0.07f), Rgb(mane[tuft]));
            p.Body(Rgb(0xF7F0FF), Rgb(0xF7F0FF));
            p.Head(Rgb(0xF7F0FF));
            for (float side : {-1.0f, 1.0f})
                p.Shape(P::Polygon({{0.5f + 0.12f * side, 0.26f},
                                    {0.5f + 0.2f * side, 0.28f},
                                    {0.5f + 0.19f * side, 0.15f}}),
                        Rgb(0xF7F0FF));
            p.Shape(P::Polygon({{0.45f, 0.23f}, {0.55f, 0.23f}, {0.5f, 0.02f}}), kGold);
            p.Eyes(Rgb(0xC77DFF), 1.1f);
            p.Cheeks(Rgb(0xFFAFCC));
        },
        // Dino: teal with a snout, red spikes and a yellow belly.
        [](Portrait& p) {
            for (float x : {0.36f, 0.5f, 0.64f})
                p.Shape(P::Polygon({{x - 0.06f, 0.25f}, {x + 0.06f, 0.25f}, {x, 0.12f}}), Rgb(0xFF6B6B));
            p.Body(Rgb(0x2EC4B6), Rgb(0x2EC4B6));
            p.Flat(P::Intersect(Portrait::Shoulders(), P::Circle({0.5f, 0.92f}, 0.13f)), Rgb(0xFFF3B0));
            p.Head(Rgb(0x2EC4B6));
            // Raised to 0.4 so that the eyes end at 0.45, above the snout, which begins at 0.48.
            p.Eyes(Rgb(0xFF9F1C), 1, 0.4f);
            p.Shape(P::Box({0.5f, 0.55f}, {0.15f, 0.07f}, 0.05f), Rgb(0x2EC4B6));
            // The teeth start inside the snout at 0.6 and end at 0.65, just beyond its lower edge
            // at 0.62.
            for (float side : {-1.0f, 1.0f})
                p.Flat(P::Polygon({{0.5f + 0.05f * side, 0.6f},
                                   {0.5f + 0.09f * side, 0.6f},
                                   {0.5f + 0.07f * side, 0.65f}}),
                       kWhite);
            p.Flat(Mirror([](float side) {
                       return P::Circle({0.5f + 0.05f * side, 0.52f}, 0.012f);
                   }),
                   kInkDark);
        },
    }};
    return painters;
}

using BackpackPainter = void (*)(P&);

// droop is added to the angle of both segments before mirroring: 0 gives 15 and -20 degrees on the
// right side, -25 gives -10 and -45. The outer segment is painted over the inner one.
void Wings(P& p, const Color& color, const Color& tip, float droop) {
    for (float side : {-1.0f, 1.0f}) {
        p.FillOutlined(P::Box({0.5f + 0.2f * side, 0.42f}, {0.2f, 0.11f}, 0.1f, (15 + droop) * side), color,
                       kInk, kOutline);
        p.FillOutlined(P::Box({0.5f + 0.32f * side, 0.6f}, {0.15f, 0.08f}, 0.08f, (-20 + droop) * side), tip,
                       kInk, kOutline);
    }
    // Last, to cover the middle where the two wings meet.
    p.FillOutlined(P::Circle({0.5f, 0.48f}, 0.06f), color, kInk, kOutline);
}

// Indexed by the numeric value of BACKPACK, under the same rules of order and size as the skin
// table.
const std::array<BackpackPainter, 8>& BackpackPainters() {
    static const std::array<BackpackPainter, 8> painters{{
        // School bag.
        [](P& p) {
            // The ring comes first, so the bag, whose top is at 0.22, hides its lower part and
            // leaves a handle.
            p.FillOutlined(P::Ring({0.5f, 0.2f}, 0.1f, 0.03f), Rgb(0xB5172B), kInk, kOutline);
            p.FillOutlined(P::Box({0.5f, 0.56f}, {0.3f, 0.34f}, 0.1f), Rgb(0xE63946), kInk, kOutline);
            p.FillOutlined(P::Box({0.5f, 0.36f}, {0.3f, 0.12f}, 0.08f), Rgb(0xB5172B), kInk, kOutline);
            p.FillOutlined(P::Box({0.5f, 0.7f}, {0.2f, 0.12f}, 0.05f), Rgb(0xFFB703), kInk, kOutline);
            p.Fill(P::Circle({0.62f, 0.46f}, 0.035f), kWhite);
        },
        // Jet pack.
        [](P& p) {
            for (float side : {-1.0f, 1.0f}) {
                const float x = 0.5f + 0.16f * side;
                // Each side is built from back to front: flame, nozzle, then the tank, which
                // covers the nozzle's upper edge.
                p.FillOutlined(P::Polygon({{x - 0.06f, 0.88f}, {x + 0.06f, 0.88f}, {x, 0.97f}}),
                               Rgb(0xFF9F1C), kInk, 0.015f);
                p.FillOutlined(
                    P::Polygon(
                        {{x - 0.06f, 0.74f}, {x + 0.06f, 0.74f}, {x + 0.04f, 0.84f}, {x - 0.04f, 0.84f}}),
                    Rgb(0x4A4E69), kInk, kOutline);
                p.FillOutlined(P::Box({x, 0.5f}, {0.11f, 0.26f}, 0.1f), Rgb(0xC0C7D1), kInk, kOutline);
                // The tank's own shape is repeated in the intersection so that the red section
                // keeps the tank's sides; the second box limits it to the heights from 0.22 to
                // 0.38.
                p.Fill(
                    P::Intersect(P::Box({x, 0.5f}, {0.11f, 0.26f}, 0.1f), P::Box({x, 0.3f}, {0.12f, 0.08f})),
                    Rgb(0xE63946));
                p.Fill(P::Box({x - 0.04f, 0.5f}, {0.02f, 0.15f}, 0.02f), kShine);
            }
            // Spans 0.4 to 0.6 and overlaps both tanks, which end at 0.45 and 0.55, to join them.
            p.FillOutlined(P::Box({0.5f, 0.5f}, {0.1f, 0.06f}, 0.02f), Rgb(0x4A4E69), kInk, kOutline);
        },
        // Turtle shell.
        [](P& p) {
            p.FillOutlined(Ellipse({0.5f, 0.52f}, {0.36f, 0.4f}), Rgb(0x2D6A4F), kInk, kOutline);
            const std::array<Vec2, 5> plates{Vec2{0.5f, 0.5f}, Vec2{0.34f, 0.36f}, Vec2{0.66f, 0.36f},
                                             Vec2{0.34f, 0.66f}, Vec2{0.66f, 0.66f}};
            for (const Vec2& plate : plates) {
                std::vector<Vec2> hexagon;
                for (int corner = 0; corner < 6; ++corner) {
                    // Corners lie every 60 degrees from 30 to 330, so each plate has a corner at
                    // its top and bottom. The first corner of the middle plate is about (0.587,
                    // 0.55).
                    const float angle = engine::Mathf::Deg2Rad * (60.0f * corner + 30);
                    hexagon.push_back({plate.x + 0.1f * std::cos(angle), plate.y + 0.1f * std::sin(angle)});
                }
                p.Fill(P::Polygon(hexagon), Rgb(0x95D5B2));
            }
        },
        // Angel wings.
        [](P& p) { Wings(p, kWhite, Rgb(0xDDEEFF), 0); },
        // Bat wings.
        [](P& p) { Wings(p, Rgb(0x3C096C), Rgb(0x7B2CBF), -25); },
        // Teddy bear.
        [](P& p) {
            const Color fur = Rgb(0xB07D4F);
            p.FillOutlined(Ellipse({0.5f, 0.72f}, {0.24f, 0.23f}), fur, kInk, kOutline);
            for (float side : {-1.0f, 1.0f}) {
                p.FillOutlined(P::Circle({0.5f + 0.17f * side, 0.18f}, 0.08f), fur, kInk, kOutline);
                p.FillOutlined(P::Circle({0.5f + 0.24f * side, 0.66f}, 0.08f), fur, kInk, kOutline);
            }
            // Follows the ears and the body so that it covers the lower part of the ears and the
            // top of the body.
            p.FillOutlined(P::Circle({0.5f, 0.36f}, 0.2f), fur, kInk, kOutline);
            p.Fill(P::Circle({0.5f, 0.43f}, 0.08f), Rgb(0xF1D3B3));
            p.Fill(P::Circle({0.5f, 0.41f}, 0.03f), kInkDark);
            p.Fill(Mirror([](float side) {
                       return P::Circle({0.5f + 0.08f * side, 0.32f}, 0.025f);
                   }),
                   kInkDark);
            // The two triangles are outlined as one shape, so no separate outline of one is
            // painted over the other where they meet at (0.5, 0.58).
            p.FillOutlined(P::Union(P::Polygon({{0.5f, 0.58f}, {0.4f, 0.53f}, {0.4f, 0.63f}}),
                                    P::Polygon({{0.5f, 0.58f}, {0.6f, 0.53f}, {0.6f, 0.63f}})),
                           Rgb(0xE63946), kInk, 0.015f);
        },
        // Guitar.
        [](P& p) {
            p.FillOutlined(P::Box({0.34f, 0.28f}, {0.035f, 0.22f}, 0.01f, 35), Rgb(0x6F4518), kInk, kOutline);
            p.FillOutlined(P::Box({0.2f, 0.1f}, {0.05f, 0.07f}, 0.015f, 35), Rgb(0x3B2414), kInk, kOutline);
            // Joining the circles before outlining leaves one contour with a waist; outlined one
            // by one, the second would draw a line across the first.
            Shape body = P::Union(P::Circle({0.58f, 0.66f}, 0.24f), P::Circle({0.46f, 0.48f}, 0.17f));
            p.FillOutlined(body, Rgb(0xFF7B00), kInk, kOutline);
            p.Fill(P::Circle({0.53f, 0.58f}, 0.07f), Rgb(0x3B2414));
            p.Fill(P::Box({0.66f, 0.76f}, {0.09f, 0.025f}, 0.01f, 35), Rgb(0x3B2414));
            // Painted after the sound hole and the bridge so that it runs over both, ending at the
            // bridge's centre.
            p.Fill(P::Line({0.28f, 0.2f}, {0.66f, 0.76f}, 0.008f), Rgb(0xEDE6D6));
        },
        // Fish bowl.
        [](P& p) {
            p.FillOutlined(P::Circle({0.5f, 0.56f}, 0.36f), Rgb(0xDDEEFF, 0.9f), kInk, kOutline);
            // The circle is 0.03 smaller than the bowl, which leaves a rim of glass, and the box
            // sets the water's surface at 0.75 - 0.3 = 0.45.
            p.Fill(P::Intersect(P::Circle({0.5f, 0.56f}, 0.33f), P::Box({0.5f, 0.75f}, {0.4f, 0.3f})),
                   Rgb(0x7AD7F0));
            p.Fill(P::Intersect(P::Circle({0.5f, 0.56f}, 0.33f), Ellipse({0.5f, 0.9f}, {0.3f, 0.08f})),
                   Rgb(0xF4D58D));
            p.FillOutlined(Ellipse({0.52f, 0.62f}, {0.12f, 0.07f}), Rgb(0xFF7B00), kInk, 0.015f);
            p.FillOutlined(P::Polygon({{0.4f, 0.62f}, {0.3f, 0.55f}, {0.3f, 0.69f}}), Rgb(0xFF7B00), kInk,
                           0.015f);
            p.Fill(P::Circle({0.58f, 0.6f}, 0.015f), kInkDark);
            // Covers the top of the bowl's outline, which lies at 0.2, and so forms the opening's
            // rim.
            p.FillOutlined(P::Box({0.5f, 0.2f}, {0.2f, 0.04f}, 0.03f), Rgb(0xDDEEFF), kInk, kOutline);
            p.Fill(P::Box({0.32f, 0.44f}, {0.03f, 0.1f}, 0.03f, 20), kShine);
        },
    }};
    return painters;
}

}  // namespace

engine::Image PaintSkin(Skin skin, int size) {
    const int index = static_cast<int>(skin);
    // A value outside the table gives a picture of the right size with nothing painted on it. The
    // comparison is made on an int, so negative values are caught before the cast to an unsigned
    // index.
    if (index < 0 || index >= static_cast<int>(SkinPainters().size()))
        return engine::Image(size, size);
    // Each call paints from the start with its own painter, and Take moves the finished image out
    // of it.
    Portrait portrait(size);
    SkinPainters()[static_cast<std::size_t>(index)](portrait);
    return portrait.Take();
}

engine::Image PaintBackpack(BACKPACK backpack, int size) {
    const int index = static_cast<int>(backpack);
    // The same range check as for skins: an unknown value gets an unpainted picture instead of an
    // access beyond the table.
    if (index < 0 || index >= static_cast<int>(BackpackPainters().size()))
        return engine::Image(size, size);
    IconPainter painter(size);
    BackpackPainters()[static_cast<std::size_t>(index)](painter);
    return painter.Take();
}

void Register(const std::vector<SkinConfig>& skins, const std::vector<BackpackConfig>& backpacks) {
    for (const SkinConfig& skin : skins) {
        // An entry without an icon name is skipped. The callback copies the ID instead of
        // referring to the entry, so it does not depend on the list staying alive.
        if (!skin.Icon.empty())
            UiSprites::RegisterPicture(skin.Icon, [id = skin.ID](int size) { return PaintSkin(id, size); });
    }
    for (const BackpackConfig& backpack : backpacks) {
        if (!backpack.Icon.empty())
            UiSprites::RegisterPicture(backpack.Icon,
                                       [id = backpack.ID](int size) { return PaintBackpack(id, size); });
    }
}

}  // namespace game::ItemIcons
