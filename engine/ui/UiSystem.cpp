/*
 * Runs the interface's share of each frame. Pointer calls turn their point into world space and
 * queue it; AfterUpdate takes the screen size, polls input, lays out the root canvases and then
 * drains the queue. One event record lives from down to up and remembers which objects took the
 * press and the drag, which decides who gets the later events. The same tree walk serves hit tests
 * and drawing, so both agree on order and clipping. Layout runs again after LateUpdate.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextMetrics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {

// What a node inherits from the nodes above it.
struct WalkState {
    float alpha = 1;
    bool blocksRaycasts = true;
    bool clipped = false;
    Rect clip;  // world space
};

// Visits every enabled graphic under node in drawing order. A disabled
// canvas hides its whole subtree.
template <typename Visit>
void WalkGraphics(const Transform& node, WalkState state, Visit& visit) {
    // The state arrives by value, so what this node changes reaches its children but not its
    // siblings.
    const GameObject& object = node.gameObject();
    if (!object.activeSelf() || object.IsDestroyed())
        return;
    for (Canvas* canvas : object.GetComponents<Canvas>()) {
        if (!canvas->enabled())
            return;
    }
    for (CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        if (!group->enabled())
            continue;
        // Alphas multiply down the tree: a group at 0.5 inside one at 0.8 gives 0.4. Once a group
        // stops blocking raycasts, no group below it can turn them on again.
        state.alpha *= group->alpha;
        state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
    }
    // This runs before the node's own graphics are visited, so a mask clips those as well as its
    // children. Nested masks can only narrow the clip.
    if (RectMask* mask = object.GetComponent<RectMask>(); mask && mask->enabled()) {
        if (RectTransform* area = object.GetComponent<RectTransform>()) {
            Rect bounds = area->WorldRect();
            state.clip = state.clipped ? Rect::Intersect(state.clip, bounds) : bounds;
            state.clipped = true;
        }
    }
    // Own graphics come before the children, so children draw on top of their parent.
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
        if (graphic->enabled())
            visit(*graphic, state);
    }
    for (const Transform* child : node.children())
        WalkGraphics(*child, state, visit);
}

template <typename Visit>
void WalkLayout(const Transform& node, Visit& visit) {
    const GameObject& object = node.gameObject();
    if (!object.activeSelf() || object.IsDestroyed())
        return;
    // Parents are visited before children, so an outer grid has arranged its cells before a grid
    // nested in one of them runs.
    visit(object);
    for (const Transform* child : node.children())
        WalkLayout(*child, visit);
}

int LayerIndex(const Canvas& canvas) {
    return static_cast<int>(canvas.layer);
}

bool SameBits(const Vec3& a, const Vec3& b) {
    // An exact bit comparison: 0 and -0 count as different, which costs no more than one extra
    // set.
    return std::memcmp(&a, &b, sizeof(Vec3)) == 0;
}

bool Contains(const Rect& area, Vec2 point) {
    return point.x >= area.x && point.x <= area.xMax() && point.y >= area.y && point.y <= area.yMax();
}

}  // namespace

UiSystem::UiSystem(World& world) : _world(world) {
    UpdateScale();
    if (InputSystem* input = world.FindSystem<InputSystem>())
        ConnectInput(*input);
}

UiSystem::~UiSystem() = default;

void UiSystem::SetScreenSize(Vec2 pixels) {
    // An empty size keeps the last good one, so the scale that canvasSize() divides by is never
    // derived from it.
    if (pixels.x <= 0 || pixels.y <= 0)
        return;
    _screenPixels = pixels;
    UpdateScale();
}

void UiSystem::SetMatchWidthOrHeight(float match) {
    // Any negative value selects kExpand; the rest is held to 0..1, so 1.5 matches the height just
    // as 1 does.
    _match = match < 0 ? Canvas2D::kExpand : Mathf::Clamp01(match);
    UpdateScale();
}

void UiSystem::UpdateScale() {
    _scale = Canvas2D::ReferenceScale(_screenPixels, _match);
}

Vec2 UiSystem::CanvasToWorld(Vec2 canvasPoint) const {
    // The flip is its own inverse, so WorldToCanvas has the same form. On a canvas 1920 high, y
    // 100 from the top becomes 1820 from the bottom, and back.
    return {canvasPoint.x, canvasSize().y - canvasPoint.y};
}

Vec2 UiSystem::WorldToCanvas(Vec2 worldPoint) const {
    return {worldPoint.x, canvasSize().y - worldPoint.y};
}

Canvas2D* UiSystem::canvas2D() const {
    if (_canvas2D)
        return _canvas2D;
    // Looked up on each call rather than stored, so a render system added after this object is
    // still found.
    RenderSystem* render = _world.FindSystem<RenderSystem>();
    return render ? &render->canvas() : nullptr;
}

const TextMetrics& UiSystem::textMetrics() const {
    if (_metrics)
        return *_metrics;
    if (Canvas2D* canvas = canvas2D())
        return canvas->textMetrics();
    return EstimatedTextMetrics::Shared();
}

// --- canvases -----------------------------------------------------------------

void UiSystem::Register(Canvas& canvas) {
    // A canvas listed twice would be laid out, hit and drawn twice.
    if (std::find(_canvases.begin(), _canvases.end(), &canvas) != _canvases.end())
        return;
    _canvases.push_back(&canvas);
    // A new root covers the screen at once, so what is built under it is placed right away.
    if (canvas.isRootCanvas())
        LayoutRoot(canvas, true);
}

void UiSystem::LayoutRoot(Canvas& canvas, bool whole) {
    RectTransform* area = canvas.GetComponent<RectTransform>();
    if (!area)
        return;
    Vec2 size = canvasSize();
    Transform& where = canvas.transform();
    // With the pivot in the middle, this makes the rectangle run from (0, 0) to the canvas size:
    // 1080 x 1920 puts the centre at (540, 960). Under a parent the local position does not tell
    // the world one, so the position is then set on every pass.
    const Vec3 centre{size.x * 0.5f, size.y * 0.5f, 0};
    const Vec3 unit{1, 1, 1};
    // Setting what is already there would make the whole tree forget its world poses.
    if (where.parent() || !SameBits(where.localPosition(), centre))
        where.SetPosition(centre);
    if (!SameBits(where.localScale(), unit))
        where.SetLocalScale(unit);
    if (area->pivot() != Vec2{0.5f, 0.5f})
        area->SetPivot({0.5f, 0.5f});
    // A whole layout sets the size even if it is unchanged; the frame passes set it only when the
    // screen's size in canvas units differs.
    if (whole || area->sizeDelta() != size)
        area->SetSizeDelta(size);
    area->ApplyLayoutToChanged();
}

void UiSystem::Unregister(Canvas& canvas) {
    std::erase(_canvases, &canvas);
}

std::vector<Canvas*> UiSystem::SortedRootCanvases() const {
    std::vector<Canvas*> roots;
    // Nested canvases are left out because the walk reaches them through their root, so their own
    // layer and sortingOrder play no part in the sort.
    for (Canvas* canvas : _canvases) {
        if (canvas->isRootCanvas())
            roots.push_back(canvas);
    }
    // The sort must be stable: roots with equal layer and sortingOrder keep the order they
    // registered in, and the later one ends up in front.
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        if (a->layer != b->layer)
            return LayerIndex(*a) < LayerIndex(*b);
        return a->sortingOrder < b->sortingOrder;
    });
    return roots;
}

void UiSystem::UpdateLayout() {
    for (Canvas* canvas : SortedRootCanvases()) {
        // The root gets its size before the grids run, since they arrange children inside
        // rectangles that depend on it.
        LayoutRoot(*canvas, false);
        auto runGroups = [](const GameObject& object) {
            if (!object.GetComponent<GridLayoutGroup>())
                return;
            for (GridLayoutGroup* grid : object.GetComponents<GridLayoutGroup>()) {
                if (grid->enabled())
                    grid->LayoutChildren();
            }
        };
        WalkLayout(canvas->transform(), runGroups);
    }
}

// --- queries --------------------------------------------------------------------

std::vector<RaycastHit> UiSystem::RaycastAll(Vec2 worldPoint) {
    std::vector<RaycastHit> hits;
    for (Canvas* canvas : SortedRootCanvases()) {
        if (!canvas->isActiveAndEnabled())
            continue;
        // Hits are gathered in drawing order, then put reversed ahead of those from canvases
        // further back. If the back canvas draws A then B and the front one draws C, the list goes
        // from B, A to C, B, A.
        std::vector<RaycastHit> canvasHits;
        auto test = [&](Graphic& graphic, const WalkState& state) {
            if (!graphic.raycastTarget || !state.blocksRaycasts)
                return;
            if (state.clipped && !Contains(state.clip, worldPoint))
                return;
            if (graphic.HitTest(worldPoint))
                canvasHits.push_back({&graphic, &graphic.gameObject()});
        };
        WalkGraphics(canvas->transform(), WalkState{}, test);
        // Canvases come back to front; inside one the last drawn is the front.
        hits.insert(hits.begin(), canvasHits.rbegin(), canvasHits.rend());
    }
    return hits;
}

bool UiSystem::IsPointOverUI(Vec2 worldPoint) {
    return !RaycastAll(worldPoint).empty();
}

bool UiSystem::IsShown(const GameObject& object) const {
    if (!object.activeInHierarchy())
        return false;
    // The walk goes upward and overwrites this at each canvas, so it ends as the topmost one. An
    // object with no canvas above it, or whose topmost canvas is not registered, is not shown.
    Canvas* root = nullptr;
    for (const Transform* node = &object.transform(); node; node = node->parent()) {
        for (Canvas* canvas : node->gameObject().GetComponents<Canvas>()) {
            if (!canvas->enabled())
                return false;
            root = canvas;
        }
    }
    if (!root || std::find(_canvases.begin(), _canvases.end(), root) == _canvases.end())
        return false;
    return CanvasGroup::AlphaAt(object) > 0;
}

bool UiSystem::Click(GameObject& object) {
    if (!IsShown(object))
        return false;
    // A local event keeps this synthetic tap apart from a real gesture that may be under way in
    // _event.
    PointerEventData event;
    if (RectTransform* area = object.GetComponent<RectTransform>()) {
        Rect bounds = area->WorldRect();
        event.position = event.pressPosition = bounds.center();
    }
    event.eligibleForClick = true;
    event.pointerCurrentRaycast = Ref<GameObject>(&object);
    GameObject* pressed = ExecuteEventUpwards<PointerDownHandler>(
        &object, [&](PointerDownHandler& handler) { handler.OnPointerDown(event); });
    GameObject* clickTarget = FindEventHandler<PointerClickHandler>(&object);
    // An object that handles clicks but not presses still has to match the click target below.
    if (!pressed)
        pressed = clickTarget;
    ExecuteEvent<PointerUpHandler>(pressed, [&](PointerUpHandler& handler) { handler.OnPointerUp(event); });
    if (pressed && pressed == clickTarget) {
        ExecuteEvent<PointerClickHandler>(
            clickTarget, [&](PointerClickHandler& handler) { handler.OnPointerClick(event); });
    }
    // True means the object was shown and the events were sent, not that a handler took the click.
    return true;
}

// --- pointer --------------------------------------------------------------------

void UiSystem::PointerDown(Vec2 canvasPoint) {
    _pointerWorld = CanvasToWorld(canvasPoint);
    _pending.push_back({PendingPointer::Kind::Down, _pointerWorld, {}});
}

void UiSystem::PointerMove(Vec2 canvasPoint) {
    _pointerWorld = CanvasToWorld(canvasPoint);
    _pending.push_back({PendingPointer::Kind::Move, _pointerWorld, {}});
}

void UiSystem::PointerUp(Vec2 canvasPoint) {
    _pointerWorld = CanvasToWorld(canvasPoint);
    _pending.push_back({PendingPointer::Kind::Up, _pointerWorld, {}});
}

void UiSystem::Scroll(Vec2 canvasPoint, Vec2 wheel) {
    // The wheel's point goes only into the queue; _pointerWorld stays where the last down, move or
    // up put it.
    _pending.push_back({PendingPointer::Kind::Scroll, CanvasToWorld(canvasPoint), wheel});
}

void UiSystem::ProcessPointer(const PendingPointer& input) {
    switch (input.kind) {
        case PendingPointer::Kind::Down:
            HandleDown(input.world);
            break;
        case PendingPointer::Kind::Move:
            HandleMove(input.world);
            break;
        case PendingPointer::Kind::Up:
            HandleUp(input.world);
            break;
        case PendingPointer::Kind::Scroll:
            HandleScroll(input.world, input.wheel);
            break;
    }
}

void UiSystem::HandleDown(Vec2 world) {
    // A second down without an up first ends the old gesture at its last position, so its handlers
    // still get their up and end of drag.
    if (_gestureActive)
        HandleUp(_event.position);
    auto hits = RaycastAll(world);
    GameObject* top = hits.empty() ? nullptr : hits.front().gameObject;
    // A press outside the focused field ends its edit before any handler sees the press. A press
    // on something below the field leaves the focus alone.
    if (InputField* field = _focused.Get();
        field && (!top || !top->transform().IsChildOf(field->transform()))) {
        Focus(nullptr);
    }
    _event = PointerEventData{};
    _event.position = _event.pressPosition = world;
    _event.eligibleForClick = true;
    _event.pointerCurrentRaycast = Ref<GameObject>(top);
    _gestureActive = true;
    // The press goes to the nearest object, from the hit one upward, that handles it. If there is
    // none, the click handler is remembered instead, so a control that only handles clicks can
    // still be clicked.
    GameObject* pressed = ExecuteEventUpwards<PointerDownHandler>(
        top, [&](PointerDownHandler& handler) { handler.OnPointerDown(_event); });
    if (!pressed)
        pressed = FindEventHandler<PointerClickHandler>(top);
    _event.pointerPress = Ref<GameObject>(pressed);
    // The drag target is fixed at the press and stays the same even when the pointer leaves it.
    _event.pointerDrag = Ref<GameObject>(FindEventHandler<DragHandler>(top));
}

void UiSystem::HandleMove(Vec2 world) {
    // Movement without a press sends no events.
    if (!_gestureActive)
        return;
    _event.delta = world - _event.position;
    _event.position = world;
    GameObject* dragged = _event.pointerDrag.Get();
    if (!dragged)
        return;
    // The distance is measured from the press, not from the last move. With a threshold of 10,
    // three moves of 4 units to the right give 4, 8 and 12, so the third starts the drag and also
    // delivers the first OnDrag.
    if (!_event.dragging && glm::length(world - _event.pressPosition) >= dragThreshold) {
        _event.dragging = true;
        ExecuteEvent<BeginDragHandler>(dragged,
                                       [&](BeginDragHandler& handler) { handler.OnBeginDrag(_event); });
        // A drag taken by another object (a scroll view under a button) cancels the press.
        if (GameObject* pressed = _event.pointerPress.Get(); pressed && pressed != dragged) {
            // The early up lets the pressed control drop its pressed look. Resetting pointerPress
            // afterwards keeps HandleUp from sending it a second up or a click.
            ExecuteEvent<PointerUpHandler>(pressed,
                                           [&](PointerUpHandler& handler) { handler.OnPointerUp(_event); });
            _event.eligibleForClick = false;
            _event.pointerPress.Reset();
        }
    }
    if (_event.dragging) {
        ExecuteEvent<DragHandler>(dragged, [&](DragHandler& handler) { handler.OnDrag(_event); });
    }
}

void UiSystem::HandleUp(Vec2 world) {
    if (!_gestureActive)
        return;
    // A release at a new place counts as a move first, so a quick swipe that reports only its two
    // ends still begins and drags before it ends.
    if (world != _event.position)
        HandleMove(world);
    auto hits = RaycastAll(world);
    GameObject* top = hits.empty() ? nullptr : hits.front().gameObject;
    _event.pointerCurrentRaycast = Ref<GameObject>(top);
    GameObject* pressed = _event.pointerPress.Get();
    ExecuteEvent<PointerUpHandler>(pressed, [&](PointerUpHandler& handler) { handler.OnPointerUp(_event); });
    // The click needs the press and the release to lead to the same handler: sliding off a button
    // and letting go elsewhere sends it the up but no click.
    GameObject* clickTarget = FindEventHandler<PointerClickHandler>(top);
    if (pressed && pressed == clickTarget && _event.eligibleForClick) {
        ExecuteEvent<PointerClickHandler>(
            clickTarget, [&](PointerClickHandler& handler) { handler.OnPointerClick(_event); });
    }
    if (_event.dragging) {
        ExecuteEvent<EndDragHandler>(_event.pointerDrag.Get(),
                                     [&](EndDragHandler& handler) { handler.OnEndDrag(_event); });
    }
    // Reset only after the last handler, since the events above still read the press and drag
    // targets from it.
    _event = PointerEventData{};
    _event.position = world;
    _gestureActive = false;
}

void UiSystem::HandleScroll(Vec2 world, Vec2 wheel) {
    auto hits = RaycastAll(world);
    GameObject* top = hits.empty() ? nullptr : hits.front().gameObject;
    // A separate event leaves a running drag untouched. It travels upward, so the wheel over a
    // button inside a scroll view reaches the view.
    PointerEventData event;
    event.position = world;
    event.scrollDelta = wheel;
    event.pointerCurrentRaycast = Ref<GameObject>(top);
    ExecuteEventUpwards<ScrollHandler>(top, [&](ScrollHandler& handler) { handler.OnScroll(event); });
}

Vec2 UiSystem::CurrentPointerPosition() const {
    return _input ? CanvasToWorld(_input->pointerReferencePosition()) : _pointerWorld;
}

void UiSystem::ConnectInput(InputSystem& input) {
    _input = &input;
    // This query is answered at once instead of through the queue, against the rectangles as they
    // stand when it is asked.
    input.SetPointerOverUiQuery(
        [this](Vec2 canvasPoint) { return IsPointOverUI(CanvasToWorld(canvasPoint)); });
    input.SetTextReceiver([this](std::string_view utf8) { SubmitText(utf8); });
    // The receiver gets no position with the wheel, so the pointer's current one is used.
    input.SetWheelReceiver([this](Vec2 wheel) { Scroll(_input->pointerReferencePosition(), wheel); });
}

namespace {

struct KeyBinding {
    const char* name;
    EditKey key;
};

constexpr KeyBinding kEditKeys[] = {
    {"backspace", EditKey::Backspace}, {"delete", EditKey::Delete}, {"left", EditKey::Left},
    {"right", EditKey::Right},         {"home", EditKey::Home},     {"end", EditKey::End},
    {"return", EditKey::Enter},        {"escape", EditKey::Escape},
};

}  // namespace

void UiSystem::PollInput() {
    // The input system may be added after this object was built, so the search is repeated each
    // frame until one is found.
    if (!_input) {
        if (InputSystem* input = _world.FindSystem<InputSystem>())
            ConnectInput(*input);
        if (!_input)
            return;
    }
    // With a canvas to draw into, AfterUpdate has already taken the size from it.
    if (!canvas2D())
        SetScreenSize(_input->screenSize());
    Vec2 point = _input->pointerReferencePosition();
    if (_input->GetPointerDown()) {
        PointerDown(point);
    } else if (_input->GetPointer() && point != _lastPolledPointer) {
        PointerMove(point);
    }
    // Not part of the chain above: a tap that starts and ends within one frame queues both its
    // down and its up, in that order.
    if (_input->GetPointerUp())
        PointerUp(point);
    _lastPolledPointer = point;
    if (!_focused) {
        if (_onBack && _input->GetKeyDown("escape"))
            _onBack();
        return;
    }
    // SubmitKey looks up the focus for each key, so if one key ends the edit, the keys after it in
    // the table go nowhere.
    for (const KeyBinding& binding : kEditKeys) {
        if (_input->GetKeyDown(binding.name))
            SubmitKey(binding.key);
    }
    if (!textFromKeyNames)
        return;
    if (_input->GetKeyDown("space"))
        SubmitText(" ");
    // The view covers just the loop variable's one character, with no terminator, and is used only
    // while that variable lives.
    for (char c = 'a'; c <= 'z'; ++c) {
        if (_input->GetKeyDown(std::string_view(&c, 1)))
            SubmitText(std::string_view(&c, 1));
    }
    for (char c = '0'; c <= '9'; ++c) {
        if (_input->GetKeyDown(std::string_view(&c, 1)))
            SubmitText(std::string_view(&c, 1));
    }
}

// --- text -------------------------------------------------------------------------

void UiSystem::Focus(InputField* field) {
    InputField* previous = _focused.Get();
    if (previous == field)
        return;
    // The new focus is stored before either callback, so a handler that reads focusedField()
    // already sees it. The old field is told before the new one.
    _focused = Ref<InputField>(field);
    if (previous)
        previous->OnFocusLost();
    if (field)
        field->OnFocusGained();
    // The switch runs only between no field and some field. Moving from one field straight to
    // another leaves the keyboard open rather than closing and reopening it.
    if (_textInputSwitch && static_cast<bool>(previous) != static_cast<bool>(field))
        _textInputSwitch(field != nullptr);
}

void UiSystem::SubmitText(std::string_view utf8) {
    if (InputField* field = _focused.Get())
        field->InsertText(utf8);
}

void UiSystem::SubmitKey(EditKey key) {
    if (InputField* field = _focused.Get())
        field->HandleKey(key);
}

// --- frame hooks -------------------------------------------------------------------

void UiSystem::AfterUpdate() {
    // Done before polling, so an escape in this same frame goes to the back handler and not to a
    // field that is out of play.
    if (InputField* field = _focused.Get(); field && !field->isActiveAndEnabled())
        Focus(nullptr);
    // The drawable's size is the truth where something draws; the input's otherwise.
    if (Canvas2D* canvas = canvas2D())
        SetScreenSize(canvas->pixelSize());
    // The order matters: points are converted with the size set just above, and the queued events
    // then hit rectangles that include what Update changed.
    PollInput();
    UpdateLayout();
    // The queue is moved out first, so pointer input that a handler submits waits for the next
    // frame instead of growing the list being walked.
    auto pending = std::move(_pending);
    _pending.clear();
    for (const PendingPointer& input : pending)
        ProcessPointer(input);
}

void UiSystem::AfterLateUpdate() {
    // Picks up what LateUpdate and this frame's pointer handlers changed.
    UpdateLayout();
}

void UiSystem::Render() {
    Canvas2D* target = canvas2D();
    if (!target)
        return;
    // This also holds back a canvas given through SetCanvas. Without a render system there is
    // nothing to ask, and drawing goes ahead.
    if (RenderSystem* render = _world.FindSystem<RenderSystem>(); render && !render->picturesWanted())
        return;
    UiPaint paint{*target, canvasSize().y};
    for (Canvas* canvas : SortedRootCanvases()) {
        if (!canvas->isActiveAndEnabled())
            continue;
        target->SetLayer(canvas->layer);
        auto draw = [&](Graphic& graphic, const WalkState& state) {
            // Only drawing skips transparent graphics; RaycastAll does not look at alpha, so they
            // can still take the pointer.
            if (state.alpha <= 0)
                return;
            // The clip is in world space and has to be turned into canvas points. Clip and alpha
            // are pushed for one graphic and popped in reverse order, so nothing leaks into the
            // next.
            if (state.clipped)
                target->PushClipRect(paint.ToCanvas(state.clip));
            target->PushAlpha(state.alpha);
            graphic.Draw(paint);
            target->PopAlpha();
            if (state.clipped)
                target->PopClipRect();
        };
        WalkGraphics(canvas->transform(), WalkState{}, draw);
    }
}

}  // namespace engine::ui
