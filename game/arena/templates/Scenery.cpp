/*
 * Builds the decoration around the arena: sky, abyss, sticker board, advertising boards, a
 * watching figure and a ring of islands. A table of themes keyed by template id holds the colors,
 * the emoji and a function that decorates an island; a second table wraps each theme in a
 * template, and lookups by name go to that one. Building a scenery creates its Background
 * component first, since the board and watcher builders store their renderers and controller in
 * it. Both tables are made on first use and live until the program ends, so pointers into them
 * stay valid. The sky is set on the world's shared render environment, so the last scenery built
 * decides it.
 */
#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/CharacterRig.h"
#include "engine/anim/HumanoidRig.h"
#include "engine/core/World.h"
#include "engine/render/MeshGenerator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/arena/Abyss.h"
#include "game/arena/ArenaMaterials.h"
#include "game/arena/Background.h"
#include "game/arena/Billboards.h"
#include "game/arena/IKController.h"
#include "game/arena/SceneryTemplates.h"
#include "game/arena/templates/CharacterParts.h"
#include "game/arena/templates/MapBuilder.h"
#include "game/core/AutoRotate.h"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vec3;
namespace Mesh = engine::MeshGenerator;
using MapBuilder::HexColor;
using MapBuilder::Part;

// What sets one theme's scenery apart.
struct SceneryTheme {
    // Themes() fills these fields by position. Eight of them in a row are colors, so a swapped
    // pair still compiles and only shows on screen.
    const char* name;
    Color skyTop;
    Color skyBottom;
    Color ground;  // the land far below the arena
    Color haze;    // the depth haze over it
    Color cloud;   // the clouds between
    Color island;  // the floating islands around it
    Color boardFrame;
    Color watcherBody;  // the scenery character
    float sunIntensity;
    const char* billboardEmoji;  // UTF-8
    // Puts the theme's props on an island top (local origin on the top).
    std::function<void(Transform& top, int islandIndex)> props;
};

// Scene placement, tuned so that the play camera (looking along +Z and down
// at the player) keeps the board in the top of its view.
constexpr Vec3 kBoardPosition{0, 0.6f, 16};
constexpr float kBoardSize = 6.6f;
constexpr Vec3 kWatcherPosition{6.4f, -2.2f, 15};
constexpr float kWatcherScale = 1.7f;
constexpr float kAbyssSpread = 34;  // wider than every map, as far as the islands
// Must stay at least two: BuildIsland divides by kIslands - 1 to spread them.
constexpr int kIslands = 7;

// Creates a new material per call, because emission and unlit would leak to other parts if set on
// one from Paint. Being unlit, it looks the same under a dim sun.
std::shared_ptr<engine::Material> Glow(const Color& color) {
    auto material = engine::Material::Create(color);
    material->emission = color;
    material->unlit = true;
    return material;
}

// Any transform will do; it only serves to reach the world and its render system.
engine::StickerLibrary& Stickers(Transform& any) {
    return any.gameObject().world().System<engine::RenderSystem>().stickers();
}

// The big board behind the arena that shows the round's sticker.
void BuildBoard(Background& scenery, const SceneryTheme& theme) {
    // In the board's local space the front faces -Z, toward the arena. Its layers step forward:
    // frame face at -0.2, plate at -0.22, picture at -0.26. The gaps keep them from flickering.
    Transform& root = scenery.transform();
    GameObject* board = root.gameObject().world().CreateGameObject("Board", &root);
    board->transform().SetLocalPosition(kBoardPosition);
    Transform& at = board->transform();
    const float half = kBoardSize * 0.5f;
    for (float side : {-1.0f, 1.0f}) {
        // The posts stand at x = -2.9 and 2.9 and run from -9.3 to -0.3, so their tops end hidden
        // behind the frame.
        Part(at, "Post", Mesh::Cylinder(0.22f, 9, 10), theme.boardFrame,
             {side * (half - 0.4f), -half - 1.5f, 0.3f});
    }
    Part(at, "Frame", Mesh::RoundedBox({kBoardSize + 0.8f, kBoardSize + 0.8f, 0.4f}, 0.3f, 2),
         theme.boardFrame, {0, 0, 0});
    GameObject* plate = at.gameObject().world().CreateGameObject("Plate", &at);
    plate->transform().SetLocalPosition({0, 0, -0.22f});
    scenery.boardBgRend = plate->AddComponent<engine::MeshRenderer>(Mesh::Quad(kBoardSize, kBoardSize),
                                                                    ArenaMaterials::Blank());
    GameObject* picture = at.gameObject().world().CreateGameObject("Picture", &at);
    picture->transform().SetLocalPosition({0, 0, -0.26f});
    auto* sprite = picture->AddComponent<engine::SpriteRenderer>();
    // 0.82 of the board is 5.4 units, which leaves a margin of blank plate around the picture. No
    // sprite is chosen here; Background keeps the renderer.
    sprite->size = {kBoardSize * 0.82f, kBoardSize * 0.82f};
    sprite->fog = false;  // the announced sticker must read through the haze
    scenery.boardStickerRend = sprite;
    scenery.boardContainer = board;
}

// Two advertising boards at the sides, hidden when ads are off.
void BuildBillboards(Transform& root, const SceneryTheme& theme) {
    for (float side : {-1.0f, 1.0f}) {
        GameObject* billboard = root.gameObject().world().CreateGameObject("Billboard", &root);
        // Beside the board and as far back, out of the play camera's way.
        billboard->transform().SetLocalPosition({side * 13.5f, 0.5f, 19});
        // The yaw follows the side, so the right board turns its front toward the left and the
        // left board toward the right, both facing the middle.
        billboard->transform().SetLocalEulerAngles({0, side * 25.0f, 0});
        Transform& at = billboard->transform();
        // Runs from -8.5 to -0.5, ending behind the panel, whose lower edge is at -1.4.
        Part(at, "Pole", Mesh::Cylinder(0.18f, 8, 8), HexColor("#5C5F66"), {0, -4.5f, 0.2f});
        Part(at, "Panel", Mesh::RoundedBox({4.6f, 2.8f, 0.3f}, 0.15f, 2), HexColor("#FFFFFF"), {0, 0, 0});
        // Slightly deeper than the panel (0.32 against 0.3), so it stands 0.01 proud of the face
        // instead of sharing its plane. Its lower edge matches the panel's.
        Part(at, "Stripe", Mesh::Box({4.6f, 0.5f, 0.32f}), theme.boardFrame, {0, -1.15f, 0});
        GameObject* logo = at.gameObject().world().CreateGameObject("Logo", &at);
        // In front of the panel face at -0.15. With size 1.9 the logo spans -0.7 to 1.2 and clears
        // the stripe, which ends at -0.9.
        logo->transform().SetLocalPosition({0, 0.25f, -0.2f});
        auto* sprite = logo->AddComponent<engine::SpriteRenderer>();
        sprite->sprite = Stickers(root).Emoji(theme.billboardEmoji, theme.boardFrame);
        sprite->size = {1.9f, 1.9f};
        billboard->AddComponent<Billboards>();
    }
}

// A figure on a pillar beside the board that turns its head to the player.
void BuildWatcher(Background& scenery, const SceneryTheme& theme) {
    Transform& root = scenery.transform();
    // Six high and centred three below the watcher's position, so its top is exactly where the
    // figure stands. Move both through kWatcherPosition.
    Part(root, "Pillar", Mesh::Cylinder(1.1f, 6, 16), theme.island, kWatcherPosition - Vec3(0, 3, 0));
    GameObject* holder = root.gameObject().world().CreateGameObject("Watcher", &root);
    holder->transform().SetLocalPosition(kWatcherPosition);
    // Turns local +Z to about (-0.34, 0, -0.94): back toward the arena and a little inward, since
    // the figure stands to the right.
    holder->transform().SetLocalEulerAngles({0, 200, 0});
    // The scale sits on the holder, so the rig beneath it is built at its normal size.
    holder->transform().SetLocalScale({kWatcherScale, kWatcherScale, kWatcherScale});
    engine::HumanoidRigOptions options;
    options.ragdoll = false;
    GameObject* rig = engine::BuildHumanoidRig(&holder->transform(), options);
    // The visible body is added only when the rig carries a CharacterRig; the controller is added
    // either way.
    if (auto* characterRig = rig->GetComponent<engine::CharacterRig>()) {
        CharacterParts::BuildBody(*characterRig, engine::Material::Create(theme.watcherBody, "watcher"));
    }
    scenery.ikController = rig->AddComponent<IKController>();
}

// A floating island with the theme's props on top.
void BuildIsland(Transform& root, const SceneryTheme& theme, int index) {
    // Around the sides and the back of the arena, never between it and the cameras (at -Z).
    const float angle =
        engine::Mathf::Deg2Rad * (-30.0f + 240.0f * static_cast<float>(index) / (kIslands - 1));
    // Angles run from -30 to 210 degrees in steps of 40, while distance cycles through 24, 28 and
    // 32 and height alternates between -5 and -3.5, so neighbours don't line up. Island 3 is at 90
    // degrees, distance 24, height -3.5: straight behind the arena at (0, -3.5, 30).
    const float distance = 24.0f + 4.0f * static_cast<float>(index % 3);
    const Vec3 at{distance * engine::Mathf::Cos(angle), -5.0f + 1.5f * static_cast<float>(index % 2),
                  6.0f + distance * engine::Mathf::Sin(angle)};
    GameObject* island = root.gameObject().world().CreateGameObject("Island " + std::to_string(index), &root);
    island->transform().SetLocalPosition(at);
    Transform& top = island->transform();
    // The half turn points the cone down. It spans -4.85 to -0.35, so its wide end is tucked into
    // the disc above and no gap shows.
    Part(top, "Rock", Mesh::Cone(3.2f, 4.5f, 9), theme.island, {0, -2.6f, 0}, {180, 0, 0});
    // Half a unit high and centred at -0.25, which puts its surface at local y = 0. The props
    // functions rely on that as their ground level.
    Part(top, "Top", Mesh::Cylinder(3.3f, 0.5f, 12), theme.ground, {0, -0.25f, 0});
    // A theme must supply this function; calling an empty std::function throws.
    theme.props(top, index);
}

// Even islands get two trees and odd ones three, at x = -1.4, 0.1 and 1.6.
void OrchardProps(Transform& top, int index) {
    for (int tree = 0; tree < 2 + index % 2; ++tree) {
        const Vec3 base{-1.4f + 1.5f * static_cast<float>(tree), 0, 0.6f * static_cast<float>(tree % 2)};
        Part(top, "Trunk", Mesh::Cylinder(0.22f, 1.6f, 8), HexColor("#8D5B3A"), base + Vec3(0, 0.8f, 0));
        Part(top, "Crown", Mesh::Sphere(1.0f, 12, 8), HexColor("#4CAF50"), base + Vec3(0, 2.1f, 0));
        for (int apple = 0; apple < 3; ++apple) {
            // 2.1 radians is about 120 degrees, so three apples go once round the crown. At 0.85
            // from the axis of a crown of radius 1.0 they sit half sunk in the leaves.
            const float a = 2.1f * static_cast<float>(apple + tree);
            Part(top, "Apple", Mesh::Sphere(0.16f, 8, 6), HexColor("#E53935"),
                 base + Vec3(0.85f * engine::Mathf::Cos(a), 2.0f + 0.3f * engine::Mathf::Sin(a * 1.7f),
                             0.85f * engine::Mathf::Sin(a)));
        }
    }
}

// Even islands get a barn, odd ones hay bales; the fence is common to both.
void FarmyardProps(Transform& top, int index) {
    if (index % 2 == 0) {
        Part(top, "Barn", Mesh::Box({2.4f, 1.8f, 2.0f}), HexColor("#D9480F"), {0, 0.9f, 0});
        // A cone with four sides is a pyramid, and the 45 degree turn squares it with the walls.
        // It spans 1.8 to 3.0, starting at the top of the barn.
        Part(top, "Roof", Mesh::Cone(1.9f, 1.2f, 4), HexColor("#F8F9FA"), {0, 2.4f, 0}, {0, 45, 0});
        // Sunk 0.005 into the front wall at z = -1 so that no gap shows, with the rest standing
        // out to be seen.
        Part(top, "Door", Mesh::Box({0.8f, 1.1f, 0.05f}), HexColor("#FFF4E6"), {0, 0.55f, -1.02f});
    } else {
        for (int bale = 0; bale < 3; ++bale) {
            // The turn about Z lays the cylinder on its side, so its centre height equals its
            // radius, 0.6, and the bale rests on the ground.
            Part(top, "Hay", Mesh::Cylinder(0.6f, 0.9f, 12), HexColor("#FCC419"),
                 {-1.3f + 1.3f * static_cast<float>(bale), 0.6f, 0.3f * static_cast<float>(bale % 2)},
                 {0, 0, 90});
        }
    }
    Part(top, "Fence", Mesh::Box({5.0f, 0.12f, 0.12f}), HexColor("#FFFFFF"), {0, 0.5f, 2.6f});
}

// Islands 0, 3 and 6 get the wheel, the two ends and the middle of the arc; the others get a tent.
void FunfairProps(Transform& top, int index) {
    if (index % 3 == 0) {
        // A big wheel that keeps turning.
        Part(top, "Stand", Mesh::Box({0.3f, 3.2f, 0.3f}), HexColor("#868E96"), {0, 1.6f, 0});
        // The turn about X lays the cylinder's axis along Z, so the wheel stands upright. The hub
        // is small; the cabins make the rim.
        GameObject* wheel = Part(top, "Wheel", Mesh::Cylinder(0.25f, 0.3f, 8), HexColor("#F03E3E"),
                                 {0, 3.2f, -0.2f}, {90, 0, 0});
        auto* spin = wheel->AddComponent<AutoRotate>();
        // Y is the cylinder's own axis before the turn, the one the wheel has to spin about.
        spin->axis = RotateAxis::Y;
        spin->speed = 25;
        const Color cabins[] = {HexColor("#FFD43B"), HexColor("#4DABF7"), HexColor("#69DB7C"),
                                HexColor("#F783AC")};
        // The cabins are children of the wheel and turn with it. They lie in its local XZ plane,
        // which the wheel's tilt makes vertical. Four colors over eight cabins give opposite
        // cabins the same one. The lowest point is 3.2 - 2.2 - 0.35 = 0.65 above the ground.
        for (int cabin = 0; cabin < 8; ++cabin) {
            const float a = engine::Mathf::Deg2Rad * 45.0f * static_cast<float>(cabin);
            Part(wheel->transform(), "Cabin", Mesh::Sphere(0.35f, 10, 6), cabins[cabin % 4],
                 {2.2f * engine::Mathf::Cos(a), 0, 2.2f * engine::Mathf::Sin(a)});
        }
    } else {
        Part(top, "Tent", Mesh::Cone(1.8f, 2.4f, 10), index % 2 ? HexColor("#F03E3E") : HexColor("#4263EB"),
             {0, 1.2f, 0});
        // Spans 2.4 to 3.0, so it stands on the tip of the tent.
        Part(top, "Flag", Mesh::Cone(0.25f, 0.6f, 4), HexColor("#FFD43B"), {0, 2.7f, 0});
    }
}

// The island index shifts both the color sequence and the zigzag in Z, so neighbouring islands
// differ. On island 1 the three pops take colors 1, 2 and 3.
void CandylandProps(Transform& top, int index) {
    const Color swirl[] = {HexColor("#FF8FAB"), HexColor("#B197FC"), HexColor("#63E6BE"),
                           HexColor("#FFD43B")};
    for (int pop = 0; pop < 3; ++pop) {
        const Vec3 base{-1.5f + 1.5f * static_cast<float>(pop), 0,
                        0.5f * static_cast<float>((pop + index) % 2)};
        Part(top, "Stick", Mesh::Cylinder(0.08f, 1.8f, 6), HexColor("#FFFFFF"), base + Vec3(0, 0.9f, 0));
        // The ball's underside is at 1.55 and the stick ends at 1.8, so the stick reaches inside.
        Part(top, "Candy", Mesh::Sphere(0.55f, 12, 8), swirl[(pop + index) % 4], base + Vec3(0, 2.1f, 0));
    }
    // Centred at 0.3 with radius 0.7, so the lower part is buried and a dome remains.
    Part(top, "Gumdrop", Mesh::Sphere(0.7f, 10, 6), swirl[index % 4], {0.4f, 0.3f, -1.6f});
}

void StarlightProps(Transform& top, int index) {
    Part(top, "Crystal", Mesh::Cone(0.5f, 2.2f, 5), HexColor("#99E9F2"), {-0.8f, 1.1f, 0.3f});
    Part(top, "Crystal", Mesh::Cone(0.35f, 1.4f, 5), HexColor("#D0BFFF"), {0.6f, 0.7f, -0.4f});
    // Lanterns that glow in the night sky.
    for (int lantern = 0; lantern < 2; ++lantern) {
        // Assembled by hand because Part would give it an ordinary lit material from the cache.
        GameObject* light = top.gameObject().world().CreateGameObject("Lantern", &top);
        light->transform().SetLocalPosition(
            {-1.2f + 2.4f * static_cast<float>(lantern), 3.0f + 0.6f * static_cast<float>(index % 2), 0});
        light->AddComponent<engine::MeshRenderer>(Mesh::Sphere(0.3f, 10, 6), Glow(HexColor("#FFE066")));
    }
}

// The first call builds the table. It isn't changed afterwards, and Templates() keeps pointers to
// its entries.
const std::map<TemplateId, SceneryTheme>& Themes() {
    static const std::map<TemplateId, SceneryTheme> themes = {
        {"OrchardScenery",
         {"Orchard", HexColor("#5EB8FF"), HexColor("#DDF3FF"), HexColor("#7BCB6B"), HexColor("#2B5C9E"),
          HexColor("#FFFFFF"), HexColor("#A0785A"), HexColor("#E8590C"), HexColor("#FFB84D"), 0.8f,
          "\xF0\x9F\x8D\x8E", OrchardProps}},  // red apple
        {"FarmyardScenery",
         {"Farmyard", HexColor("#7CC6FE"), HexColor("#FFF1D6"), HexColor("#A9D66B"), HexColor("#33649F"),
          HexColor("#FFFDF5"), HexColor("#9C7B55"), HexColor("#C92A2A"), HexColor("#74C0FC"), 0.8f,
          "\xF0\x9F\x90\xAE", FarmyardProps}},  // cow face
        {"FunfairScenery",
         {"Funfair", HexColor("#8EC5FF"), HexColor("#FFE3F1"), HexColor("#8CE99A"), HexColor("#4B4FA8"),
          HexColor("#FFF0F8"), HexColor("#B197FC"), HexColor("#7048E8"), HexColor("#FF8787"), 0.8f,
          "\xF0\x9F\x8E\xA1", FunfairProps}},  // ferris wheel
        {"CandylandScenery",
         {"Candyland", HexColor("#C3A6FF"), HexColor("#FFE0F0"), HexColor("#FFC9DE"), HexColor("#6E4AA8"),
          HexColor("#FFF5FB"), HexColor("#E599F7"), HexColor("#F06595"), HexColor("#63E6BE"), 0.8f,
          "\xF0\x9F\x8D\xAD", CandylandProps}},  // lollipop
        {"StarlightScenery",
         {"Starlight", HexColor("#0B1437"), HexColor("#3A4A7A"), HexColor("#364FC7"), HexColor("#0A1030"),
          HexColor("#8CA0D8"), HexColor("#5F3DC4"), HexColor("#FAB005"), HexColor("#E3FAFC"), 0.55f,
          "\xE2\xAD\x90", StarlightProps}},  // star
    };
    return themes;
}

GameObject* BuildScenery(Transform* parent, const SceneryTheme& theme) {
    engine::World& world = engine::World::Current();
    GameObject* root = world.CreateGameObject(std::string("Scenery ") + theme.name, parent);
    auto* scenery = root->AddComponent<Background>();

    // This environment belongs to the world, not to the scenery root, so removing the root doesn't
    // bring the former sky back.
    engine::RenderEnvironment& environment = world.System<engine::RenderSystem>().environment();
    environment.skyTop = theme.skyTop;
    environment.skyBottom = theme.skyBottom;
    environment.sunIntensity = theme.sunIntensity;

    Abyss::Build(root->transform(), {theme.ground, theme.haze, theme.cloud}, {0, 0, 0}, 0, kAbyssSpread);
    BuildBoard(*scenery, theme);
    BuildBillboards(root->transform(), theme);
    BuildWatcher(*scenery, theme);
    for (int island = 0; island < kIslands; ++island)
        BuildIsland(root->transform(), theme, island);
    return root;
}

// The lambda is called on the spot, once, to fill the static table from Themes().
const std::map<TemplateId, engine::Template>& Templates() {
    static const std::map<TemplateId, engine::Template> templates = [] {
        std::map<TemplateId, engine::Template> made;
        for (const auto& [name, theme] : Themes()) {
            // A pointer to the entry in the static theme table, not to a loop variable, so the
            // template can use it long after this loop. Structured bindings can't be captured
            // directly before C++20.
            const SceneryTheme* look = &theme;
            made.emplace(name, [look](Transform* parent) { return BuildScenery(parent, *look); });
        }
        return made;
    }();
    return templates;
}

}  // namespace

// Gives null for an unknown name. Otherwise the pointer leads into the static table: it stays
// valid and the caller must not delete it.
const engine::Template* SceneryTemplates::Find(const TemplateId& name) {
    const auto& templates = Templates();
    auto found = templates.find(name);
    return found == templates.end() ? nullptr : &found->second;
}

// The names come in the map's key order, not in the order the themes are written above.
std::vector<TemplateId> SceneryTemplates::Names() {
    std::vector<TemplateId> names;
    for (const auto& entry : Templates())
        names.push_back(entry.first);
    return names;
}

}  // namespace game
