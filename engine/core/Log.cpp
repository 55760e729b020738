/*
 * Sends each message to stderr and to the registered sinks. One mutex guards the sink map and the
 * stderr settings, all held in a single LogState. Write prints under that mutex, then calls a copy
 * of the sinks after releasing it.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace engine {

namespace {

struct LogState {
    std::mutex mutex;
    std::map<int, Log::Sink> sinks;
    int nextId = 1;
    bool stderrEnabled = true;
    LogLevel minimumStderrLevel = LogLevel::Info;
};

// Built on first use, so logging works even during static initialisation.
LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "";
        case LogLevel::Warning:
            return "warning: ";
        case LogLevel::Error:
            return "error: ";
    }
    return "";
}

}  // namespace

void Log::Info(std::string_view message) {
    Write(LogLevel::Info, message);
}
void Log::Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
void Log::Error(std::string_view message) {
    Write(LogLevel::Error, message);
}

void Log::Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    std::map<int, Sink> sinks;
    {
        std::lock_guard lock(state.mutex);
        if (state.stderrEnabled && level >= state.minimumStderrLevel) {
            // The explicit length is needed because a string_view need not end in NUL.
            std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
        }
        // With a copy, sinks may add or remove sinks while being called. A removed sink can still
        // get a message whose Write copied the map earlier.
        sinks = state.sinks;
    }
    // Sinks run outside the lock: a sink may log in turn.
    for (auto& [id, sink] : sinks)
        sink(level, message);
}

int Log::AddSink(Sink sink) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    // Ids are not reused after removal, so an old id cannot remove a newer sink.
    int id = state.nextId++;
    state.sinks.emplace(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.sinks.erase(id);
}

void Log::SetStderrEnabled(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().stderrEnabled = enabled;
}

void Log::SetMinimumStderrLevel(LogLevel level) {
    std::lock_guard lock(State().mutex);
    State().minimumStderrLevel = level;
}

}  // namespace engine
