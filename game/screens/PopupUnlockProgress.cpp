/*
 * Shows how far a skin is unlocked and, at full progress, offers it for a rewarded ad. Show opens
 * the panel and Init sets the bar to its value before the latest gain; the end of the appear
 * animation then starts UnlockAnimation, which runs label and overlay to the new value. At 1 or
 * more OnSkinUnlocked brings up the GET and refuse buttons, and GetSkin leads through the ad to
 * GrantSkin, which saves and closes. The progress tweens have the popup as their target, so that
 * Init can stop them before a new showing.
 */
#include "game/screens/PopupUnlockProgress.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/ads/AdManager.h"
#include "game/core/ConfigManager.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameManager.h"
#include "game/core/SkinPreview.h"
#include "game/screens/LevelEndScreens.h"
#include "game/ui/GUIManager.h"
#include "game/ui/PanelAnim.h"
#include "game/ui/PanelTemplates.h"
#include "game/ui/UiIcons.h"
#include "game/ui/UiSprites.h"
#include "game/ui/UiStyle.h"
#include "game/ui/VLButton.h"

namespace game {

namespace ui = engine::ui;

// The burst of stars when a skin is unlocked: they shoot out from the
// middle of the picture, grow and fade away.
class UnlockBurst : public engine::Component {
public:
    // Made once by Build and used again at each Play; an entry whose image no longer resolves is
    // skipped.
    std::vector<engine::Ref<ui::Image>> sparks;

    // Sends the stars out at equal angles, with a long and a short reach in turn. Of 12 stars,
    // number 0 flies 330 to the right; number 3 has the angle 2 * pi * 3 / 12, a quarter turn, and
    // being odd flies 250 straight up. With no stars the loop does not run, so the division by
    // count is not reached.
    void Play() {
        const float count = static_cast<float>(sparks.size());
        for (std::size_t index = 0; index < sparks.size(); ++index) {
            ui::Image* spark = sparks[index].Get();
            if (!spark)
                continue;
            engine::Transform& node = spark->transform();
            // Tweens on the transform and on the image are stopped separately, before the start
            // values are set; one left from an earlier burst would overwrite them.
            engine::Tween::Kill(&node);
            engine::Tween::Kill(spark);
            const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(index) / count;
            const float reach = index % 2 == 0 ? 330.0f : 250.0f;
            node.SetLocalPosition({0, 0, 0});
            node.SetLocalScale({0.3f, 0.3f, 1});
            spark->color.a = 1;
            engine::Tween::LocalMove(
                node, {engine::Mathf::Cos(angle) * reach, engine::Mathf::Sin(angle) * reach, 0}, 0.7f);
            engine::Tween::Scale(node, 1.2f, 0.35f);
            // A star is fully grown at 0.35 s, begins to fade at 0.45, stops moving at 0.7 and is
            // gone at 0.85, so it is already fading on the last part of its way.
            ui::UiTweens::Fade(*spark, 0, 0.4f).SetDelay(0.45f);
        }
    }

    static UnlockBurst* Build(engine::Transform& parent) {
        engine::GameObject* holder = UiStyle::Element(parent, "unlockFX", {10, 10});
        auto* burst = holder->AddComponent<UnlockBurst>();
        for (int index = 0; index < 12; ++index) {
            ui::Image* spark = UiStyle::Icon(holder->transform(), "Spark", UiIcons::Star, {90, 90});
            // Transparent until Play sets the alpha to 1, so the stars can stay on the card
            // between bursts.
            spark->color.a = 0;
            burst->sparks.emplace_back(spark);
        }
        return burst;
    }
};

namespace {

engine::GameObject* BuildUnlockPopup(engine::Transform* parent) {
    auto* popup = UiStyle::MakePanel<PopupUnlockProgress>(parent, "PopupUnlockProgress");
    engine::Transform& root = popup->transform();
    UiStyle::Dim(root);
    ui::Image* body = UiStyle::Body(root, {860, 1180});
    engine::Transform& card = body->transform();
    UiStyle::Title(card, "title", "NEW SKIN", 96)->rectTransform()->Place({0.5f, 1}, {800, 140}, {0, -80});

    ui::Image* frame = UiStyle::Box(card, "pictureFrame", {480, 480}, UiPalette::Header, 60);
    frame->raycastTarget = false;
    frame->rectTransform()->SetAnchoredPosition({0, 100});
    popup->skinPicture = UiStyle::Icon(frame->transform(), "skinPicture", UiIcons::Gift, {420, 420});
    // The same picture, darkened, covers the part still locked.
    popup->overlay = UiStyle::Icon(frame->transform(), "overlay", UiIcons::Gift, {420, 420});
    popup->overlay->color = engine::Color{0.08f, 0.07f, 0.16f, 0.92f};
    // As a filled image the overlay needs just one number, 1 minus the progress: at 0.25 three
    // quarters of the picture stay dark.
    popup->overlay->type = ui::Image::Type::Filled;
    popup->overlay->fillMethod = engine::FillMethod::Vertical;
    popup->overlay->fillOrigin = 1;
    ui::Image* lock = UiStyle::Icon(frame->transform(), "lock", UiIcons::Lock, {120, 120});
    lock->rectTransform()->Place({1, 1}, {120, 120}, {20, 20});
    popup->lockIcon = &lock->gameObject();
    popup->unlockFX = UnlockBurst::Build(frame->transform());

    popup->progressText = UiStyle::Title(card, "progressText", "0%", 76, {780, 120});
    popup->progressText->rectTransform()->SetAnchoredPosition({0, -205});

    // OK and GET share the foot of the card and must not be visible together. Init hides GET, and
    // OnSkinUnlocked hides OK before GET comes up.
    popup->okButton = UiStyle::Button(card, "okButton", "OK", UiPalette::Confirm);
    popup->okButton->GetComponent<ui::RectTransform>()->Place({0.5f, 0}, UiStyle::kButtonSize, {0, 120});
    UiStyle::BindButton(*popup, *popup->okButton, "okButton", "Close", &PopupUnlockProgress::Close);

    popup->getButton = UiStyle::Button(card, "getButton", "GET", UiPalette::Reward, {520, 170});
    popup->getButton->GetComponent<ui::RectTransform>()->Place({0.5f, 0}, {520, 170}, {0, 150});
    // Moved to the right to make room for the video icon on the button's left side.
    if (ui::Label* caption = UiStyle::CaptionOf(*popup->getButton))
        caption->rectTransform()->SetAnchoredPosition({45, 7});
    UiStyle::Icon(popup->getButton->transform(), "adsIcon", UiIcons::Video, {100, 100})
        ->rectTransform()
        ->Place({0, 0.5f}, {100, 100}, {40, 7});
    UiStyle::BindButton(*popup, *popup->getButton, "getButton", "GetSkin", &PopupUnlockProgress::GetSkin);

    popup->refuseButton =
        UiStyle::Button(card, "refuseButton", "No, thanks", UiPalette::Disabled, {340, 100});
    popup->refuseButton->GetComponent<ui::RectTransform>()->Place({0.5f, 0}, {340, 100}, {0, 30});
    if (ui::Label* caption = UiStyle::CaptionOf(*popup->refuseButton))
        caption->fontSize = 44;
    UiStyle::BindButton(*popup, *popup->refuseButton, "refuseButton", "Refuse", &PopupUnlockProgress::Close);
    popup->getButton->gameObject().SetActive(false);
    popup->refuseButton->gameObject().SetActive(false);

    PanelAnim* animator = UiStyle::AddPopupAnimation(*popup, *body->rectTransform());
    engine::Ref<PopupUnlockProgress> self(popup);
    // The bar starts moving once the popup stands.
    animator->animInCompletedEvent.AddListener("UnlockAnimation", [self] {
        if (self)
            self->UnlockAnimation();
    });
    return &popup->gameObject();
}

// Takes null, so callers can pass what a Ref yields without a check.
void SetShown(VLButton* button, bool shown) {
    if (button)
        button->gameObject().SetActive(shown);
}

}  // namespace

// Rounds to a whole percent, halves to the even number in the default rounding mode: 0.333 gives
// 33% and 0.125 gives 12%. The value is not clamped, so 1.2 would read 120%.
std::string PopupUnlockProgress::PercentText(float value) {
    return std::to_string(static_cast<long long>(std::nearbyint(static_cast<double>(value) * 100))) + "%";
}

PopupUnlockProgress* PopupUnlockProgress::Show(const SkinConfig& skin, float progress) {
    auto* panel = GUIManager::NewPanelAs<PopupUnlockProgress>(UiPanelType::PopupUnlockProgress);
    if (!panel)
        return nullptr;
    _instance = panel;
    // Just the base class's appear step; the popup's own part is Init, which needs the skin and
    // the progress.
    panel->UIPanel::OnAppear();
    // Close does nothing while this is false, so it has to be set at each showing.
    panel->_shown = true;
    panel->Init(skin, progress);
    return panel;
}

// Brings the panel back to its starting state for this skin, since an earlier showing may have
// left it with other buttons, text and scales.
void PopupUnlockProgress::Init(const SkinConfig& skin, float progress) {
    // Whatever a former showing left running (bar, label, the refuse button's delay) stops here.
    engine::Tween::Kill(this);
    if (SkinPreview* preview = SkinPreview::Existing()) {
        preview->SetSkin(skin.ID);
        preview->Idle();
    }
    _skinId = skin.ID;
    if (skinPicture) {
        UiSprites& sprites = world().System<UiSprites>();
        // An icon the sprites do not know is replaced by the gift picture.
        const std::string_view picture =
            UiSprites::Knows(skin.Icon) ? std::string_view(skin.Icon) : UiIcons::Gift;
        skinPicture->sprite = sprites.Get(picture);
        // The overlay must carry the same sprite, or its dark shape would not match the picture
        // beneath.
        if (overlay)
            overlay->sprite = skinPicture->sprite;
        // The endless sway that OnSkinUnlocked starts runs on the picture's transform, not on the
        // popup, so the kill at the top does not reach it. The scale is reset because the sway can
        // stop anywhere between 1 and 1.08.
        engine::Tween::Kill(&skinPicture->transform());
        skinPicture->transform().SetLocalScale({1, 1, 1});
    }
    ConfigManager* config = Cfg();
    const int interval = config ? config->gameCfg.UnlockSkinInterval : 0;
    // One gain is 1 / interval, so the bar starts that much below the new progress. With an
    // interval of 5 and a progress of 0.6 it runs from 0.4 to 0.6, and the overlay from 0.6 to
    // 0.4. An interval of 0, or no config, starts the bar at 0 and avoids the division.
    _initProgress = interval > 0 ? progress - 1.0f / static_cast<float>(interval) : 0.0f;
    if (overlay)
        overlay->SetFillAmount(1 - _initProgress);
    if (progressText) {
        progressText->text = PercentText(_initProgress);
        engine::Tween::Kill(&progressText->transform());
        progressText->transform().SetLocalScale({1, 1, 1});
    }
    _progress = progress;
    // At full progress OK stays hidden from the start, as the GET and refuse buttons will take its
    // place.
    SetShown(okButton.Get(), progress < 1);
    if (lockIcon)
        lockIcon->SetActive(true);
    SetShown(getButton.Get(), false);
    SetShown(refuseButton.Get(), false);
}

// Two tweens of the same length run side by side, one for the label and one for the overlay. Only
// the second carries the completion, which still comes when the overlay is missing, as that check
// sits inside its callback. Below full progress nothing follows and OK stays.
void PopupUnlockProgress::UnlockAnimation() {
    engine::Ref<PopupUnlockProgress> self(this);
    engine::Tween::Float(_initProgress, _progress, kBarTime, [self](float value) {
        if (self && self->progressText)
            self->progressText->text = PercentText(value);
    }).SetTarget(this);
    engine::Tween::Float(_initProgress, _progress, kBarTime,
                         [self](float value) {
                             if (self && self->overlay)
                                 self->overlay->SetFillAmount(1 - value);
                         })
        .SetTarget(this)
        .OnComplete([self] {
            if (self && self->_progress >= 1)
                self->OnSkinUnlocked();
        });
}

// Runs once the bar is full. The rest is a chain: the text grows for kGrowTime, then GET appears,
// and the refuse button follows kRefuseDelay later.
void PopupUnlockProgress::OnSkinUnlocked() {
    engine::Ref<PopupUnlockProgress> self(this);
    if (SkinPreview* preview = SkinPreview::Existing())
        preview->Dance();
    if (skinPicture) {
        // The new skin dances: a bouncy sway that goes on while the popup stays.
        engine::Tween::Scale(skinPicture->transform(), 1.08f, 0.25f)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    SetShown(okButton.Get(), false);
    if (lockIcon)
        lockIcon->SetActive(false);
    if (unlockFX)
        unlockFX->Play();
    if (!progressText)
        return;
    progressText->text = kUnlockedText;
    // Starts from nothing; the OutBack ease carries it slightly past full size before it settles
    // at 1.
    progressText->transform().SetLocalScale({0, 0, 0});
    engine::Tween::Scale(progressText->transform(), 1.0f, kGrowTime)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([self] {
            if (!self)
                return;
            if (self->getButton)
                self->getButton->Show(false);
            engine::Tween::DelayedCall(kRefuseDelay, [self] {
                if (self && self->refuseButton)
                    self->refuseButton->Show(false);
            }).SetTarget(self.Get());
        });
}

// Nothing is granted here: the skin comes only through the callback given to the ad. The Ref
// covers a popup that is gone by then, and without an ad manager the press has no effect.
void PopupUnlockProgress::GetSkin() {
    engine::Ref<PopupUnlockProgress> self(this);
    if (AdManager* ads = AdManager::Instance()) {
        ads->ShowRewardedAds("GetFreeSkin", [self] {
            if (self)
                self->GrantSkin();
        });
    }
}

void PopupUnlockProgress::GrantSkin() {
    if (GameManager* manager = Gm()) {
        UserData& user = manager->data.user;
        const int index = static_cast<int>(_skinId);
        // An ID outside the status list changes neither the list nor the current skin; the save,
        // the event and the close still follow.
        if (index >= 0 && index < static_cast<int>(user.skinStatus1.size())) {
            user.skinStatus1[static_cast<std::size_t>(index)] = 1;
            user.currentSkin1 = _skinId;
        }
        manager->SaveNow();
    }
    // Sent after the new skin is stored, so listeners that read the user data find it there.
    if (EventGlobalManager* hub = Evm())
        hub->OnChangeSkin.Dispatch();
    Close();
}

// Several paths lead here: OK, refuse and GrantSkin. Once the popup has disappeared, further calls
// return at once until the next Show.
void PopupUnlockProgress::Close() {
    if (!_shown)
        return;
    UIPanel::Close();
}

void PopupUnlockProgress::OnDisappear() {
    UIPanel::OnDisappear();
    // Cleared before OnClose is sent, so a listener that calls Close again does not start a second
    // closing.
    _shown = false;
    OnClose.Dispatch();
    // Compared after the listeners have run, since one of them may have put another popup on
    // record.
    if (_instance == this)
        _instance.Reset();
}

void PopupUnlockProgress::RegisterTemplate() {
    PanelTemplates::Register("PopupUnlockProgress", UiPanelType::PopupUnlockProgress, BuildUnlockPopup);
}

}  // namespace game
