/*
 * Checks the order, duplicate and removal rules of Signal and the range and seeding rules of
 * Random. The signal tests let small listeners append labelled strings to one shared vector, so
 * the recorded sequence shows who was called and in what order. One of them ties a signal to a
 * component of a World and destroys that component between two dispatches. The random test draws
 * many values against the bounds and then compares two generators with the same seed.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/core/Signal.h"
#include "engine/core/World.h"

namespace engine {
namespace {

struct Listener {
    std::vector<std::string>* out;
    std::string label;
    void OnHit(int value) { out->push_back(label + std::to_string(value)); }
    void OnOther(int value) { out->push_back(label + "other" + std::to_string(value)); }
};

TEST(Signals, NewestFirstDuplicatesIgnoredRemoveByIdentity) {
    std::vector<std::string> calls;
    Listener a{&calls, "a"};
    Listener b{&calls, "b"};
    Signal<int> signal;
    signal.Add(&a, &Listener::OnHit);
    signal.Add(&b, &Listener::OnHit);
    // A second Add of the same object and method must not move the entry either: if it did, a1
    // would come before b1 in the expected list.
    signal.Add(&a, &Listener::OnHit);
    signal.Add(&a, &Listener::OnOther);
    signal.Dispatch(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"aother1", "b1", "a1"}));
    calls.clear();
    // Removal matches object and method together, so the OnOther entry of the same listener stays.
    signal.Remove(&a, &Listener::OnHit);
    signal.Dispatch(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"aother2", "b2"}));
    signal.RemoveAll();
    signal.Dispatch(3);
    EXPECT_EQ(calls.size(), 2u);
}

TEST(Signals, ListenerRemovedDuringDispatchIsNotCalled) {
    std::vector<std::string> calls;
    Listener a{&calls, "a"};
    Signal<int> signal;
    signal.Add(&a, &Listener::OnHit);
    // Added last, this closure runs first and takes out an entry that the running dispatch has not
    // reached yet.
    signal.Add(&a, 1, [&](int) { signal.Remove(&a, &Listener::OnHit); });
    signal.Dispatch(1);
    EXPECT_TRUE(calls.empty());
}

TEST(Signals, ConnectionOutlivingADestroyedComponentIsHarmless) {
    World world;
    struct Counter : Component {
        int hits = 0;
        void OnHit(int) { ++hits; }
    };
    auto* counter = world.CreateGameObject("c")->AddComponent<Counter>();
    Signal<int> signal;
    signal.Add(counter, &Counter::OnHit);
    signal.Dispatch(1);
    EXPECT_EQ(counter->hits, 1);
    // The destruction may wait for the end of a frame, so StepFrame runs before the next dispatch.
    // The counter pointer must not be read after that.
    world.Destroy(&counter->gameObject());
    world.StepFrame();
    signal.Dispatch(2);  // would touch freed memory if the entry were kept
    EXPECT_EQ(signal.Count(), 0u);
}

TEST(RandomSource, RangeConventionsAndDeterminism) {
    Random random(42);
    std::set<int> seen;
    bool sawFloatBounds[2] = {false, false};
    for (int draw = 0; draw < 200000; ++draw) {
        // The int overload leaves out its upper bound while the float overload may return it,
        // hence ASSERT_LT here and ASSERT_LE below.
        int value = random.Range(0, 3);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 3);
        seen.insert(value);
        float unit = random.Range(0.0f, 1.0f);
        ASSERT_GE(unit, 0.0f);
        ASSERT_LE(unit, 1.0f);
        if (unit == 0.0f)
            sawFloatBounds[0] = true;
        if (unit == 1.0f)
            sawFloatBounds[1] = true;
    }
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(random.Range(5, 5), 5);
    for (int draw = 0; draw < 100; ++draw) {
        // With the bounds swapped the first argument is still the included one: 10 can come up, 5
        // cannot.
        int reversed = random.Range(10, 5);
        EXPECT_GT(reversed, 5);
        EXPECT_LE(reversed, 10);
    }
    (void)sawFloatBounds;  // both ends are possible; too rare to insist on in a test
    Random first(7);
    Random second(7);
    for (int draw = 0; draw < 100; ++draw)
        ASSERT_EQ(first.NextUInt(), second.NextUInt());
    std::string guid = first.NewGuid();
    EXPECT_EQ(guid.size(), 36u);
    // In the 8-4-4-4-12 layout of a GUID the version digit sits at index 14, after 8 + 1 + 4 + 1
    // characters.
    EXPECT_EQ(guid[14], '4');
}

}  // namespace
}  // namespace engine
