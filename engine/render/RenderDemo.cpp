/*
 * Builds a sample scene and draws a sample interface over it. Build fills the world with a camera,
 * platforms, characters, scenery and looping particle effects, sharing meshes and materials
 * between many of the objects. Its last step adds a DemoInterface, whose LateUpdate records the
 * canvas again for each frame, because the render system begins a new canvas frame after each
 * draw. Parts such as plates, bodies and heads are children of a root object, so they are placed
 * relative to it and move with it.
 */
#include "engine/render/RenderDemo.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/HighlightEffect.h"
#include "engine/render/Material.h"
#include "engine/render/MeshGenerator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"

#include <array>
#include <string>

namespace engine::RenderDemo {

namespace {

const std::array<Color, 5> kPlatformColors{Color::FromBytes(255, 120, 120), Color::FromBytes(120, 200, 255),
                                           Color::FromBytes(255, 210, 90), Color::FromBytes(140, 230, 140),
                                           Color::FromBytes(210, 150, 255)};

// Records the sample interface every frame, before the render step draws it.
class DemoInterface : public Component {
public:
    void LateUpdate() override {
        Canvas2D& canvas = world().System<RenderSystem>().canvas();
        // Positions derive from the current canvas size, so the layout follows the window. On a
        // canvas 1080 wide the title bar is 1080 - 80 = 1000 wide, with 40 free on each side.
        const Vec2 size = canvas.size();
        canvas.SetLayer(CanvasLayer::Screen);

        ImageStyle bar;
        bar.color = Color(0, 0, 0, 0.35f);
        bar.cornerRadius = 40;
        canvas.DrawImage({40, 60, size.x - 80, 120}, bar);
        TextStyle title;
        title.fontSize = 64;
        title.outlineWidth = 5;
        title.shadow = true;
        canvas.DrawText({40, 60, size.x - 80, 120}, "Level <color=#FFD23C>12</color>", title);

        ImageStyle track;
        track.color = Color(1, 1, 1, 0.4f);
        track.cornerRadius = 18;
        canvas.DrawImage({140, 210, size.x - 280, 36}, track);
        // Copying the track's style keeps the corners identical, and drawing second puts the fill
        // on top. On a canvas 1080 wide the track is 800 wide and the fill covers 0.65 of it, 520.
        ImageStyle progress = track;
        progress.color = Color::FromBytes(90, 220, 110);
        progress.filled = true;
        progress.fillAmount = 0.65f;
        canvas.DrawImage({140, 210, size.x - 280, 36}, progress);

        ImageStyle timer;
        timer.color = Color::FromBytes(255, 90, 90);
        // Half of the 120 side, which rounds the square into a full circle for the radial fill.
        timer.cornerRadius = 60;
        timer.filled = true;
        timer.fillMethod = FillMethod::Radial360;
        timer.fillAmount = 0.3f;
        canvas.DrawImage({size.x - 200, 300, 120, 120}, timer);

        TextStyle money;
        money.fontSize = 52;
        money.alignH = TextAlignH::Left;
        money.outlineWidth = 4;
        canvas.DrawText({60, 300, 400, 80}, "\U0001FA99 <b>1,250</b>", money);

        canvas.SetLayer(CanvasLayer::Popup);
        // The alpha and the clip rectangle pushed here are popped in reverse order before the
        // method returns, so neither carries over into later drawing.
        canvas.PushAlpha(0.9f);
        ImageStyle panel;
        panel.color = Color::White();
        panel.cornerRadius = 48;
        // The card's lower edge lies 520 - 340 = 180 above the bottom of the canvas.
        const Rect card{140, size.y - 520, size.x - 280, 340};
        canvas.DrawImage(card, panel);
        canvas.PushClipRect(card);
        TextStyle body;
        body.fontSize = 44;
        body.color = Color::FromBytes(60, 60, 90);
        body.wrap = true;
        canvas.DrawText({card.x + 40, card.y + 30, card.width - 80, card.height - 60},
                        "Stand on the <color=#E83A4A><b>apple</b></color> before the count-down ends!", body);
        canvas.PopClipRect();
        canvas.PopAlpha();
    }
};

// The position is relative to the parent; without one the object is a root and the position is in
// world space.
GameObject* AddMesh(World& world, const char* name, const std::shared_ptr<const Mesh>& mesh,
                    const std::shared_ptr<Material>& material, const Vec3& position,
                    Transform* parent = nullptr) {
    GameObject* object = world.CreateGameObject(name, parent);
    object->transform().SetLocalPosition(position);
    object->AddComponent<MeshRenderer>(mesh, material);
    return object;
}

}  // namespace

void Build(World& world) {
    RenderSystem& system = world.System<RenderSystem>();
    RenderEnvironment& environment = system.environment();
    environment.fogColor = Color::FromBytes(190, 225, 255);
    // The camera stands about 17 units from the centre of the grid (13 up, 11 back), so fog
    // starting at 18 leaves the middle clear. The board, some 22 away, gets about (22 - 18) / 42,
    // a tenth of the fog.
    environment.fogStart = 18;
    environment.fogEnd = 60;

    GameObject* cameraObject = world.CreateGameObject("Main Camera");
    // RenderSystem::MainCamera looks for this tag and prefers it over any camera depth.
    cameraObject->tag = "MainCamera";
    cameraObject->transform().SetPosition({0, 13, -11});
    cameraObject->transform().LookAt(Vec3(0, 0, 0.8f));
    cameraObject->AddComponent<Camera>()->fieldOfView = 55;

    // Platforms: a 5 x 5 grid, each with a sticker plate and its picture.
    const auto platformMesh = MeshGenerator::RoundedBox({1.9f, 0.5f, 1.9f}, 0.15f, 2);
    const auto plateMesh = MeshGenerator::RoundedBox({1.1f, 0.06f, 1.1f}, 0.08f, 1);
    // One plate material and one mesh serve all 25 plates, which lets the render system group them
    // when it sorts opaque draws.
    const auto plateMaterial = Material::Create(Color::White(), "sticker plate");
    std::array<std::shared_ptr<Material>, kPlatformColors.size()> platformMaterials;
    for (std::size_t index = 0; index < kPlatformColors.size(); ++index) {
        platformMaterials[index] = Material::Create(kPlatformColors[index], "platform");
    }
    const auto& stickers = StickerLibrary::Catalog();
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 5; ++column) {
            // With five colors and five columns, index % 5 equals the column, so each column has a
            // single color: index 7 is row 1, column 2, and 7 % 5 = 2.
            const int index = row * 5 + column;
            GameObject* platform =
                AddMesh(world, "Platform", platformMesh, platformMaterials[index % platformMaterials.size()],
                        {(column - 2) * 2.2f, 0, (row - 2) * 2.2f});
            // The platform's top is at 0.25, half its height of 0.5. A plate 0.06 thick centred at
            // 0.28 rests on it and ends at 0.31, and the picture at 0.32 stays just above so the
            // two surfaces do not flicker.
            AddMesh(world, "Plate", plateMesh, plateMaterial, {0, 0.28f, 0}, &platform->transform());
            GameObject* picture = world.CreateGameObject("Sticker", &platform->transform());
            picture->transform().SetLocalPosition({0, 0.32f, 0});
            // A quarter turn about x points the quad's -Z face upwards, laying the picture flat.
            picture->transform().SetLocalEulerAngles({90, 0, 0});
            auto* sprite = picture->AddComponent<SpriteRenderer>();
            // A catalogue with fewer than 25 entries repeats. It must not be empty, since its size
            // is the divisor.
            sprite->sprite = system.stickers().Get(stickers[index % stickers.size()].id);
            sprite->size = {0.9f, 0.9f};
        }
    }

    // Characters: capsule bodies with heads, each with a blob shadow.
    const auto bodyMesh = MeshGenerator::Capsule(0.28f, 0.9f, 12, 3);
    const auto headMesh = MeshGenerator::Sphere(0.24f, 12, 8);
    const auto skin = Material::Create(Color::FromBytes(255, 220, 190), "skin");
    for (int character = 0; character < 16; ++character) {
        // The remainder picks the column and the integer division the row of a 4 x 4 grid.
        // Character 5 is in column 1, row 1: x = -0.5 * 2.2 + 0.4 = -0.7 and z = -0.5 * 2.2 - 0.3
        // = -1.4.
        const float x = ((character % 4) - 1.5f) * 2.2f + 0.4f;
        const float z = ((character / 4) - 1.5f) * 2.2f - 0.3f;
        GameObject* root = world.CreateGameObject(character == 0 ? "Player" : "Bot");
        root->transform().SetPosition({x, 0.31f, z});  // standing on the sticker plate
        // Each character gets a material of its own, starting two colors into the palette and
        // darkened to 80%, while the skin is shared.
        auto shirt = Material::Create(
            kPlatformColors[(character + 2) % kPlatformColors.size()] * Color(0.8f, 0.8f, 0.8f), "shirt");
        AddMesh(world, "Body", bodyMesh, shirt, {0, 0.45f, 0}, &root->transform());
        AddMesh(world, "Head", headMesh, skin, {0, 1.05f, 0}, &root->transform());
        root->AddComponent<BlobShadow>()->radius = 0.55f;
        if (character < 2) {
            // The effect sits on the root rather than on a mesh, so it reaches body and head
            // together.
            auto* highlight = root->AddComponent<HighlightEffect>();
            highlight->highlighted = true;
            highlight->outlineColor = character == 0 ? Color::White() : Color::Black();
        }
        if (character == 5)
            root->AddComponent<HighlightEffect>()->overlay = 0.6f;
    }

    // Scenery: the sticker board and a few trees at the edge, fading into the fog.
    const auto boardMaterial = Material::Create(Color::FromBytes(250, 250, 245), "board");
    GameObject* board = AddMesh(world, "Board", MeshGenerator::Box({4, 3, 0.2f}), boardMaterial, {0, 3, 9});
    GameObject* boardPicture = world.CreateGameObject("Board sticker", &board->transform());
    // The board is 0.2 thick, so its near face is at -0.1 and the picture floats 0.02 in front of
    // it. It needs no rotation, as its -Z face already looks towards the camera.
    boardPicture->transform().SetLocalPosition({0, 0, -0.12f});
    auto* boardSprite = boardPicture->AddComponent<SpriteRenderer>();
    boardSprite->sprite = system.stickers().Get("apple");
    boardSprite->size = {2.4f, 2.4f};
    const auto trunk = Material::Create(Color::FromBytes(150, 100, 70), "trunk");
    const auto leaves = Material::Create(Color::FromBytes(80, 200, 110), "leaves");
    const auto trunkMesh = MeshGenerator::Cylinder(0.2f, 1, 8);
    const auto crownMesh = MeshGenerator::Cone(0.9f, 1.8f, 8);
    const auto rockMesh = MeshGenerator::HexPrism(0.8f, 0.6f);
    for (int tree = 0; tree < 6; ++tree) {
        // Even trees stand on the left and odd ones on the right, each 3 units further back than
        // the one before: tree 3 is at x = 8, z = -4 + 9 = 5.
        const Vec3 base{(tree % 2 == 0 ? -8.0f : 8.0f), -0.5f, -4.0f + tree * 3.0f};
        AddMesh(world, "Trunk", trunkMesh, trunk, base);
        AddMesh(world, "Crown", crownMesh, leaves, base + Vec3(0, 1.4f, 0));
        AddMesh(world, "Rock", rockMesh, platformMaterials[tree % platformMaterials.size()],
                base + Vec3(1.2f, 0, 0.5f));
    }

    GameObject* confetti = world.CreateGameObject("Confetti");
    confetti->transform().SetPosition({0, 1, 0});
    auto* burst = confetti->AddComponent<ParticleSystem>(ParticlePreset::Confetti);
    // Setting loop after the component is added is early enough, because Simulate reads it only
    // when a cycle ends or the effect is over. Cycles of 1 s are shorter than the confetti's lives
    // of 2.2 to 3.2 s, so bursts overlap: at ordinary frame rates the third finds 180 alive and
    // adds 256 - 180 = 76.
    burst->settings.loop = true;
    GameObject* spark = world.CreateGameObject("Hit spark");
    spark->transform().SetPosition({2.2f, 1, 2.2f});
    spark->AddComponent<ParticleSystem>(ParticlePreset::HitSpark)->settings.loop = true;

    world.CreateGameObject("Interface")->AddComponent<DemoInterface>();
}

}  // namespace engine::RenderDemo
