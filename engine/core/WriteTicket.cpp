/*
 * Waiters sleep on one atomic state until the writer stores an outcome.
 */
#include "engine/core/WriteTicket.h"

namespace engine {

WriteTicket::State WriteTicket::Wait() const {
    // Returns at once if already resolved.
    _state.wait(State::Pending, std::memory_order_acquire);
    return state();
}

void WriteTicket::Resolve(bool durable) {
    // The store must precede the notify, or woken threads would still see Pending.
    _state.store(durable ? State::Durable : State::Failed, std::memory_order_release);
    _state.notify_all();
}

}  // namespace engine
