/*
 * Locates the content folder and reads files under it. ReadText goes through Resolve, which asks
 * Root, and Root searches afresh on each call, so a later Use or a changed environment variable
 * affects the next read. The only state kept is the folder given to Use.
 */
#include "game/util/ContentPaths.h"

#include "engine/core/ShippedFiles.h"

#include <cstdlib>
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
    // readlink adds no terminating zero, so the string is built from the returned length; 0 or -1
    // gives no folder.
    ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (length <= 0)
        return std::nullopt;
    return std::filesystem::path(std::string(buffer.data(), static_cast<std::size_t>(length))).parent_path();
}

bool IsDirectory(const std::filesystem::path& path) {
    std::error_code error;
    // The error_code overload reports a failed lookup as false instead of throwing.
    return std::filesystem::is_directory(path, error);
}

}  // namespace

void ContentPaths::Use(std::filesystem::path root) {
    ChosenRoot() = std::move(root);
}

std::optional<std::filesystem::path> ContentPaths::Root() {
    // A folder from Use or the environment is returned without a check that it exists; a wrong one
    // only shows when a file is read.
    if (!ChosenRoot().empty())
        return ChosenRoot();
    if (const char* fromEnvironment = std::getenv("KNOCK_CONTENT_DIR"); fromEnvironment && *fromEnvironment) {
        return std::filesystem::path(fromEnvironment);
    }
    // A build tree puts the program at <build>/app/knockabout, next to the sources.
    if (auto exeDir = ExecutableDir()) {
        // For /src/build/app/knockabout the directory is /src/build/app, and two steps up plus
        // content give /src/content.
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
    // Existence is not checked here. The argument must not be an absolute path, since operator/
    // would then drop the root.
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
    auto file = engine::ShippedFiles::Read(*path, maxBytes);
    switch (file.problem) {
        case engine::FileText::Problem::None:
            return std::move(file.text);
        case engine::FileText::Problem::Missing:
            return fail("missing file " + path->string());
        case engine::FileText::Problem::TooLarge:
            return fail(path->string() + " is " + std::to_string(file.size) + " bytes, over the limit of " +
                        std::to_string(maxBytes));
        case engine::FileText::Problem::Unreadable:
            // Leaves the switch for the general message below, which adds the reader's detail when
            // there is one.
            break;
    }
    return fail("cannot read " + path->string() + (file.detail.empty() ? "" : ": " + file.detail));
}

}  // namespace game
