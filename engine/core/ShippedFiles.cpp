/*
 * Forwards each read of a shipped file to the reader the app installed, or to FileText::Read while
 * none is installed.
 */
#include "engine/core/ShippedFiles.h"

namespace engine {

namespace {

ShippedFiles::Reader& Installed() {
    static ShippedFiles::Reader reader = nullptr;
    return reader;
}

}  // namespace

void ShippedFiles::Install(Reader reader) {
    Installed() = reader;
}

FileText ShippedFiles::Read(const std::filesystem::path& path, std::size_t maxBytes) {
    const Reader reader = Installed();
    return reader ? reader(path, maxBytes) : FileText::Read(path, maxBytes);
}

}  // namespace engine
