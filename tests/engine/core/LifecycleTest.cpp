/*
 * Steps a world frame by frame and checks which component hooks run and in what order, from
 * creation and activation through destruction, shutdown and a scene load. Most tests attach
 * components that write to a journal, clear it once the setup is done and compare what the next
 * step adds. Others count fixed steps, read the clocks or look objects up afterwards. Destruction
 * takes effect at the end of a frame, so tests step the world before they expect an object to be
 * gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Records every hook it receives into a shared journal.
class Recorder : public Component {
public:
    // The journal is held by reference and must outlive the component, including the hooks called
    // while it is being destroyed. Recorders that share a journal are told apart by label: "p"
    // gives entries such as "p.Awake".
    explicit Recorder(std::vector<std::string>& journal, std::string label = "r")
        : _journal(journal), _label(std::move(label)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationQuit() override { Note("OnApplicationQuit"); }

private:
    void Note(const char* hook) { _journal.push_back(_label + "." + hook); }
    std::vector<std::string>& _journal;
    std::string _label;
};

using Journal = std::vector<std::string>;

TEST(Lifecycle, AwakeAndEnableRunAtCreationStartBeforeFirstUpdate) {
    Journal journal;  // outlives the world, which notifies on teardown
    World world;
    GameObject* object = world.CreateGameObject("a");
    object->AddComponent<Recorder>(journal);
    // Both hooks have run by the time AddComponent returns; Start waits for the next frame.
    EXPECT_EQ(journal, (Journal{"r.Awake", "r.OnEnable"}));
    journal.clear();
    world.StepFrame(0.02);  // exactly one fixed step
    EXPECT_EQ(journal, (Journal{"r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate"}));
}

// Has only some of the frame hooks.
class UpdateOnly : public Component {
public:
    UpdateOnly(Journal& journal, std::string label) : _journal(journal), _label(std::move(label)) {}
    void Update() override { _journal.push_back(_label + ".Update"); }

private:
    Journal& _journal;
    std::string _label;
};
class LateOnly : public Component {
public:
    LateOnly(Journal& journal, std::string label) : _journal(journal), _label(std::move(label)) {}
    void LateUpdate() override { _journal.push_back(_label + ".LateUpdate"); }

private:
    Journal& _journal;
    std::string _label;
};

// Within a phase, components run in the order they were added, and those without the hook leave no
// entry: "late" is missing from the Update part, and "first" and "added" from the LateUpdate part.
TEST(FrameOrder, ComponentsWithSomeFrameHooksKeepCreationOrderThroughRemovals) {
    Journal journal;
    World world;
    GameObject* object = world.CreateGameObject("a");
    object->AddComponent<UpdateOnly>(journal, "first");
    Component* plain = object->AddComponent<Component>();
    object->AddComponent<LateOnly>(journal, "late");
    object->AddComponent<Recorder>(journal, "all");
    world.StepFrame(0.02);
    // The removed component sits between the others and has no hooks of its own. Taking it out
    // must not reorder its neighbours, and the step after it carries out the removal.
    world.Destroy(plain);
    world.StepFrame(0.02);
    object->AddComponent<UpdateOnly>(journal, "added");
    // Cleared after the last addition, so the comparison covers the third frame alone, with its
    // one fixed step of 0.02 s.
    journal.clear();
    world.StepFrame(0.02);
    EXPECT_EQ(journal, (Journal{"all.FixedUpdate", "first.Update", "all.Update", "added.Update",
                                "late.LateUpdate", "all.LateUpdate"}));
}

TEST(Lifecycle, InactiveObjectDefersAwakeUntilActivated) {
    Journal journal;  // outlives the world, which notifies on teardown
    World world;
    GameObject* object = world.CreateGameObject("a");
    object->SetActive(false);
    object->AddComponent<Recorder>(journal);
    world.StepFrame();
    // A whole frame passes without even Awake, because the object was inactive when the component
    // was added.
    EXPECT_TRUE(journal.empty());
    object->SetActive(true);
    // Activation runs both hooks at once, with no further frame needed.
    EXPECT_EQ(journal, (Journal{"r.Awake", "r.OnEnable"}));
}

TEST(Lifecycle, DisabledComponentAwakesButNeverStarts) {
    Journal journal;  // outlives the world, which notifies on teardown
    World world;
    GameObject* object = world.CreateGameObject("a");
    {
        // The scope holds the hooks back until it closes, when the component is already disabled.
        // Without it AddComponent would run OnEnable before SetEnabled(false) is reached, and the
        // journal would hold more than Awake.
        World::BuildScope scope(world);
        object->AddComponent<Recorder>(journal)->SetEnabled(false);
    }
    world.StepFrame();
    EXPECT_EQ(journal, (Journal{"r.Awake"}));
}

TEST(Lifecycle, TemplateAwakesAfterWholeHierarchyExists) {
    Journal journal;  // outlives the world, which notifies on teardown
    World world;
    std::size_t componentsAtAwake = 0;
    // Counts the components under its object at the moment it awakes, itself included.
    struct Probe : Component {
        std::size_t* seen;
        explicit Probe(std::size_t* out) : seen(out) {}
        void Awake() override { *seen = gameObject().GetComponentsInChildren<Component>().size(); }
    };
    // The probe is added before the child exists. If it awoke right then it would count 1; it
    // counts 2, itself and the child's recorder, because the hooks wait until the builder has
    // returned.
    world.Instantiate([&](Transform* parent) {
        GameObject* root = world.CreateGameObject("root", parent);
        root->AddComponent<Probe>(&componentsAtAwake);
        GameObject* child = world.CreateGameObject("child", &root->transform());
        child->AddComponent<Recorder>(journal);
        return root;
    });
    EXPECT_EQ(componentsAtAwake, 2u);
    EXPECT_EQ(journal, (Journal{"r.Awake", "r.OnEnable"}));
}

TEST(Lifecycle, DestroyIsDeferredToEndOfFrameAndRunsDisableThenDestroy) {
    Journal journal;  // outlives the world, which notifies on teardown
    World world;
    GameObject* parent = world.CreateGameObject("parent");
    parent->AddComponent<Recorder>(journal, "p");
    GameObject* child = world.CreateGameObject("child", &parent->transform());
    child->AddComponent<Recorder>(journal, "c");
    world.StepFrame();
    journal.clear();
    // A Ref turns false once its target is gone, so it can still be tested after the step, when
    // the raw child pointer can't be used.
    Ref<GameObject> childRef(child);
    world.Destroy(parent);
    EXPECT_TRUE(childRef) << "still readable until the end of the frame";
    world.StepFrame();
    EXPECT_FALSE(childRef);
    // Guards the iterator arithmetic below, which would step before the start of a shorter
    // journal.
    ASSERT_GE(journal.size(), 4u);
    // Only the last four entries count, as the frame may log its usual hooks before the teardown.
    // The whole hierarchy is disabled first, parent before child, and only then destroyed in the
    // same order.
    EXPECT_EQ(Journal(journal.end() - 4, journal.end()),
              (Journal{"p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}));
    EXPECT_EQ(world.ObjectCount(), 0u);
}

TEST(Lifecycle, RemovalDuringUpdateIsSafe) {
    Journal journal;
    World world;
    // Changes the set of objects from inside Update, while the world is going through its
    // components: it destroys every victim and creates one new object per frame.
    struct Killer : Component {
        std::vector<GameObject*> victims;
        void Update() override {
            for (GameObject* victim : victims)
                world().Destroy(victim);
            world().CreateGameObject("spawned");
        }
    };
    GameObject* killerObject = world.CreateGameObject("killer");
    auto* killer = killerObject->AddComponent<Killer>();
    for (int index = 0; index < 5; ++index) {
        GameObject* victim = world.CreateGameObject("victim");
        victim->AddComponent<Recorder>(journal);
        killer->victims.push_back(victim);
    }
    world.StepFrame();
    // The first step has destroyed the victims, so these pointers dangle. The killer itself lives
    // on and would pass them to Destroy again in the next frame.
    killer->victims.clear();
    world.StepFrame();
    EXPECT_EQ(world.FindObjectsOfType<Recorder>().size(), 0u);
}

TEST(Lifecycle, QuitOrderIsQuitThenDisableThenDestroy) {
    Journal journal;  // outlives the world, which notifies on teardown
    World world;
    world.CreateGameObject("a")->AddComponent<Recorder>(journal);
    world.StepFrame();
    journal.clear();
    // Shutdown runs all three hooks before it returns, without a frame in between.
    world.Shutdown();
    EXPECT_EQ(journal, (Journal{"r.OnApplicationQuit", "r.OnDisable", "r.OnDestroy"}));
}

// Objects made by an OnDestroy while everything is torn down (an effect left
// behind, say) move the world's object list under the teardown.
TEST(Lifecycle, ObjectsMadeWhileTheWorldTearsDownAreSafe) {
    class Spawner : public Component {
    public:
        void OnDestroy() override {
            // Three spawners make 192 objects in one teardown, so the list grows well beyond its
            // three original entries while it is being taken down.
            for (int index = 0; index < 64; ++index)
                world().CreateGameObject("left behind");
        }
    };
    World world;
    for (int index = 0; index < 3; ++index)
        world.CreateGameObject("spawner")->AddComponent<Spawner>();
    world.Shutdown();
    EXPECT_EQ(world.FindObjectsOfType<Spawner>().size(), 0u);
    World another;
    another.CreateGameObject("spawner")->AddComponent<Spawner>();
}  // `another` is torn down by its destructor alone

TEST(Lifecycle, FindObjectOfTypeSkipsInactive) {
    Journal journal;  // outlives the world, which notifies on teardown
    World world;
    GameObject* hidden = world.CreateGameObject("hidden");
    hidden->AddComponent<Recorder>(journal);
    hidden->SetActive(false);
    // With only an inactive match in the world the answer is null, not the hidden component.
    EXPECT_EQ(world.FindObjectOfType<Recorder>(), nullptr);
    GameObject* shown = world.CreateGameObject("shown");
    auto* recorder = shown->AddComponent<Recorder>(journal);
    // The hidden recorder was created first, so getting the second one shows that it was skipped
    // and not merely outranked.
    EXPECT_EQ(world.FindObjectOfType<Recorder>(), recorder);
}

TEST(FrameOrder, FixedStepsFollowGameTimeAndTimeScale) {
    struct Counter : Component {
        int fixed = 0;
        int updates = 0;
        void FixedUpdate() override { ++fixed; }
        void Update() override { ++updates; }
    };
    struct Case {
        float timeScale;
        int frames;
        int expectedFixed;
    };
    // Sixty frames of 1/60 s make one second. At full scale that gives 50 fixed steps of 0.02 s,
    // at half scale 25 and at zero none, while Update runs 60 times in each case.
    for (Case test : {Case{1.0f, 60, 50}, Case{0.5f, 60, 25}, Case{0.0f, 60, 0}}) {
        SCOPED_TRACE(test.timeScale);
        World world;
        auto* counter = world.CreateGameObject("c")->AddComponent<Counter>();
        world.time().timeScale = test.timeScale;
        for (int frame = 0; frame < test.frames; ++frame)
            world.StepFrame(1.0 / 60.0);
        // One step of slack, since sums of 1/60 may land just before or after a step boundary.
        EXPECT_NEAR(counter->fixed, test.expectedFixed, 1);
        EXPECT_EQ(counter->updates, test.frames);
    }
}

TEST(FrameOrder, GameTimeIsCappedPerFrame) {
    World world;
    // A single frame of a full second moves game time by a third of a second only, while the real
    // clock takes all of it.
    world.StepFrame(1.0);
    EXPECT_NEAR(world.time().time, 0.33333334, 1e-6);
    EXPECT_NEAR(world.time().realtimeSinceStartup, 1.0, 1e-9);
}

TEST(FrameOrder, PostedWorkRunsAfterUpdateAndBeforeTheSystems) {
    struct Poster : Component {
        explicit Poster(Journal& journal) : journal(journal) {}
        void Update() override {
            journal.push_back("Update");
            // Runs later in the same frame, while the component captured here is still alive.
            MainThreadQueue::Post([this] { journal.push_back("posted"); });
        }
        void LateUpdate() override { journal.push_back("LateUpdate"); }
        Journal& journal;
    };
    struct Tweens : FrameSystem {
        // The world creates the system itself and passes only a World, so the journal is set
        // through a pointer afterwards.
        explicit Tweens(World&) {}
        int Order() const override { return SystemOrder::Tweens; }
        void AfterUpdate() override { journal->push_back("AfterUpdate"); }
        Journal* journal = nullptr;
    };
    // The queue is static and not tied to a world, so work left by another test would run in this
    // one's frame. It is emptied again at the end for the same reason.
    MainThreadQueue::Clear();
    Journal journal;
    World world;
    world.System<Tweens>().journal = &journal;
    world.CreateGameObject("p")->AddComponent<Poster>(journal);
    world.StepFrame();
    EXPECT_EQ(journal, (Journal{"Update", "posted", "AfterUpdate", "LateUpdate"}));
    MainThreadQueue::Clear();
}

TEST(Scenes, HeldActivationStopsAtNinetyPercentAndKeepsPersistentObjects) {
    World world;
    int built = 0;
    world.scenes().Register(0, "Splash", [](World&) {});
    world.scenes().Register(1, "Gameplay", [&](World& w) {
        ++built;
        w.CreateGameObject("level");
    });
    GameObject* keeper = world.CreateGameObject("keeper");
    world.DontDestroyOnLoad(keeper);
    // Held through a Ref because the scene change destroys it, and the test asks about it
    // afterwards.
    Ref<GameObject> doomed(world.CreateGameObject("doomed"));
    auto operation = world.scenes().LoadSceneAsync(1);
    // While activation is held, progress stops at 0.9 however many frames pass, the scene's
    // builder is not run and the old objects stay.
    operation->allowSceneActivation = false;
    for (int frame = 0; frame < 60; ++frame)
        world.StepFrame();
    EXPECT_FLOAT_EQ(operation->progress, 0.9f);
    EXPECT_FALSE(operation->isDone);
    EXPECT_EQ(built, 0);
    operation->allowSceneActivation = true;
    // A single frame after the release finishes the load: the builder runs once, the unmarked
    // object goes and the persistent one stays.
    world.StepFrame();
    EXPECT_TRUE(operation->isDone);
    EXPECT_EQ(built, 1);
    EXPECT_FALSE(doomed);
    EXPECT_NE(world.Find("keeper"), nullptr);
    EXPECT_NE(world.Find("level"), nullptr);
    EXPECT_EQ(world.scenes().GetActiveScene().name, "Gameplay");
}

}  // namespace
}  // namespace engine
