// Feeds arbitrary bytes to the content reader as one of the shipped content
// files (the first byte picks which), the others staying as shipped. The
// start-up must either have the whole content or refuse it with a file and
// the problem (a file that breaks another's references names that other
// one): never crash, never hang, never pass half of it.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "fuzz/FuzzCheck.h"
#include "game/core/GameContent.h"

namespace {

using fuzz::Require;

const char* const kFiles[] = {
    game::GameContent::kGameSettingFile,   game::GameContent::kGameConfigFile,
    game::GameContent::kColorPlatformFile, game::GameContent::kThemesFile,
    game::GameContent::kLevelsFile,        game::GameContent::kSkinsFile,
    game::GameContent::kBackpacksFile,     game::GameContent::kUiFile,
    game::GameContent::kSoundFile,         game::GameContent::kNamesFile,
};

// A copy of the shipped content to break one file of at a time.
struct Scratch {
    Scratch() {
        engine::Log::SetStderrEnabled(false);
        root = std::filesystem::temp_directory_path() / ("knock-fuzz-content-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        std::filesystem::copy(KNOCK_FUZZ_CONTENT_DIR, root, std::filesystem::copy_options::recursive);
        Require(game::GameContent::Load(root).content.has_value(), "the shipped content loads");
    }
    ~Scratch() {
        std::error_code error;
        std::filesystem::remove_all(root, error);
    }
    void Write(const char* file, const char* bytes, std::size_t size) const {
        std::ofstream out(root / file, std::ios::binary | std::ios::trunc);
        out.write(bytes, static_cast<std::streamsize>(size));
    }

    std::filesystem::path root;
};

std::string ReadWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static Scratch scratch;
    if (size == 0)
        return 0;
    const char* file = kFiles[bytes[0] % std::size(kFiles)];
    const std::string shipped = ReadWhole(scratch.root / file);
    scratch.Write(file, reinterpret_cast<const char*>(bytes + 1), size - 1);
    const auto loaded = game::GameContent::Load(scratch.root);
    Require(loaded.content.has_value() != loaded.error.has_value(), "the content loads or is refused");
    if (loaded.error)
        Require(!loaded.error->file.empty() && !loaded.error->problem.empty(),
                "a refusal names file and problem");
    scratch.Write(file, shipped.data(), shipped.size());
    return 0;
}
