// Runs every file of the given corpus folders through the fuzz target once,
// for compilers without libFuzzer.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

// The target is defined in the fuzzer source linked with this one, which also fixes the C linkage
// of the name.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
    std::vector<std::filesystem::path> inputs;
    for (int index = 1; index < argc; ++index) {
        std::error_code error;
        // The scan is not recursive. A folder that cannot be opened gives an empty range, so its
        // error surfaces only in the check after the loop.
        for (const auto& entry : std::filesystem::directory_iterator(argv[index], error)) {
            if (entry.is_regular_file())
                inputs.push_back(entry.path());
        }
        if (error) {
            std::cerr << "cannot read the corpus folder " << argv[index] << ": " << error.message() << '\n';
            return 2;
        }
    }
    if (inputs.empty()) {
        std::cerr << "usage: " << argv[0] << " CORPUS_DIR... (no inputs found)\n";
        return 2;
    }
    // Directory order is unspecified, so sorting keeps the replay order the same from run to run.
    std::sort(inputs.begin(), inputs.end());
    for (const auto& path : inputs) {
        std::ifstream file(path, std::ios::binary);
        // Reading through iterators keeps zero bytes and line ends, and an empty file becomes a
        // zero-length input.
        const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
    std::cout << "replayed " << inputs.size() << " inputs\n";
    return 0;
}
