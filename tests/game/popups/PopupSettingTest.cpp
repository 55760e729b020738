/*
 * Checks the settings popup from button press to stored save: a press changes the setting in
 * memory, writes the save, raises OnUpdateSetting and updates the pictures or words shown. The
 * fixture counts the events and reads the save back from the preferences, so the tests can compare
 * all of these. Closing is checked in two stages, first the popup being forgotten, then its object
 * being hidden.
 */
#include "game/popups/PopupSetting.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/core/GameDataJson.h"
#include "game/core/GameLinks.h"
#include "tests/game/popups/PopupTestSupport.h"

namespace game::testing {
namespace {

class PopupSettingTest : public PopupTest {
protected:
    PopupSettingTest() : PopupTest({"PopupSetting"}) {
        PopupSetting::RegisterTemplate();
        hub->OnUpdateSetting.Add(this, 1, [this] { ++settingUpdates; });
    }
    // Runs before the base destructor destroys the world, so the hub may still hold the handler
    // that captures this fixture. Existing is tested for null, since there may be no hub left.
    ~PopupSettingTest() override {
        if (EventGlobalManager* events = EventGlobalManager::Existing())
            events->OnUpdateSetting.RemoveAllOf(this);
    }

    // The settings record of the stored save.
    nlohmann::json StoredSetting() const {
        // Parsing is told not to throw; bad text gives a discarded value, which is not an object,
        // so the caller gets a null JSON value.
        auto save = nlohmann::json::parse(GameHost::Prefs().GetString("GameData", "{}"), nullptr, false);
        return save.is_object() && save.contains("setting") ? save["setting"] : nlohmann::json();
    }

    struct Shown {
        bool soundOn, soundOff, vibrateOn, vibrateOff;
        bool operator==(const Shown&) const = default;
    };
    // Packs the four pictures into one value, so a single comparison also catches two pictures
    // showing at once.
    static Shown Pictures(const PopupSetting& popup) {
        return {popup.soundOn->activeSelf(), popup.soundOff->activeSelf(), popup.vibrateOn->activeSelf(),
                popup.vibrateOff->activeSelf()};
    }

    int settingUpdates = 0;
};

TEST_F(PopupSettingTest, OpeningShowsThePictureOfEachStoredSetting) {
    struct Case {
        int sound;
        bool haptic;
        Shown shown;
    };
    const Case cases[] = {
        {1, true, {true, false, true, false}},
        {0, false, {false, true, false, true}},
        {1, false, {true, false, false, true}},
        {7, true, {false, false, true, false}},  // an unknown sound value shows neither
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.sound);
        gameManager->data.setting.sound = entry.sound;
        gameManager->data.setting.haptic = entry.haptic;
        // The popup is not closed between rounds, so Show must read the settings again even when
        // it is already open.
        PopupSetting* popup = PopupSetting::Show();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(PopupSetting::Instance(), popup);
        EXPECT_EQ(Pictures(*popup), entry.shown);
    }
}

TEST_F(PopupSettingTest, EachSwitchSavesAndAnnouncesAtOnce) {
    PopupSetting* popup = PopupSetting::Show();
    ASSERT_NE(popup, nullptr);
    RunSeconds(0.5);
    ASSERT_TRUE(Press("PopupSetting/SwitchSound"));
    EXPECT_EQ(gameManager->data.setting.sound, 0);
    // Checked without running a frame after the press, so the save and the event must happen
    // inside the press itself.
    EXPECT_EQ(StoredSetting()["sound"], 0);
    EXPECT_EQ(settingUpdates, 1);
    // Sound and vibration both start on; switching one must leave the picture of the other alone.
    EXPECT_EQ(Pictures(*popup), (Shown{false, true, true, false}));

    ASSERT_TRUE(Press("PopupSetting/SwitchSound"));
    EXPECT_EQ(StoredSetting()["sound"], 1);
    EXPECT_EQ(settingUpdates, 2);
    EXPECT_EQ(Pictures(*popup), (Shown{true, false, true, false}));

    ASSERT_TRUE(Press("PopupSetting/SwitchVibrate"));
    EXPECT_EQ(StoredSetting()["haptic"], false);
    EXPECT_EQ(settingUpdates, 3);
    EXPECT_EQ(Pictures(*popup), (Shown{true, false, false, true}));
}

TEST_F(PopupSettingTest, EveryNewSettingIsSavedAndReadBack) {
    PopupSetting* popup = PopupSetting::Show();
    ASSERT_NE(popup, nullptr);
    RunSeconds(0.5);
    // Pressed in this order; the stored save must read back to these values.
    const char* presses[] = {"MusicDown",     "MusicDown",      "EffectsDown",        "SwitchFrameRate",
                             "SwitchQuality", "JoystickLarger", "SwitchJoystickMode", "SwitchReduceMotion"};
    for (const char* button : presses)
        ASSERT_TRUE(Press(std::string("PopupSetting/") + button)) << button;
    // Eight presses give eight events, so the second MusicDown is announced as well as the first.
    EXPECT_EQ(settingUpdates, 8);

    // Reads the stored text through the game's own reader, which also proves that the save can be
    // loaded again.
    auto stored =
        GameDataJson::Read(GameHost::Prefs().GetString("GameData", ""), [](std::int64_t) { return 0; });
    ASSERT_EQ(stored.status, GameDataJson::Status::Data) << stored.problem;
    const SettingData& setting = stored.data.setting;
    // Each volume press moves by 0.1: two take the music from 1.0 to 0.8, and one takes the
    // effects to 0.9.
    EXPECT_FLOAT_EQ(setting.musicVolume, 0.8f);
    EXPECT_FLOAT_EQ(setting.effectsVolume, 0.9f);
    EXPECT_EQ(setting.highPerformance, 0);
    EXPECT_EQ(setting.quality, 0) << "high wraps round to low";
    EXPECT_FLOAT_EQ(setting.joystickSize, 1.1f);
    EXPECT_FALSE(setting.joystickFloating);
    EXPECT_TRUE(setting.reduceMotion);
    EXPECT_EQ(popup->qualityWord->text, "LOW");
    EXPECT_EQ(popup->frameRateWord->text, "30 FPS");
    EXPECT_FLOAT_EQ(popup->musicSlider->value(), 0.8f);

    // The ends of the ranges hold.
    for (int press = 0; press < 12; ++press)
        ASSERT_TRUE(Press("PopupSetting/MusicUp"));
    EXPECT_FLOAT_EQ(gameManager->data.setting.musicVolume, 1.0f);
    // The setter is called directly with a value far above the range, and must clamp it to the
    // maximum.
    popup->SetJoystickSize(9);
    EXPECT_FLOAT_EQ(gameManager->data.setting.joystickSize, kJoystickSizeMax);
}

TEST_F(PopupSettingTest, PrivacyOptionsAskTheAdsForTheConsentForm) {
    int asked = 0;
    // Replaces the link that the button calls, so the request can be counted without showing a
    // consent form.
    GameLinks::Current().showPrivacyOptions = [&] { ++asked; };
    ASSERT_NE(PopupSetting::Show(), nullptr);
    RunSeconds(0.5);
    ASSERT_TRUE(Press("PopupSetting/OpenPrivacyOptions"));
    EXPECT_EQ(asked, 1);
}

TEST_F(PopupSettingTest, AnUnknownSoundValueSwitchesOn) {
    // Neither 0 nor 1, so the switch cannot simply flip it; the result must be on.
    gameManager->data.setting.sound = 3;
    PopupSetting* popup = PopupSetting::Show();
    ASSERT_NE(popup, nullptr);
    popup->SwitchSound();
    EXPECT_EQ(gameManager->data.setting.sound, 1);
    EXPECT_TRUE(popup->soundOn->activeSelf());
}

TEST_F(PopupSettingTest, CloseHidesThePopupAndForgetsIt) {
    int closed = 0;
    hub->OnClosePopup.Add(this, 2, [&] { ++closed; });
    PopupSetting* popup = PopupSetting::Show();
    ASSERT_NE(popup, nullptr);
    RunSeconds(0.5);
    ASSERT_TRUE(Press("PopupSetting/Close"));
    // The instance, the event and the top popup change as soon as Close is pressed, while the
    // object stays active until its leave animation is over.
    EXPECT_EQ(PopupSetting::Instance(), nullptr);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(gui->GetTopPopup(), nullptr);
    RunSeconds(0.5);
    EXPECT_FALSE(popup->gameObject().activeSelf()) << "hidden once its leave animation ends";
    // The handler captures a local by reference, and the fixture's destructor clears
    // OnUpdateSetting alone, so this one has to be removed here.
    hub->OnClosePopup.RemoveAllOf(this);
}

}  // namespace
}  // namespace game::testing
