/*
 * Pins down the order in which the engine calls components and runs routines while objects are
 * activated, destroyed, reloaded or paused. Probes write each callback into a shared list of
 * notes, and a test compares the whole list as one string, so an extra callback fails it just as a
 * missing one does. Many tests clear the notes after loading to leave out the callbacks of the
 * load itself. Handles show whether an object or routine still exists.
 */
#include "platform/engine/Template.h"
#include "platform/engine/Time.h"
#include "platform/widgets/Button.h"
#include "support/EngineTest.h"

namespace scrapline {
namespace {

// Notes its callbacks under its object's name, and runs what the test hangs on them.
class Probe : public Component {
public:
    explicit Probe(std::vector<std::string>& notes) : _notes(notes) {}

    // Hooks that a test may leave empty; they run after the callback's own note, so what they
    // cause is noted later.
    Action onEnable;
    Action onUpdate;
    Action onDisable;

private:
    void Awake() override { Note("awake"); }
    void OnEnable() override {
        Note("on");
        Run(onEnable);
    }
    void Start() override { Note("start"); }
    void Update() override { Run(onUpdate); }
    void OnDisable() override {
        // An object must already count as inactive when it is told so; the longer note makes a
        // test fail if it does not.
        Note(Object().IsActiveInHierarchy() ? "off-while-active" : "off");
        Run(onDisable);
    }
    void OnAppPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void Note(const std::string& what) { _notes.push_back(Object().name + '.' + what); }

    // Belongs to the test and must outlive the probe, which still writes to it while being
    // disabled.
    std::vector<std::string>& _notes;
};

class LifecycleTest : public EngineTest {
protected:
    // "b" is a child of "a", and "c" comes after them.
    void LoadThree() {
        Load([this](SceneObject& root) {
            a = root.AddChild("a").Add<Probe>(notes);
            b = a->Object().AddChild("b").Add<Probe>(notes);
            c = root.AddChild("c").Add<Probe>(notes);
        });
    }

    // A button that can be tapped by its name, watched by "a".
    void AddButton(SceneObject& root, const std::string& name, std::function<void()> onClick) {
        // Points "a" at the newest button's probe, so a scene that is built again moves "a" to the
        // new object.
        SceneObject& object = root.AddChild(name);
        object.size = {100.0F, 100.0F};
        a = object.Add<Probe>(notes);
        object.Add<Button>().onClick = std::move(onClick);
    }

    Handle<Probe> a;
    Handle<Probe> b;
    Handle<Probe> c;
};

// Notes a tick before its first wait, so starting it leaves one note at once. The list is passed
// as a pointer and must outlive the routine.
Routine Tick(std::vector<std::string>* notes, Action afterEach) {
    while (true) {
        notes->emplace_back("tick");
        Run(afterEach);
        co_await Wait{0.3F};
    }
}

TEST_F(LifecycleTest, ASceneWakesWholeThenEnablesThenStarts) {
    LoadThree();
    EXPECT_EQ(TakeNotes(), "a.awake b.awake c.awake a.on b.on c.on a.start b.start c.start");

    // Activating an active object does nothing. With "a" off, switching "b" off is silent too, but
    // it is remembered: when "a" returns, "b" stays off. Neither object starts a second time.
    a->SetActive(true);
    a->SetActive(false);
    b->SetActive(false);
    a->SetActive(true);
    EXPECT_EQ(TakeNotes(), "a.off b.off a.on");
}

TEST_F(LifecycleTest, AnInactiveObjectWakesAtItsFirstActivationAndStartsBeforeItUpdates) {
    Load([this](SceneObject& root) {
        a = root.AddChild("a").Add<Probe>(notes);
        a->onUpdate = Note("update");
        // Switched off while the scene is still being built, before the engine has woken anything,
        // so not even Awake runs.
        a->SetActive(false);
    });
    EXPECT_EQ(TakeNotes(), "");
    a->SetActive(true);
    Step();
    EXPECT_EQ(TakeNotes(), "a.awake a.on a.start update");
}

TEST_F(LifecycleTest, DeactivatingFromInsideOnEnableLeavesTheCallbacksPaired) {
    LoadThree();
    a->SetActive(false);
    notes.clear();
    // Here "a" goes off again before its child has had its turn, so "b" must hear neither call.
    a->onEnable = [this] { a->SetActive(false); };
    a->SetActive(true);
    EXPECT_EQ(TakeNotes(), "a.on a.off");
}

TEST_F(LifecycleTest, AnObjectDestroyedInItsOwnUpdateIsGoneAtOnceButFreedLater) {
    LoadThree();
    notes.clear();
    // During OnDisable the handles still lead to the dying objects; they turn empty by the time
    // Destroy returns.
    b->onDisable = [this] { notes.emplace_back(a ? "handles-work" : "handles-empty"); };
    b->onUpdate = Note("b.update");
    c->onUpdate = Note("c.update");
    a->onUpdate = [this] {
        // Read again after Destroy, which works only because the memory is freed later. This
        // closure too is stored in the probe being destroyed. "b" goes with its parent and misses
        // its update, while "c" gets one in each of the two frames.
        const SceneObject& object = a->Object();
        a->Object().Destroy();
        notes.push_back(a || b ? "still-there" : "gone:" + object.name);
    };
    Step(2);
    EXPECT_EQ(TakeNotes(), "a.off b.off handles-work gone:a c.update c.update");
}

TEST_F(LifecycleTest, AControlDestroyedInItsOwnClickFinishesTheClickAndItsRoutinesEnd) {
    Load([this](SceneObject& root) {
        AddButton(root, "Cell", [this] {
            // The running closure belongs to the button it destroys, so its next line needs the
            // button's memory to last until the click is over.
            a->Object().Destroy();
            notes.emplace_back(a ? "still-there" : "gone");
        });
    });
    a->StartRoutine(Tick(&notes, {}));
    notes.clear();
    Tap("Cell");
    // Time for three more ticks at 0.3 seconds each, had the routine outlived its object.
    Wait(1.0);
    EXPECT_EQ(TakeNotes(), "Cell.off gone");
}

// Deactivating the object ends the routine, but the code up to the next co_await still runs, as a
// coroutine can only be left where it suspends.
Routine HideOwnObject(SceneObject* object, std::vector<std::string>* notes) {
    co_await NextFrame{};
    object->SetActive(false);
    notes->emplace_back("ran-on");
    co_await NextFrame{};
    notes->emplace_back("came-back");
}

TEST_F(LifecycleTest, ARoutineThatDeactivatesItsObjectRunsToItsWaitAndNeverComesBack) {
    LoadThree();
    const RoutineHandle routine = a->StartRoutine(HideOwnObject(&a->Object(), &notes));
    notes.clear();
    Step();
    EXPECT_EQ(TakeNotes(), "a.off b.off ran-on");
    EXPECT_FALSE(routine);
    // Activating the object again brings back its callbacks, not its ended routine.
    a->SetActive(true);
    Wait(1.0);
    EXPECT_EQ(TakeNotes(), "a.on b.on");
}

TEST_F(LifecycleTest, AnExceptionIsLoggedWithThePathAndTheFrameGoesOn) {
    LoadThree();
    notes.clear();
    b->onUpdate = [] { throw std::runtime_error("jammed"); };
    c->onUpdate = Note("c.update");
    // Announced before the frame that causes it. The message leads with the path of the failing
    // object, "a/b", and "c" still gets its update in the same frame.
    log.ExpectError("a/b: jammed");
    Step();
    EXPECT_EQ(TakeNotes(), "c.update");
}

TEST_F(LifecycleTest, AReloadFromInsideAButtonWaitsForTheFrameAndSparesWhatIsKept) {
    Load([this](SceneObject& root) {
        AddButton(root, "Reload", [this] {
            Engine::Current().LoadScene("Test");
            // The old scene must still be live right after LoadScene, since the click that asked
            // for the reload is running inside it.
            notes.emplace_back(a->IsLive() ? "clicked" : "clicked-too-late");
        });
        // The builder runs again on the reload, when the kept "c" still exists; without this check
        // there would be a second one.
        if (!c) {
            c = root.AddChild("c").Add<Probe>(notes);
            c->Object().KeepAcrossScenes();
        }
    });
    // Building the scene again reassigns "a", so the first button needs a handle of its own to be
    // seen dying.
    const Handle<Probe> old = a;
    notes.clear();
    Tap("Reload");
    EXPECT_EQ(TakeNotes(), "clicked Reload.off Reload.awake Reload.on Reload.start");
    EXPECT_FALSE(old);
    EXPECT_TRUE(c->IsLive());
}

TEST_F(LifecycleTest, ARoutineRunsAtOnceAndThenOnItsWaits) {
    LoadThree();
    notes.clear();
    b->StartRoutine(Tick(&notes, {}));
    // Seventeen frames are too short for the wait of 0.3 seconds and the eighteenth completes it,
    // as 18 / 60 = 0.3 at sixty frames a second. The first tick came from the start itself.
    Step(17);
    EXPECT_EQ(TakeNotes(), "tick");
    Step();
    EXPECT_EQ(TakeNotes(), "tick");
}

TEST_F(LifecycleTest, ARoutineEndsWhenItStopsItselfOrAParentIsDeactivated) {
    LoadThree();
    RoutineHandle own;
    // The first tick runs inside StartRoutine, before "own" is assigned, so that Stop has nothing
    // to end. The second tick, after the wait, stops the routine, which leaves one tick after the
    // notes are cleared.
    own = c->StartRoutine(Tick(&notes, [&own] { own.Stop(); }));
    const RoutineHandle child = b->StartRoutine(Tick(&notes, {}));
    a->SetActive(false);
    // No routine starts on an object whose parent is inactive; the handle comes back empty.
    EXPECT_FALSE(b->StartRoutine(Tick(&notes, {})));
    a->SetActive(true);
    notes.clear();

    Wait(2.0);
    EXPECT_EQ(TakeNotes(), "tick");
    EXPECT_FALSE(own);
    EXPECT_FALSE(child);
}

TEST_F(LifecycleTest, OnlyTheWallClockMovesWhilePausedAndALongFrameIsCapped) {
    LoadThree();
    c->StartRoutine(Tick(&notes, {}));
    notes.clear();
    const double game = Time::Game();
    const double real = Time::Real();
    const DateTime wall = Time::Now();

    SetMinimised(true);
    // Far longer than the routine's wait, yet no tick is noted, because routines stand still with
    // the game clock.
    Wait(5.0);
    EXPECT_EQ(TakeNotes(), "a.pause b.pause c.pause");
    EXPECT_EQ(Time::Game(), game);
    EXPECT_EQ(Time::Real(), real);
    EXPECT_NEAR(Time::Now().SecondsSince(wall), 5.0, 0.01);

    SetMinimised(false);
    // A single frame of 30 seconds moves the game by 0.1 seconds at most.
    Engine::Current().RunFrame(30.0);
    EXPECT_NEAR(Time::Game() - game, 0.1, 1e-9);
}

TEST_F(LifecycleTest, ACopyWithAnUnsetFieldFailsUnderTheFieldsName) {
    struct Wired : Component {
        // Registers itself with its owner under this name, which the error message then repeats.
        Required<SceneObject> target{this, "target"};
    };
    LoadThree();
    const Template<Wired> recipe("Copy", [](SceneObject& object) -> Wired& { return object.Add<Wired>(); });
    try {
        recipe.Instantiate(c->Object());
        ADD_FAILURE() << "The copy was made";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "c/Copy: the field target is not set");
    }
    // The failed copy must not stay behind as a half-wired child.
    EXPECT_TRUE(c->Object().Children().empty());
}

}  // namespace
}  // namespace scrapline
