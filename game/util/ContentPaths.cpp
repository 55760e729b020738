#include "game/util/ContentPaths.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include <unistd.h>

namespace game {

namespace {

std::filesystem::path& ChosenRoot() {
    static std::filesystem::path root;
    return root;
}

std::optional<std::filesystem::path> ExecutableDir() {
    std::vector<char> buffer(4096);
    ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (length <= 0)
        return std::nullopt;
    return std::filesystem::path(std::string(buffer.data(), static_cast<std::size_t>(length))).parent_path();
}

bool IsDirectory(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

}  // namespace

void ContentPaths::Use(std::filesystem::path root) {
    ChosenRoot() = std::move(root);
}

std::optional<std::filesystem::path> ContentPaths::Root() {
    if (!ChosenRoot().empty())
        return ChosenRoot();
    if (const char* fromEnvironment = std::getenv("KNOCK_CONTENT_DIR"); fromEnvironment && *fromEnvironment) {
        return std::filesystem::path(fromEnvironment);
    }
    // A build tree puts the program at <build>/app/knockabout, next to the sources.
    if (auto exeDir = ExecutableDir()) {
        auto besideBuild = (*exeDir / ".." / ".." / "content").lexically_normal();
        if (IsDirectory(besideBuild))
            return besideBuild;
    }
    auto sourceTree =
        (std::filesystem::path(__FILE__).parent_path() / ".." / ".." / "content").lexically_normal();
    if (IsDirectory(sourceTree))
        return sourceTree;
    return std::nullopt;
}

std::optional<std::filesystem::path> ContentPaths::Resolve(std::string_view relative) {
    auto root = Root();
    if (!root)
        return std::nullopt;
    return *root / std::filesystem::path(relative);
}

std::optional<std::string> ContentPaths::ReadText(std::string_view relative, std::size_t maxBytes,
                                                  std::string* problem) {
    auto fail = [&](std::string why) -> std::optional<std::string> {
        if (problem)
            *problem = std::move(why);
        return std::nullopt;
    };
    auto path = Resolve(relative);
    if (!path)
        return fail("no content folder found (set KNOCK_CONTENT_DIR)");
    std::error_code error;
    if (!std::filesystem::is_regular_file(*path, error))
        return fail("missing file " + path->string());
    auto size = std::filesystem::file_size(*path, error);
    if (error)
        return fail("cannot read " + path->string() + ": " + error.message());
    if (size > maxBytes) {
        return fail(path->string() + " is " + std::to_string(size) + " bytes, over the limit of " +
                    std::to_string(maxBytes));
    }
    std::ifstream in(*path, std::ios::binary);
    if (!in)
        return fail("cannot open " + path->string());
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad())
        return fail("cannot read " + path->string());
    return text.str();
}

}  // namespace game
