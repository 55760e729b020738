/*
 * Draws the interface's icons by code, each from a few flat shapes laid over one another. Paint
 * looks a name up in a table of painter functions, hands the function a fresh IconPainter of the
 * wanted size and returns the finished picture. Coordinates are fractions of the picture with y
 * growing downward, so one drawing serves different sizes. Later fills cover earlier ones, which
 * makes the order of calls inside a painter part of the drawing.
 */
#include "game/ui/UiIcons.h"

#include <cmath>
#include <functional>
#include <map>

#include "game/ui/IconPainter.h"
#include "game/ui/UiPalette.h"

namespace game::UiIcons {

namespace {

using engine::Color;
using engine::Vec2;
using Shape = IconPainter::Shape;

constexpr Vec2 kCenter{0.5f, 0.5f};
// In the same fractions as the shapes, so the outline keeps its proportion at different sizes.
// Small parts use a fraction of it, such as 0.6 of 0.035, or 0.021.
constexpr float kOutline = 0.035f;
const Color kInk = UiPalette::Outline;
const Color kWhite = Color::White();
// Partly transparent, so it lightens the color beneath it and has to be filled after that color.
const Color kShine{1, 1, 1, 0.45f};

void PaintCoin(IconPainter& p) {
    p.FillOutlined(IconPainter::Circle(kCenter, 0.42f), UiPalette::GoldDark, kInk, kOutline);
    // The lighter disc sits 0.03 higher than the dark one, which leaves a thin rim above (0.08 to
    // 0.11) and a thicker one below (0.83 to 0.92), like the edge of a coin seen from slightly
    // above.
    p.Fill(IconPainter::Circle({0.5f, 0.47f}, 0.36f), UiPalette::Gold);
    p.Fill(IconPainter::Ring({0.5f, 0.47f}, 0.29f, 0.025f), UiPalette::GoldDark);
    p.Fill(IconPainter::Star({0.5f, 0.48f}, 0.19f, 0.085f, 5), UiPalette::GoldDark);
    p.Fill(IconPainter::Box({0.36f, 0.28f}, {0.1f, 0.035f}, 0.035f, -35), kShine);
}

void PaintGem(IconPainter& p) {
    Shape outline =
        IconPainter::Polygon({{0.28f, 0.2f}, {0.72f, 0.2f}, {0.9f, 0.4f}, {0.5f, 0.88f}, {0.1f, 0.4f}});
    p.FillOutlined(outline, UiPalette::GemDark, kInk, kOutline);
    // The upper band reuses the outline's corners down to y 0.4, so moving a corner of the outline
    // means moving it here too.
    p.Fill(IconPainter::Polygon({{0.28f, 0.2f}, {0.72f, 0.2f}, {0.9f, 0.4f}, {0.1f, 0.4f}}), UiPalette::Gem);
    // The middle facet ends at 0.86, just short of the gem's tip at 0.88, to stay inside the
    // outline.
    p.Fill(IconPainter::Polygon({{0.3f, 0.4f}, {0.7f, 0.4f}, {0.5f, 0.86f}}),
           Color::FromBytes(0x7F, 0xF0, 0xFF));
    p.Fill(IconPainter::Polygon({{0.33f, 0.23f}, {0.5f, 0.23f}, {0.42f, 0.38f}, {0.2f, 0.38f}}), kShine);
}

void PaintStar(IconPainter& p) {
    p.FillOutlined(IconPainter::Star({0.5f, 0.54f}, 0.44f, 0.2f, 5), UiPalette::Gold, kInk, kOutline);
    p.Fill(IconPainter::Star({0.5f, 0.54f}, 0.26f, 0.12f, 5), Color::FromBytes(0xFF, 0xE0, 0x7A));
}

Shape HeartShape() {
    Shape lobes = IconPainter::Union(IconPainter::Circle({0.34f, 0.38f}, 0.2f),
                                     IconPainter::Circle({0.66f, 0.38f}, 0.2f));
    // The triangle starts where the lobes are nearly as wide as it is: at y 0.46 the left circle
    // reaches x 0.157 and the corner is at 0.16. Moving one without the other leaves a notch in
    // the side.
    Shape tip = IconPainter::Polygon({{0.16f, 0.46f}, {0.84f, 0.46f}, {0.5f, 0.86f}});
    return IconPainter::Union(lobes, tip);
}

void PaintHeart(IconPainter& p) {
    p.FillOutlined(HeartShape(), UiPalette::Danger, kInk, kOutline);
    p.Fill(IconPainter::Circle({0.36f, 0.34f}, 0.06f), kShine);
}

void PaintSettings(IconPainter& p) {
    // Four bars through the middle make the eight teeth.
    Shape gear = IconPainter::Circle(kCenter, 0.3f);
    // A bar reaches 0.43 both ways from the center, past the disc's 0.3, so it gives two opposite
    // teeth. Steps of 45 degrees stop at 135, since 180 would repeat the first bar.
    for (int bar = 0; bar < 4; ++bar) {
        gear = IconPainter::Union(gear, IconPainter::Box(kCenter, {0.085f, 0.43f}, 0.03f, bar * 45.0f));
    }
    // The hole is cut after the bars are joined, because they run through the center and would
    // fill it again.
    gear = IconPainter::Subtract(gear, IconPainter::Circle(kCenter, 0.13f));
    p.FillOutlined(gear, Color::FromBytes(0xE8, 0xEC, 0xF5), kInk, kOutline);
}

void PaintClose(IconPainter& p) {
    p.FillOutlined(IconPainter::Circle(kCenter, 0.42f), UiPalette::Danger, kInk, kOutline);
    // Both strokes are joined into one shape and filled once.
    Shape cross = IconPainter::Union(IconPainter::Line({0.34f, 0.34f}, {0.66f, 0.66f}, 0.12f),
                                     IconPainter::Line({0.66f, 0.34f}, {0.34f, 0.66f}, 0.12f));
    p.Fill(cross, kWhite);
}

void PaintCheck(IconPainter& p) {
    p.FillOutlined(IconPainter::Circle(kCenter, 0.42f), UiPalette::Confirm, kInk, kOutline);
    // The two strokes share the point (0.44, 0.66), which is the corner of the tick; move it in
    // both or the tick breaks apart.
    Shape tick = IconPainter::Union(IconPainter::Line({0.3f, 0.52f}, {0.44f, 0.66f}, 0.11f),
                                    IconPainter::Line({0.44f, 0.66f}, {0.72f, 0.36f}, 0.11f));
    p.Fill(tick, kWhite);
}

void PaintLock(IconPainter& p) {
    // A whole ring is drawn for the shackle. The body, painted next from y 0.42 down, hides its
    // lower part, so the order matters.
    p.FillOutlined(IconPainter::Ring({0.5f, 0.38f}, 0.17f, 0.08f), Color::FromBytes(0xB8, 0xBE, 0xCC), kInk,
                   kOutline);
    p.FillOutlined(IconPainter::Box({0.5f, 0.64f}, {0.28f, 0.22f}, 0.06f), UiPalette::Gold, kInk, kOutline);
    p.Fill(IconPainter::Union(IconPainter::Circle({0.5f, 0.6f}, 0.06f),
                              IconPainter::Box({0.5f, 0.69f}, {0.025f, 0.08f})),
           UiPalette::GoldDark);
}

Shape Triangle(Vec2 center, float size) {
    // The point lies 0.6 of size to the right of center and the flat side 0.4 to the left. For
    // PaintPlay, with center x 0.52 and size 0.42, that spans x 0.352 to 0.772.
    return IconPainter::Polygon({{center.x - size * 0.4f, center.y - size * 0.55f},
                                 {center.x + size * 0.6f, center.y},
                                 {center.x - size * 0.4f, center.y + size * 0.55f}});
}

void PaintPlay(IconPainter& p) {
    p.FillOutlined(IconPainter::Circle(kCenter, 0.42f), UiPalette::Confirm, kInk, kOutline);
    p.Fill(Triangle({0.52f, 0.5f}, 0.42f), kWhite);
}

void PaintPause(IconPainter& p) {
    p.FillOutlined(IconPainter::Circle(kCenter, 0.42f), UiPalette::Primary, kInk, kOutline);
    // Box takes half sizes: this bar covers x 0.345 to 0.455 and the next 0.545 to 0.655, leaving
    // a gap of 0.09.
    p.Fill(IconPainter::Box({0.4f, 0.5f}, {0.055f, 0.19f}, 0.03f), kWhite);
    p.Fill(IconPainter::Box({0.6f, 0.5f}, {0.055f, 0.19f}, 0.03f), kWhite);
}

void PaintHome(IconPainter& p) {
    // The roof ends at y 0.5 and the walls begin at 0.42. Joining them before the outline is drawn
    // keeps an ink line from crossing the house.
    Shape house = IconPainter::Union(IconPainter::Polygon({{0.5f, 0.14f}, {0.9f, 0.5f}, {0.1f, 0.5f}}),
                                     IconPainter::Box({0.5f, 0.64f}, {0.28f, 0.22f}, 0.03f));
    p.FillOutlined(house, UiPalette::Primary, kInk, kOutline);
    // The door ends at 0.72 + 0.14 = 0.86, level with the bottom of the walls.
    p.Fill(IconPainter::Box({0.5f, 0.72f}, {0.08f, 0.14f}, 0.03f), kWhite);
}

void PaintVideo(IconPainter& p) {
    p.FillOutlined(IconPainter::Box({0.44f, 0.52f}, {0.3f, 0.22f}, 0.07f), UiPalette::Reward, kInk, kOutline);
    // The lens starts at x 0.72, a little inside the body's right edge at 0.74, so no gap shows
    // between them. It is outlined on its own to keep a line between the two parts.
    p.FillOutlined(IconPainter::Polygon({{0.72f, 0.48f}, {0.92f, 0.34f}, {0.92f, 0.7f}, {0.72f, 0.56f}}),
                   UiPalette::Reward, kInk, kOutline);
    p.Fill(Triangle({0.45f, 0.52f}, 0.24f), kWhite);
}

void PaintGift(IconPainter& p) {
    p.FillOutlined(IconPainter::Box({0.5f, 0.64f}, {0.32f, 0.24f}, 0.04f), UiPalette::Danger, kInk, kOutline);
    p.FillOutlined(IconPainter::Box({0.5f, 0.38f}, {0.38f, 0.09f}, 0.04f), Color::FromBytes(0xFF, 0x6B, 0x7A),
                   kInk, kOutline);
    // The ribbon runs from y 0.28 to 0.92, over both lid and box, so it comes after them; the bow
    // then covers its upper end.
    p.Fill(IconPainter::Box({0.5f, 0.6f}, {0.07f, 0.32f}), UiPalette::Gold);
    p.FillOutlined(IconPainter::Union(IconPainter::Circle({0.38f, 0.22f}, 0.09f),
                                      IconPainter::Circle({0.62f, 0.22f}, 0.09f)),
                   UiPalette::Gold, kInk, kOutline * 0.7f);
}

void PaintTrophy(IconPainter& p) {
    Shape handles = IconPainter::Union(IconPainter::Ring({0.26f, 0.36f}, 0.12f, 0.05f),
                                       IconPainter::Ring({0.74f, 0.36f}, 0.12f, 0.05f));
    p.FillOutlined(handles, UiPalette::GoldDark, kInk, kOutline * 0.6f);
    // The box cuts the circle flat at y 0.18 for the rim and leaves its round underside, which
    // ends at 0.6. The stem starts at 0.5, inside the bowl, so the parts join.
    Shape cup = IconPainter::Union(IconPainter::Intersect(IconPainter::Circle({0.5f, 0.3f}, 0.3f),
                                                          IconPainter::Box({0.5f, 0.4f}, {0.3f, 0.22f})),
                                   IconPainter::Box({0.5f, 0.62f}, {0.06f, 0.12f}));
    // The foot's top at 0.73 overlaps the stem's end at 0.74; lowering the foot alone would detach
    // it.
    cup = IconPainter::Union(cup, IconPainter::Box({0.5f, 0.8f}, {0.2f, 0.07f}, 0.03f));
    p.FillOutlined(cup, UiPalette::Gold, kInk, kOutline);
    p.Fill(IconPainter::Star({0.5f, 0.38f}, 0.1f, 0.045f, 5), UiPalette::GoldDark);
}

void PaintWheel(IconPainter& p) {
    p.FillOutlined(IconPainter::Circle(kCenter, 0.42f), UiPalette::Panel, kInk, kOutline);
    const Color segments[4] = {UiPalette::Danger, UiPalette::Primary, UiPalette::Gold, UiPalette::Confirm};
    for (int segment = 0; segment < 8; ++segment) {
        float from = segment * engine::Mathf::Pi / 4;
        float to = from + engine::Mathf::Pi / 4;
        // The wedge reaches 0.6, well past the disc's 0.36, because its outer side is a straight
        // chord. The chord comes as near as 0.6 × cos(22.5°), about 0.55, so the circle alone
        // shapes the rim.
        Shape wedge = IconPainter::Polygon({kCenter, kCenter + Vec2{std::cos(from), std::sin(from)} * 0.6f,
                                            kCenter + Vec2{std::cos(to), std::sin(to)} * 0.6f});
        // Four colors over eight wedges put the same color on opposite sides and never on
        // neighbors, also where wedge 7 (color 3) meets wedge 0.
        p.Fill(IconPainter::Intersect(wedge, IconPainter::Circle(kCenter, 0.36f)), segments[segment % 4]);
    }
    p.FillOutlined(IconPainter::Circle(kCenter, 0.07f), kWhite, kInk, kOutline * 0.6f);
}

void PaintCalendar(IconPainter& p) {
    p.FillOutlined(IconPainter::Box({0.5f, 0.56f}, {0.36f, 0.32f}, 0.06f), kWhite, kInk, kOutline);
    // The header is as wide as the page and ends at y 0.41, above the star's top at about 0.46.
    p.Fill(IconPainter::Box({0.5f, 0.32f}, {0.36f, 0.09f}, 0.04f), UiPalette::Danger);
    p.FillOutlined(IconPainter::Union(IconPainter::Box({0.34f, 0.22f}, {0.035f, 0.08f}, 0.03f),
                                      IconPainter::Box({0.66f, 0.22f}, {0.035f, 0.08f}, 0.03f)),
                   UiPalette::Disabled, kInk, kOutline * 0.5f);
    p.Fill(IconPainter::Star({0.5f, 0.62f}, 0.16f, 0.075f, 5), UiPalette::Gold);
}

void PaintShop(IconPainter& p) {
    // As with the lock, the bag painted next from y 0.38 down hides the lower part of this ring,
    // leaving a handle.
    p.FillOutlined(IconPainter::Ring({0.5f, 0.34f}, 0.14f, 0.06f), UiPalette::GoldDark, kInk,
                   kOutline * 0.6f);
    p.FillOutlined(IconPainter::Polygon({{0.2f, 0.38f}, {0.8f, 0.38f}, {0.86f, 0.86f}, {0.14f, 0.86f}}),
                   UiPalette::Primary, kInk, kOutline);
    p.Fill(IconPainter::Circle({0.5f, 0.6f}, 0.1f), UiPalette::Gold);
}

void PaintCrown(IconPainter& p) {
    // The corners run around the edge in order: two outer peaks at y 0.3 and a taller one at 0.22,
    // with valleys at 0.52 between them, then the base.
    Shape crown = IconPainter::Polygon({{0.14f, 0.3f},
                                        {0.32f, 0.52f},
                                        {0.5f, 0.22f},
                                        {0.68f, 0.52f},
                                        {0.86f, 0.3f},
                                        {0.8f, 0.76f},
                                        {0.2f, 0.76f}});
    p.FillOutlined(crown, UiPalette::Gold, kInk, kOutline);
    p.Fill(IconPainter::Box({0.5f, 0.7f}, {0.3f, 0.04f}), UiPalette::GoldDark);
    p.Fill(IconPainter::Circle({0.5f, 0.56f}, 0.06f), UiPalette::Danger);
}

void PaintFace(IconPainter& p, const Color& skin, bool knockedOut) {
    p.FillOutlined(IconPainter::Circle(kCenter, 0.4f), skin, kInk, kOutline);
    if (knockedOut) {
        for (float x : {0.36f, 0.64f}) {
            // Crossed strokes stand for each eye, reaching 0.07 to either side of x; 0.36 and 0.64
            // lie evenly about the middle.
            p.Fill(IconPainter::Union(IconPainter::Line({x - 0.07f, 0.36f}, {x + 0.07f, 0.5f}, 0.05f),
                                      IconPainter::Line({x + 0.07f, 0.36f}, {x - 0.07f, 0.5f}, 0.05f)),
                   kInk);
        }
        p.Fill(IconPainter::Line({0.38f, 0.68f}, {0.62f, 0.68f}, 0.05f), kInk);
    } else {
        p.Fill(IconPainter::Union(IconPainter::Circle({0.37f, 0.44f}, 0.06f),
                                  IconPainter::Circle({0.63f, 0.44f}, 0.06f)),
               kInk);
        // Only the bottom of the ring is kept: the box covers y 0.64 to 0.76 and the ring's lowest
        // point is near 0.56 + 0.14 = 0.7, which leaves a smile.
        p.Fill(IconPainter::Intersect(IconPainter::Ring({0.5f, 0.56f}, 0.14f, 0.05f),
                                      IconPainter::Box({0.5f, 0.7f}, {0.2f, 0.06f})),
               kInk);
    }
}

void PaintSpeaker(IconPainter& p, bool on) {
    Shape speaker = IconPainter::Union(
        IconPainter::Box({0.26f, 0.5f}, {0.09f, 0.12f}, 0.02f),
        IconPainter::Polygon({{0.3f, 0.4f}, {0.52f, 0.22f}, {0.52f, 0.78f}, {0.3f, 0.6f}}));
    p.FillOutlined(speaker, kWhite, kInk, kOutline);
    if (on) {
        Shape waves = IconPainter::Union(IconPainter::Ring({0.52f, 0.5f}, 0.14f, 0.05f),
                                         IconPainter::Ring({0.52f, 0.5f}, 0.27f, 0.05f));
        // The box starts at x 0.58, right of the speaker's edge at 0.52, so only the right-hand
        // arcs of the rings remain, crossing the middle height near x 0.66 and 0.79.
        p.FillOutlined(IconPainter::Intersect(waves, IconPainter::Box({0.74f, 0.5f}, {0.16f, 0.3f})), kWhite,
                       kInk, kOutline * 0.6f);
    } else {
        Shape cross = IconPainter::Union(IconPainter::Line({0.64f, 0.38f}, {0.86f, 0.62f}, 0.07f),
                                         IconPainter::Line({0.86f, 0.38f}, {0.64f, 0.62f}, 0.07f));
        p.FillOutlined(cross, UiPalette::Danger, kInk, kOutline * 0.6f);
    }
}

void PaintVibrate(IconPainter& p) {
    p.FillOutlined(IconPainter::Box(kCenter, {0.17f, 0.3f}, 0.05f), kWhite, kInk, kOutline);
    p.Fill(IconPainter::Box({0.5f, 0.48f}, {0.12f, 0.2f}, 0.02f), UiPalette::Primary);
    // The side mirrors the zigzag about x 0.5: its inner points fall at 0.24 and 0.76, outside the
    // phone's edges at 0.33 and 0.67.
    for (float side : {-1.0f, 1.0f}) {
        Shape zig = IconPainter::Union(
            IconPainter::Line({0.5f + side * 0.26f, 0.34f}, {0.5f + side * 0.33f, 0.44f}, 0.045f),
            IconPainter::Line({0.5f + side * 0.33f, 0.44f}, {0.5f + side * 0.26f, 0.56f}, 0.045f));
        zig = IconPainter::Union(
            zig, IconPainter::Line({0.5f + side * 0.26f, 0.56f}, {0.5f + side * 0.33f, 0.66f}, 0.045f));
        p.FillOutlined(zig, kWhite, kInk, kOutline * 0.5f);
    }
}

void PaintHand(IconPainter& p) {
    // A pointing hand: the raised finger, then the fist with its curled fingers and thumb.
    Shape finger = IconPainter::Box({0.42f, 0.3f}, {0.075f, 0.22f}, 0.075f);
    Shape fist = IconPainter::Box({0.53f, 0.66f}, {0.2f, 0.2f}, 0.09f);
    Shape curled = IconPainter::Union(IconPainter::Circle({0.56f, 0.48f}, 0.075f),
                                      IconPainter::Circle({0.68f, 0.51f}, 0.07f));
    Shape thumb = IconPainter::Box({0.3f, 0.62f}, {0.07f, 0.13f}, 0.07f, -30);
    // All parts become one shape before the outline is drawn, so the ink follows the whole hand
    // and not each finger.
    Shape hand = IconPainter::Union(IconPainter::Union(finger, fist), IconPainter::Union(curled, thumb));
    p.FillOutlined(hand, kWhite, kInk, kOutline);
    p.Fill(IconPainter::Box({0.53f, 0.86f}, {0.17f, 0.04f}, 0.02f), UiPalette::Primary);
}

void PaintModes(IconPainter& p) {
    // Each tile reaches 0.16 from its center, so neighbors meet at 0.34 + 0.16 = 0.66 - 0.16 =
    // 0.5.
    p.FillOutlined(IconPainter::Box({0.34f, 0.34f}, {0.16f, 0.16f}, 0.05f), UiPalette::Danger, kInk,
                   kOutline);
    p.FillOutlined(IconPainter::Box({0.66f, 0.34f}, {0.16f, 0.16f}, 0.05f), UiPalette::Primary, kInk,
                   kOutline);
    p.FillOutlined(IconPainter::Box({0.34f, 0.66f}, {0.16f, 0.16f}, 0.05f), UiPalette::Gold, kInk, kOutline);
    p.FillOutlined(IconPainter::Box({0.66f, 0.66f}, {0.16f, 0.16f}, 0.05f), UiPalette::Confirm, kInk,
                   kOutline);
}

const std::map<std::string_view, std::function<void(IconPainter&)>>& Painters() {
    // Built once, on the first call. The keys are views and do not own their text, so a name added
    // here has to last as long as the program. It also belongs in the list in Names, which is kept
    // by hand.
    static const std::map<std::string_view, std::function<void(IconPainter&)>> painters = {
        {Coin, PaintCoin},
        {Gem, PaintGem},
        {Star, PaintStar},
        {Heart, PaintHeart},
        {Settings, PaintSettings},
        {Close, PaintClose},
        {Check, PaintCheck},
        {Lock, PaintLock},
        {Play, PaintPlay},
        {Video, PaintVideo},
        {Gift, PaintGift},
        {Trophy, PaintTrophy},
        {Wheel, PaintWheel},
        {Calendar, PaintCalendar},
        {Shop, PaintShop},
        {Crown, PaintCrown},
        {Enemy, [](IconPainter& p) { PaintFace(p, UiPalette::Danger, false); }},
        {EnemyDown, [](IconPainter& p) { PaintFace(p, UiPalette::Disabled, true); }},
        {SoundOn, [](IconPainter& p) { PaintSpeaker(p, true); }},
        {SoundOff, [](IconPainter& p) { PaintSpeaker(p, false); }},
        {Vibrate, PaintVibrate},
        {Hand, PaintHand},
        {Modes, PaintModes},
        {Pause, PaintPause},
        {Home, PaintHome},
    };
    return painters;
}

}  // namespace

const std::vector<std::string_view>& Names() {
    // Holds the same 25 names as the painter table, in an order of its own; a name listed here
    // without a painter would come out of Paint as an empty picture.
    static const std::vector<std::string_view> names = {
        Coin,    Gem,      Star,    Heart, Settings, Close, Check, Lock,  Play,
        Video,   Gift,     Trophy,  Wheel, Calendar, Shop,  Crown, Enemy, EnemyDown,
        SoundOn, SoundOff, Vibrate, Hand,  Modes,    Pause, Home};
    return names;
}

engine::Image Paint(std::string_view name, int size) {
    auto found = Painters().find(name);
    // An unknown name or a size of 0 or less gives a default picture, before a painter is made
    // with that size.
    if (found == Painters().end() || size <= 0)
        return engine::Image{};
    IconPainter painter(size);
    found->second(painter);
    return painter.Take();
}

}  // namespace game::UiIcons
