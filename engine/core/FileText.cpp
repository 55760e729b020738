/*
 * Reads a file into memory under a byte cap and reports a failure as a Problem. Read measures the
 * path and opens it, then hands ReadOpened a function that fetches pieces until one comes back
 * empty. The cap is checked both on the measured size and on the bytes that arrive, and a read
 * that fails midway drops the text gathered so far.
 */
#include "engine/core/FileText.h"

#include <fstream>
#include <system_error>

namespace engine {

FileText FileText::Read(const std::filesystem::path& path, std::size_t maxBytes) {
    std::error_code error;
    // Fails for nothing at the path and for a folder as well, with the system's reason.
    const std::uintmax_t measured = std::filesystem::file_size(path, error);
    if (error) {
        FileText result;
        std::error_code statusError;
        result.problem =
            std::filesystem::is_regular_file(path, statusError) ? Problem::Unreadable : Problem::Missing;
        result.detail = error.message();
        return result;
    }
    if (measured > maxBytes) {
        FileText result;
        result.problem = Problem::TooLarge;
        result.size = measured;
        return result;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        FileText result;
        result.problem = Problem::Unreadable;
        result.size = measured;
        return result;
    }
    return ReadOpened(measured, maxBytes,
                      [&in](char* buffer, std::size_t capacity) -> std::optional<std::size_t> {
                          in.read(buffer, static_cast<std::streamsize>(capacity));
                          // The last, short piece sets eofbit and failbit but not badbit, so its
                          // bytes still count; the next call gets 0 and ends the loop.
                          if (in.bad())
                              return std::nullopt;
                          return static_cast<std::size_t>(in.gcount());
                      });
}

FileText FileText::ReadOpened(std::uintmax_t measured, std::size_t maxBytes, const PieceReader& read) {
    FileText result;
    result.size = measured;
    if (measured > maxBytes) {
        result.problem = Problem::TooLarge;
        return result;
    }
    result.text.reserve(static_cast<std::size_t>(measured));
    char piece[16 * 1024];
    while (true) {
        const std::optional<std::size_t> got = read(piece, sizeof piece);
        if (!got) {
            result.text.clear();
            result.problem = Problem::Unreadable;
            return result;
        }
        if (*got == 0)
            return result;
        result.text.append(piece, *got);
        if (result.text.size() > maxBytes) {
            // The bytes read so far, not the whole file: with a cap of 20000 and full pieces of
            // 16384, reading stops at 32768.
            result.size = result.text.size();
            result.text.clear();
            result.problem = Problem::TooLarge;
            return result;
        }
    }
}

}  // namespace engine
