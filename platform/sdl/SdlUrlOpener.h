#pragma once

#include "engine/ui/UrlOpener.h"

namespace platform {

// Opens web and store pages in the desktop's browser through SDL. Only http
// and https addresses are handed over, so a page link can never start
// another kind of handler.
class SdlUrlOpener final : public engine::ui::UrlOpener {
public:
    bool Open(const std::string& url) override;
};

}  // namespace platform
