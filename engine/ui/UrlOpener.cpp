/*
 * Keeps one process-wide pointer to the opener in use and falls back to a shared recording one
 * while none is installed. The address check is a separate, stateless test that Current and
 * Install do not apply.
 */
#include "engine/ui/UrlOpener.h"

#include <cctype>

#include "engine/core/ProcessState.h"

namespace engine::ui {

namespace {
UrlOpener* g_installed = nullptr;

// Only text is lowered, so prefix must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size())
        return false;
    for (std::size_t index = 0; index < prefix.size(); ++index) {
        if (std::tolower(static_cast<unsigned char>(text[index])) != prefix[index])
            return false;
    }
    return true;
}
}  // namespace

UrlOpener& UrlOpener::Current() {
    return g_installed ? *g_installed : RecordingUrlOpener::Shared();
}

void UrlOpener::Install(UrlOpener* opener) {
    g_installed = opener;
}

bool UrlOpener::IsWebAddress(std::string_view url) {
    std::string_view rest;
    if (StartsWithNoCase(url, "https://")) {
        rest = url.substr(8);
    } else if (StartsWithNoCase(url, "http://")) {
        rest = url.substr(7);
    } else {
        return false;
    }
    // A host must follow, and nothing that a shell or the system's opener could read as more than an address.
    if (rest.empty() || rest.front() == '/')
        return false;
    // The cast matters where char is signed: bytes above 0x7F would turn negative and be refused
    // as control characters.
    for (char c : rest) {
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F || c == '"' || c == '\'' || c == '`' ||
            c == '\\') {
            return false;
        }
    }
    return true;
}

RecordingUrlOpener& RecordingUrlOpener::Shared() {
    static RecordingUrlOpener opener;
    return opener;
}

namespace {
// The callback drops the pointer without deleting it, since the opener is not owned.
[[maybe_unused]] const bool kOpenerResets = ProcessState::Register([] {
    g_installed = nullptr;
    RecordingUrlOpener::Shared().opened.clear();
});
}  // namespace

}  // namespace engine::ui
