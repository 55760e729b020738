#pragma once

namespace app {

// The game's version ("0.1.0") and the commit the binary was built from: a
// short hash, with "+changes" when the sources differed from it, or
// "unknown" outside a git checkout. Written at build time.
const char* BuildVersion();
const char* BuildCommit();

}  // namespace app
