#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

// The system's opener for web and store pages. The app installs the
// platform's; without one, addresses are only recorded (headless runs, tests).
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // Hands the address to the system; false when it could not.
    virtual bool Open(const std::string& url) = 0;

    // The installed opener (not owned), or the recording stand-in.
    static UrlOpener& Current();
    static void Install(UrlOpener* opener);

    // True for an address of the form http://... or https://... (scheme in any case).
    static bool IsWebAddress(std::string_view url);
};

// Remembers every address instead of opening it.
class RecordingUrlOpener final : public UrlOpener {
public:
    bool Open(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
    std::vector<std::string> opened;

    static RecordingUrlOpener& Shared();
};

}  // namespace engine::ui
