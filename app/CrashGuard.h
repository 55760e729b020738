#pragma once

namespace app {

// Turns a fatal signal (a bad memory access, an abort, an illegal
// instruction, a division fault) into the binary's crash exit code, with a
// line naming the signal on stderr, so that tools see a crash the same way
// whether it came from an uncaught exception or from the hardware. Records
// already in the event log stay (it is flushed after every record); the save
// is not written, since the state it would hold is suspect. Under the
// sanitizers only aborts are taken: their own reports of memory faults are
// worth more than this line. Does nothing where there are no signals (a
// browser).
void InstallCrashGuard();

}  // namespace app
