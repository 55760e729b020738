/*
 * Shows one skin group at a time and announces each change through OnSkinChange. Awake picks the
 * first skin: the saved one for the player, who then also follows OnChangeSkin, or a random
 * different one for anyone else. Both ways lead to SetSkin, which points currentSkinGroup at an
 * element of skinGroups, so that vector must not grow or shrink afterwards.
 */
#include "game/arena/SkinManager.h"

#include <array>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameManager.h"

namespace game {

namespace {
// The animation values a change of skin carries over.
constexpr std::array<const char*, 3> kKeptValues{"Speed", "RandomPose", "Dancing"};
}  // namespace

void SkinManager::Awake() {
    if (skinGroups.empty()) {
        engine::Log::Warning("SkinManager: no skin groups on " + gameObject().name);
        return;
    }
    if (isPlayer) {
        SetSkin(SavedSkin(), true);
        if (EventGlobalManager* events = Evm()) {
            // Only the newest player character follows the shop's changes. The
            // one before it stops; every other listener (backpacks, the shop)
            // keeps listening.
            if (SkinManager* previous = _follower.Get())
                events->OnChangeSkin.Remove(previous, &SkinManager::FollowSavedSkin);
            events->OnChangeSkin.Add(this, &SkinManager::FollowSavedSkin);
            _follower = this;
        }
        return;
    }
    const int playerSkin = static_cast<int>(SavedSkin());
    const int count = static_cast<int>(skinGroups.size());
    // With one group and the player on skin 0, the loop below could never draw a different skin
    // and would not end.
    if (count < 2) {
        engine::Log::Warning(
            "SkinManager: a non-player character needs two skin groups to differ from the player");
        SetSkin(skinGroups.front().skin, true);
        return;
    }
    // Starting from the player's own skin makes the loop draw at least once. With the player on
    // skin 1, a draw of 1 is thrown away and repeated.
    int pick = playerSkin;
    while (pick == playerSkin)
        pick = engine::Random::Shared().Range(0, count);
    SetSkin(static_cast<Skin>(pick), true);
}

void SkinManager::FollowSavedSkin() {
    SetSkin(SavedSkin(), false);
}

Skin SkinManager::SavedSkin() {
    GameManager* manager = Gm();
    return manager ? manager->data.user.currentSkin1 : Skin::Default;
}

void SkinManager::SetSkin(Skin skin, bool init) {
    if (skinGroups.empty())
        return;
    // Filled from the old animator before currentSkinGroup moves on. The zeros remain when init is
    // set or there was no animator to read.
    std::array<float, kKeptValues.size()> kept{};
    if (!init && currentSkinGroup && currentSkinGroup->animator) {
        for (std::size_t index = 0; index < kKeptValues.size(); ++index)
            kept[index] = currentSkinGroup->animator->GetFloat(kKeptValues[index]);
    }

    // Every group is hidden before the chosen one is shown; in the opposite order, an object
    // listed in two groups could be switched off again.
    for (SkinGroup& group : skinGroups) {
        for (const auto& object : group.objects) {
            if (object)
                object->SetActive(false);
        }
    }
    SkinGroup* chosen = &skinGroups.front();
    for (SkinGroup& group : skinGroups) {
        if (group.skin == skin)
            chosen = &group;
    }
    currentSkinGroup = chosen;

    for (const auto& object : chosen->objects) {
        if (object)
            object->SetActive(true);
    }
    if (chosen->changeMaterial && chosen->material) {
        for (const auto& renderer : chosen->renderers) {
            if (renderer)
                renderer->SetSharedMaterial(chosen->material);
        }
    }
    if (engine::Animator* target = chosen->animator.Get()) {
        for (std::size_t index = 0; index < kKeptValues.size(); ++index) {
            if (target->HasParameter(kKeptValues[index]))
                target->SetFloat(kKeptValues[index], kept[index]);
        }
    }
    // Comes last, so that listeners such as RagDollController find the new group's hip and
    // animator already in place.
    OnSkinChange.Dispatch();
}

engine::Animator* SkinManager::animator() const {
    return currentSkinGroup ? currentSkinGroup->animator.Get() : nullptr;
}

void SkinManager::ShowCrown(bool visible) {
    if (currentSkinGroup && currentSkinGroup->crown)
        currentSkinGroup->crown->SetActive(visible);
}

}  // namespace game
