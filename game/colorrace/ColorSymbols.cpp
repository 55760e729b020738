/*
 * Holds one table that maps a symbol name to a function making its shape, and answers the other
 * questions from it. The list of names is the table's keys, a lookup is a search in it, and
 * painting runs the function found there. Registration hands UiSprites a callback for each name,
 * so a picture is painted when that callback runs. A new row in the table is therefore listed,
 * known, painted and registered without further changes here.
 */
#include "game/colorrace/ColorSymbols.h"

#include <algorithm>
#include <functional>
#include <map>

#include "game/ui/IconPainter.h"
#include "game/ui/UiPalette.h"
#include "game/ui/UiSprites.h"

namespace game {

namespace {

using engine::Vec2;
using Shape = IconPainter::Shape;

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr float kOutline = 0.045f;

// Shapes of clearly different outline, so that they tell apart at a glance
// and from far down the track, not only up close.
const std::map<std::string, std::function<Shape()>, std::less<>>& Shapes() {
    // Built on the first call and kept. std::less<> lets find take a string_view without first
    // making a std::string of it.
    static const std::map<std::string, std::function<Shape()>, std::less<>> shapes = {
        {"star",
         [] {
             return IconPainter::Star({0.5f, 0.53f}, 0.43f, 0.19f, 5);
         }},
        {"triangle",
         [] {
             return IconPainter::Polygon({{0.5f, 0.1f}, {0.9f, 0.84f}, {0.1f, 0.84f}});
         }},
        {"circle", [] { return IconPainter::Circle(kCentre, 0.36f); }},
        {"cross",
         [] {
             return IconPainter::Union(IconPainter::Box(kCentre, {0.41f, 0.14f}, 0.04f),
                                       IconPainter::Box(kCentre, {0.14f, 0.41f}, 0.04f));
         }},
        {"square",
         [] {
             return IconPainter::Box(kCentre, {0.33f, 0.33f}, 0.05f);
         }},
        {"diamond",
         [] {
             return IconPainter::Box(kCentre, {0.29f, 0.29f}, 0.03f, 45);
         }},
        {"ring", [] { return IconPainter::Ring(kCentre, 0.3f, 0.12f); }},
        {"bar",
         [] {
             return IconPainter::Box(kCentre, {0.42f, 0.13f}, 0.04f);
         }},
    };
    return shapes;
}

}  // namespace

const std::vector<std::string>& ColorSymbols::Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> made;
        // The map iterates in key order, so the names come out alphabetically, from "bar" to
        // "triangle", whatever the order of the rows above.
        for (const auto& entry : Shapes())
            made.push_back(entry.first);
        return made;
    }();
    return names;
}

bool ColorSymbols::Knows(std::string_view symbol) {
    return Shapes().find(symbol) != Shapes().end();
}

std::string ColorSymbols::PictureName(std::string_view symbol) {
    return "race_symbol_" + std::string(symbol);
}

engine::Image ColorSymbols::Paint(std::string_view symbol, int size) {
    IconPainter painter(size);
    // The shape function runs only for a name that was found; otherwise nothing is drawn before
    // Take.
    if (auto found = Shapes().find(symbol); found != Shapes().end())
        painter.FillOutlined(found->second(), UiPalette::TextLight, UiPalette::Outline, kOutline);
    return painter.Take();
}

void ColorSymbols::RegisterPictures() {
    for (const std::string& name : Names()) {
        if (UiSprites::Knows(PictureName(name)))
            continue;
        // The callback keeps its own copy of the name, since it outlives this loop.
        UiSprites::RegisterPicture(PictureName(name), [name](int size) { return Paint(name, size); });
    }
}

}  // namespace game
