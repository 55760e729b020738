#pragma once

#include <memory>
#include <string>

#include "engine/services/ConsentPlatform.h"
#include "platform/services/TestAdOptions.h"

namespace platform {

// The local consent platform. Whether a form is required and whether ads may
// be requested follow the mode (--consent): Required shows the consent form
// on the installed overlay, a real popup whose answer decides whether ads
// may be requested (it answers itself, consenting, after answerSeconds when
// answersByItself is set or no overlay can show it); NotRequired allows ads
// without a form; Denied forbids them without a form. The privacy options
// form is the same popup in every mode and waits for its answer: consenting
// allows ads (never in Denied), refusing withdraws them. Callbacks come on the
// main thread, a frame or more after the call. What it does is recorded in
// the event log as kind "ad".
class LocalConsent final : public engine::ConsentPlatform {
public:
    LocalConsent(ConsentMode mode, bool answersByItself, double answerSeconds = 1, std::string appName = {});

    void Update(const engine::ConsentRequestParameters& parameters, Done onUpdated) override;
    void LoadAndShowConsentFormIfRequired(Done onDismissed) override;
    // The form in every mode; in Denied the platform still rules ads out, whatever the answer.
    void ShowPrivacyOptionsForm(Done onDismissed) override;
    bool CanRequestAds() const override;

    // The form has been answered in this run.
    bool answered() const { return _answered; }
    // Answers the open form (what its buttons do).
    void Answer(bool consented);

    // The error of a form asked for before the consent information was updated.
    static constexpr int kNotUpdatedCode = 1;
    // The error of a privacy options form asked for while a form is open.
    static constexpr int kFormOpenCode = 2;

private:
    // answersByItself: the form consents by itself after answerSeconds.
    void OpenForm(Done onDismissed, bool answersByItself);

    ConsentMode _mode;
    bool _answersByItself;
    double _answerSeconds;
    std::string _appName;
    bool _updated = false;
    bool _formOpen = false;
    bool _answered = false;
    bool _consented = false;
    int _formHandle = 0;
    Done _onDismissed;
    std::shared_ptr<int> _life = std::make_shared<int>();
};

}  // namespace platform
