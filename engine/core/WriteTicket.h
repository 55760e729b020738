#pragma once

#include <atomic>

namespace engine {

// The outcome of one file write handed to a background writer: pending until
// the writer has made it durable (or given up on it). The writer resolves it
// once; any thread may read or wait for it.
class WriteTicket {
public:
    enum class State : int { Pending, Durable, Failed };

    State state() const { return _state.load(std::memory_order_acquire); }
    bool pending() const { return state() == State::Pending; }
    // Blocks until the writer has resolved the ticket; returns the outcome.
    State Wait() const;
    // For the writer: settles the ticket and wakes whoever waits for it.
    void Resolve(bool durable);

private:
    std::atomic<State> _state{State::Pending};
};

}  // namespace engine
