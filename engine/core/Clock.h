#pragma once

#include <cstdint>

namespace engine {

// The real clock of the machine, in seconds from an arbitrary origin.
// Headless runs and tests use VirtualClock, so nothing reads the wall clock
// behind the engine's back.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double Now() const = 0;
};

class SystemClock final : public Clock {
public:
    double Now() const override;
};

// Advanced only by hand.
class VirtualClock final : public Clock {
public:
    double Now() const override { return _now; }
    void Advance(double seconds) { _now += seconds; }

private:
    double _now = 0;
};

// The device's calendar clock: Unix seconds and the local offset from UTC.
class DeviceClock {
public:
    virtual ~DeviceClock() = default;
    virtual std::int64_t UnixSeconds() const = 0;
    // Local time minus UTC, in seconds, at the given instant.
    virtual int UtcOffsetSeconds(std::int64_t unixSeconds) const = 0;
};

class SystemDeviceClock final : public DeviceClock {
public:
    explicit SystemDeviceClock(std::int64_t offsetSeconds = 0) : _offset(offsetSeconds) {}
    std::int64_t UnixSeconds() const override;
    int UtcOffsetSeconds(std::int64_t unixSeconds) const override;

private:
    std::int64_t _offset;
};

// A calendar clock that follows a real-time Clock from a fixed start, in a
// fixed time zone: the same run gives the same dates.
class FollowingDeviceClock final : public DeviceClock {
public:
    FollowingDeviceClock(const Clock& clock, std::int64_t startUnixSeconds, int utcOffsetSeconds = 0)
        : _clock(clock), _start(startUnixSeconds), _utcOffset(utcOffsetSeconds), _origin(clock.Now()) {}
    std::int64_t UnixSeconds() const override;
    int UtcOffsetSeconds(std::int64_t) const override { return _utcOffset; }
    void Shift(std::int64_t seconds) { _start += seconds; }

private:
    const Clock& _clock;
    std::int64_t _start;
    int _utcOffset;
    double _origin;
};

}  // namespace engine
