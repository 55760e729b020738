#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine {

// A consent step failure, with the platform's code and message.
struct ConsentFormError {
    int errorCode = 0;
    std::string message;
};

// How the consent information is asked for; the defaults are the platform's.
struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
};

// The user messaging platform that asks the player's consent before ads, as
// the game uses it. Callbacks arrive on the main thread, never inside the
// call that caused them, and each call gets exactly one callback.
class ConsentPlatform {
public:
    using Done = std::function<void(const std::optional<ConsentFormError>& error)>;

    virtual ~ConsentPlatform() = default;

    // Refreshes what the platform knows (whether a form is required, what was decided).
    virtual void Update(const ConsentRequestParameters& parameters, Done onUpdated) = 0;
    // Shows the consent form when the platform requires one; onDismissed runs
    // when the player has answered it, or at once when no form is needed.
    virtual void LoadAndShowConsentFormIfRequired(Done onDismissed) = 0;
    // Shows the consent form again whatever was decided before, so that the
    // player can give or withdraw consent at any time (the settings' privacy
    // options); onDismissed runs once it has been answered.
    virtual void ShowPrivacyOptionsForm(Done onDismissed) = 0;
    // Whether the consent given so far allows ad requests at all.
    virtual bool CanRequestAds() const = 0;
};

}  // namespace engine
