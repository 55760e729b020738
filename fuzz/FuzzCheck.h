#pragma once

#include <cstdio>
#include <cstdlib>

namespace fuzz {

// Stops the fuzzer at a broken property, with the reason on stderr; libFuzzer
// then keeps the input that did it.
inline void Require(bool condition, const char* what) {
    if (condition)
        return;
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
}

}  // namespace fuzz
