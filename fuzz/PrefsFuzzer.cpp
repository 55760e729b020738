// Feeds arbitrary bytes to the preferences store as its file. Loading must
// never crash; whatever it loads must flush, and loading that file again
// must give the same values, flush after flush.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/PreferencesStore.h"
#include "fuzz/FuzzCheck.h"

namespace {

using fuzz::Require;

struct Scratch {
    Scratch() {
        engine::Log::SetStderrEnabled(false);
        folder = std::filesystem::temp_directory_path() / ("knock-fuzz-prefs-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        file = (folder / "prefs.json").string();
    }
    ~Scratch() {
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }

    std::filesystem::path folder;
    std::string file;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static Scratch scratch;
    {
        std::ofstream out(scratch.file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(size));
    }
    engine::PreferencesStore first(scratch.file);
    const bool readable = first.Load();
    // An unreadable file is kept aside; the copies would pile up.
    for (const auto& entry : std::filesystem::directory_iterator(scratch.folder)) {
        if (entry.path().filename().string().starts_with("prefs.json.unreadable-"))
            std::filesystem::remove(entry.path());
    }
    if (!readable) {
        Require(first.values().empty(), "an unreadable store starts empty");
        return 0;
    }
    Require(first.Flush(), "a loaded store flushes");
    engine::PreferencesStore second(scratch.file);
    Require(second.Load(), "a flushed store loads");
    // Texts that are not UTF-8 are repaired on the first flush; from then on nothing changes.
    Require(second.Flush(), "it flushes again");
    engine::PreferencesStore third(scratch.file);
    Require(third.Load(), "and loads again");
    Require(third.values() == second.values(), "load, flush, load gives equal values");
    return 0;
}
