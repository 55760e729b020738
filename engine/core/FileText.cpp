#include "engine/core/FileText.h"

#include <fstream>
#include <system_error>

namespace engine {

FileText FileText::Read(const std::filesystem::path& path, std::size_t maxBytes) {
    FileText result;
    std::error_code error;
    // Fails for nothing at the path and for a folder as well, with the system's reason.
    result.size = std::filesystem::file_size(path, error);
    if (error) {
        std::error_code statusError;
        result.problem =
            std::filesystem::is_regular_file(path, statusError) ? Problem::Unreadable : Problem::Missing;
        result.detail = error.message();
        result.size = 0;
        return result;
    }
    if (result.size > maxBytes) {
        result.problem = Problem::TooLarge;
        return result;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        result.problem = Problem::Unreadable;
        return result;
    }
    // Read in pieces up to one byte past the cap: the file may have grown since it was measured.
    result.text.reserve(static_cast<std::size_t>(result.size));
    char piece[16 * 1024];
    while (in) {
        in.read(piece, sizeof piece);
        result.text.append(piece, static_cast<std::size_t>(in.gcount()));
        if (result.text.size() > maxBytes) {
            result.size = result.text.size();
            result.text.clear();
            result.problem = Problem::TooLarge;
            return result;
        }
    }
    if (in.bad()) {
        result.text.clear();
        result.problem = Problem::Unreadable;
    }
    return result;
}

}  // namespace engine
