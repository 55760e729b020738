#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/FrameSystem.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Object.h"
#include "engine/render/Canvas2D.h"
#include "engine/ui/ButtonRegistry.h"
#include "engine/ui/PointerEvents.h"

namespace engine {
class GameObject;
class InputSystem;
class TextMetrics;
class Transform;
class World;
}  // namespace engine

namespace engine::ui {

class Canvas;
class Graphic;
class InputField;

// One graphic under a point, as RaycastAll reports it.
struct RaycastHit {
    Graphic* graphic = nullptr;
    GameObject* gameObject = nullptr;
};

// Keys an input field reacts to.
enum class EditKey { Backspace, Delete, Left, Right, Home, End, Enter, Escape };

// The interface's frame system: keeps every canvas laid out for the screen,
// turns pointer input into pointer events on the elements, routes typed text
// to the focused input field and draws the canvases through Canvas2D.
//
// Two coordinate spaces meet here. Input and drawing use canvas points
// (canvas units, origin top-left, y down, like Canvas2D and the input
// system); the element tree uses world space (canvas units, origin
// bottom-left, y up). Pointer events queue when they arrive and are handled
// after Update (step 6), so handlers run inside the frame.
class UiSystem : public FrameSystem {
public:
    explicit UiSystem(World& world);
    ~UiSystem() override;

    int Order() const override { return SystemOrder::Interface; }

    // --- screen -------------------------------------------------------------
    // The drawable's size in pixels; the canvas is the 1080 x 1920 reference scaled to it.
    void SetScreenSize(Vec2 pixels);
    // 0 matches the width, 1 the height, Canvas2D::kExpand (the default, as
    // Canvas2D) fits the whole reference.
    void SetMatchWidthOrHeight(float match);
    Vec2 screenSize() const { return _screenPixels; }
    // Pixels per canvas unit.
    float scale() const { return _scale; }
    // The screen in canvas units.
    Vec2 canvasSize() const { return _screenPixels / _scale; }
    Vec2 CanvasToWorld(Vec2 canvasPoint) const;
    Vec2 WorldToCanvas(Vec2 worldPoint) const;

    // --- drawing ------------------------------------------------------------
    // The Canvas2D to draw into (not owned). Unset: the world's render
    // system's canvas, when there is one; otherwise nothing is drawn.
    void SetCanvas(Canvas2D* canvas) { _canvas2D = canvas; }
    Canvas2D* canvas2D() const;
    // Metrics for text layout and measuring (not owned; null: the canvas's, else the estimate).
    void SetTextMetrics(const TextMetrics* metrics) { _metrics = metrics; }
    const TextMetrics& textMetrics() const;

    // --- pointer input (canvas points) --------------------------------------
    // Reads the pointer, the editing keys and the screen size from input
    // every frame, and answers input's "press over the interface" question.
    // The world's input system is connected by itself when there is one.
    void ConnectInput(InputSystem& input);
    void PointerDown(Vec2 canvasPoint);
    void PointerMove(Vec2 canvasPoint);
    void PointerUp(Vec2 canvasPoint);
    // wheel.y > 0 scrolls up.
    void Scroll(Vec2 canvasPoint, Vec2 wheel);
    // The last pointer position handed to the interface, world space.
    Vec2 pointerPosition() const { return _pointerWorld; }
    // Where the pointer is now (world space): the connected input's position,
    // which is current already during Update, else pointerPosition().
    Vec2 CurrentPointerPosition() const;
    // Drag starts once the pointer moved this far (canvas units) from the press.
    float dragThreshold = 10;

    // --- text input ---------------------------------------------------------
    // Typed text (UTF-8) and editing keys go to the focused input field.
    void SubmitText(std::string_view utf8);
    void SubmitKey(EditKey key);
    // Called with true when a field takes the focus and false when it loses
    // it, so the platform can open and close its text input (keyboard).
    void SetTextInputSwitch(std::function<void(bool)> onSwitch) { _textInputSwitch = std::move(onSwitch); }
    // Without a platform text source, letters, digits and space pressed on
    // the connected input's keyboard type into the focused field (lower
    // case). A platform that delivers typed text through SubmitText turns
    // this off.
    bool textFromKeyNames = true;
    InputField* focusedField() const { return _focused.Get(); }
    // Moves the focus (null: none); the field that loses it ends its edit.
    void Focus(InputField* field);

    // --- back key -----------------------------------------------------------
    // Runs when "escape" (also the phone's back button and a controller's B)
    // goes down on the connected input while no input field has the focus: a
    // focused field takes the key to end its edit instead. Runs after Update,
    // with the frame's pointer events. Null: the key does nothing.
    void SetBackHandler(std::function<void()> onBack) { _onBack = std::move(onBack); }

    // --- queries ------------------------------------------------------------
    // Every raycast target under worldPoint, front to back: higher layer,
    // then higher sorting order, then later in the drawing order first.
    std::vector<RaycastHit> RaycastAll(Vec2 worldPoint);
    bool IsPointOverUI(Vec2 worldPoint);
    bool IsPointerOverUI() { return IsPointOverUI(CurrentPointerPosition()); }
    // Active, under enabled canvases only, and not fully transparent.
    bool IsShown(const GameObject& object) const;
    // Sends down, up and click to object's handlers as a tap on it would;
    // false when the object is not shown.
    bool Click(GameObject& object);
    // Lays out every canvas for the screen and runs the layout groups.
    void UpdateLayout();

    ButtonRegistry& buttons() { return _buttons; }

    // Canvases register themselves while enabled.
    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);

    void AfterUpdate() override;
    void AfterLateUpdate() override;
    void Render() override;

private:
    struct PendingPointer {
        enum class Kind : std::uint8_t { Down, Move, Up, Scroll } kind;
        Vec2 world;
        Vec2 wheel;
    };

    std::vector<Canvas*> SortedRootCanvases() const;
    // Sizes a root canvas to the screen and lays out its tree: the whole of
    // it, or (when the size stays) only what changed since the last time.
    void LayoutRoot(Canvas& canvas, bool whole);
    void ProcessPointer(const PendingPointer& input);
    void HandleDown(Vec2 world);
    void HandleMove(Vec2 world);
    void HandleUp(Vec2 world);
    void HandleScroll(Vec2 world, Vec2 wheel);
    void UpdateScale();
    void PollInput();

    World& _world;
    Vec2 _screenPixels = Canvas2D::kReferenceSize;
    float _match = Canvas2D::kExpand;
    float _scale = 1;
    Canvas2D* _canvas2D = nullptr;
    const TextMetrics* _metrics = nullptr;

    InputSystem* _input = nullptr;
    Vec2 _lastPolledPointer{0, 0};

    std::vector<Canvas*> _canvases;
    std::vector<PendingPointer> _pending;
    Vec2 _pointerWorld{0, 0};
    PointerEventData _event;
    bool _gestureActive = false;

    Ref<InputField> _focused;
    std::function<void(bool)> _textInputSwitch;
    std::function<void()> _onBack;
    ButtonRegistry _buttons;
};

}  // namespace engine::ui
