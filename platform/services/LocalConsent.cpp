/*
 * Plays the part of an ad consent service inside the program, with the mode deciding the outcome.
 * Update must complete before the required form can be shown. Both kinds of form go through
 * OpenForm, which keeps the caller's callback until Answer arrives from the overlay or a timer.
 * Answer stores the choice that CanRequestAds reads, closes the popup and schedules the callback.
 */
#include "platform/services/LocalConsent.h"

#include <utility>

#include "engine/services/AdsOverlay.h"
#include "engine/services/AdsServices.h"
#include "engine/services/EventLog.h"
#include "platform/services/TestAdTimer.h"

namespace platform {

namespace {

const char* ModeName(ConsentMode mode) {
    switch (mode) {
        case ConsentMode::Required:
            return "required";
        case ConsentMode::NotRequired:
            return "notrequired";
        case ConsentMode::Denied:
            return "denied";
    }
    return "";
}

}  // namespace

LocalConsent::LocalConsent(ConsentMode mode, bool answersByItself, double answerSeconds, std::string appName)
    : _mode(mode),
      _answersByItself(answersByItself),
      _answerSeconds(answerSeconds),
      _appName(std::move(appName)) {}

void LocalConsent::Update(const engine::ConsentRequestParameters&, Done onUpdated) {
    TestAdTimer::After(0, _life, [this, onUpdated = std::move(onUpdated)] {
        // Set in the scheduled callback, not in the call itself, so a form requested before that
        // callback has run still gets kNotUpdatedCode.
        _updated = true;
        engine::EventLog::Record("ad", "consent_updated", {{"mode", ModeName(_mode)}});
        if (onUpdated)
            onUpdated(std::nullopt);
    });
}

void LocalConsent::LoadAndShowConsentFormIfRequired(Done onDismissed) {
    if (!_updated) {
        TestAdTimer::After(0, _life, [onDismissed = std::move(onDismissed)] {
            if (onDismissed)
                onDismissed(engine::ConsentFormError{kNotUpdatedCode, "Consent information not updated"});
        });
        return;
    }
    // Having nothing to show is a success, reported without an error. That includes a form already
    // on screen, whose own callback stays pending.
    if (_mode != ConsentMode::Required || _answered || _formOpen) {
        TestAdTimer::After(0, _life, [onDismissed = std::move(onDismissed)] {
            if (onDismissed)
                onDismissed(std::nullopt);
        });
        return;
    }
    OpenForm(std::move(onDismissed), _answersByItself);
}

void LocalConsent::ShowPrivacyOptionsForm(Done onDismissed) {
    if (_formOpen) {
        TestAdTimer::After(0, _life, [onDismissed = std::move(onDismissed)] {
            if (onDismissed)
                onDismissed(engine::ConsentFormError{kFormOpenCode, "A consent form is already shown"});
        });
        return;
    }
    engine::EventLog::Record("ad", "privacy_options_shown");
    // The player asked for this form: it waits for their answer.
    OpenForm(std::move(onDismissed), false);
}

// There is room for one callback, so both callers rule out an open form first; otherwise the
// waiting caller would never hear back.
void LocalConsent::OpenForm(Done onDismissed, bool answersByItself) {
    _formOpen = true;
    _onDismissed = std::move(onDismissed);
    engine::EventLog::Record("ad", "consent_form_shown");
    engine::AdsOverlay* overlay = engine::AdsServices::Overlay();
    if (overlay)
        _formHandle = overlay->ShowConsentForm({_appName}, [this](bool consented) { Answer(consented); });
    // Without an overlay there are no buttons to press, so the timer must answer even a form meant
    // to wait for the player.
    if (answersByItself || !overlay) {
        TestAdTimer::After(_answerSeconds, _life, [this] { Answer(true); });
    }
}

void LocalConsent::Answer(bool consented) {
    // An answer with no form open is dropped, so one form gives one record and one callback.
    if (!_formOpen)
        return;
    _formOpen = false;
    _answered = true;
    _consented = consented;
    engine::EventLog::Record("ad", "consent_answered", {{"consented", consented}});
    // Zero means no popup was put on the overlay, so there is nothing to close.
    if (_formHandle) {
        if (engine::AdsOverlay* overlay = engine::AdsServices::Overlay())
            overlay->CloseConsentForm(_formHandle);
        _formHandle = 0;
    }
    // The callback leaves the member before it is scheduled, so a form opened in the meantime can
    // store its own.
    Done onDismissed = std::move(_onDismissed);
    _onDismissed = nullptr;
    TestAdTimer::After(0, _life, [onDismissed = std::move(onDismissed)] {
        if (onDismissed)
            onDismissed(std::nullopt);
    });
}

bool LocalConsent::CanRequestAds() const {
    switch (_mode) {
        case ConsentMode::NotRequired:
            // Ads are allowed until the player refuses through the privacy options form.
            return !_answered || _consented;
        case ConsentMode::Denied:
            return false;
        case ConsentMode::Required:
            // Starts out false, turns true on consent, and turns false again if a later privacy
            // options form is refused.
            return _answered && _consented;
    }
    return false;
}

}  // namespace platform
