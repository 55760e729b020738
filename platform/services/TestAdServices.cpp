/*
 * Owns the test ad services, hands pointers to them to AdsServices on Install and withdraws them
 * on destruction.
 */
#include "platform/services/TestAdServices.h"

#include "engine/services/AdsServices.h"

namespace platform {

TestAdServices::TestAdServices(const TestAdOptions& options)
    : _options(options),
      _network(options),
      _mobileAds(options),
      _consent(options.consent, options.closeByItself, options.consentAnswerSeconds, options.appName) {}

TestAdServices::~TestAdServices() {
    // Checked so that another set installed since then is left in place.
    if (engine::AdsServices::Mediation() == &_network)
        engine::AdsServices::Clear();
}

void TestAdServices::Install() {
    engine::AdsServices::Install(
        {&_network, &_mobileAds, &_consent, &_inGameAds, _options.fill == TestAdFill::Off});
}

}  // namespace platform
