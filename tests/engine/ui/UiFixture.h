#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

// A world with the interface system on a reference-sized screen (1080 x 1920
// pixels, so canvas units are pixels) and helpers that build elements.
class UiFixture : public ::testing::Test {
protected:
    UiFixture() { ui.SetScreenSize({1080, 1920}); }

    GameObject* MakeCanvas(CanvasLayer layer = CanvasLayer::Screen, int sortingOrder = 0) {
        GameObject* object = world.CreateGameObject("Canvas");
        object->layer = kUiLayer;
        object->AddComponent<RectTransform>();
        auto* canvas = object->AddComponent<Canvas>();
        canvas->layer = layer;
        canvas->sortingOrder = sortingOrder;
        ui.UpdateLayout();
        return object;
    }

    // An element of the given size whose centre sits at anchoredPosition from the parent's centre.
    GameObject* MakeElement(GameObject* parent, const std::string& name, Vec2 size,
                            Vec2 anchoredPosition = {0, 0}) {
        GameObject* object = world.CreateGameObject(name, &parent->transform());
        object->layer = kUiLayer;
        auto* area = object->AddComponent<RectTransform>();
        area->Place({0.5f, 0.5f}, size, anchoredPosition);
        return object;
    }

    Image* MakeImage(GameObject* parent, const std::string& name, Vec2 size, Vec2 anchoredPosition = {0, 0}) {
        return MakeElement(parent, name, size, anchoredPosition)->AddComponent<Image>();
    }

    // Canvas points are y-down; these tests think in world space (y up), as the elements do.
    void Tap(Vec2 point) {
        ui.PointerDown(ui.WorldToCanvas(point));
        ui.PointerUp(ui.WorldToCanvas(point));
        world.StepFrame();
    }

    GameObject* TopHit(Vec2 point) {
        auto hits = ui.RaycastAll(point);
        return hits.empty() ? nullptr : hits.front().gameObject;
    }

    World world;
    UiSystem& ui = world.System<UiSystem>();
};

}  // namespace engine::ui
