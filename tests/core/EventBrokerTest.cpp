/*
 * Checks how events travel from the broker to their listeners. Two Ear components write what they
 * hear into one shared string, so it shows both who was called and in which order. Raise clears
 * that string, sends the event and returns it; after a raise that throws, the tests read the
 * string itself.
 */
#include "core/events/EventSubscriptions.h"
#include "data/Enums.h"
#include "support/EngineTest.h"

namespace scrapline {
namespace {

using enum EventManagerEnum;

class Ear : public Component {
public:
    explicit Ear(std::string& heard) : _heard(heard) {}

    void Plain() {
        _heard += Object().name;
        // The name is noted first, so that a listener whose action throws or alters the list still
        // shows up as called.
        Run(afterwards);
    }
    void Other() { _heard += '+'; }
    void Flag(bool value) { _heard += value ? "yes" : "no"; }
    void Pair(int first, int second) { _heard += std::to_string(first) + '/' + std::to_string(second); }

    Action afterwards;
    EventSubscriptions events{this};

private:
    std::string& _heard;
};

class EventBrokerTest : public EngineTest {
protected:
    void SetUp() override {
        Load([this](SceneObject& root) {
            a = root.AddChild("a").Add<Ear>(_heard);
            b = root.AddChild("b").Add<Ear>(_heard);
        });
    }

    template <class Filed = EventBroker::ByFirstPayload, class... Payloads>
    std::string Raise(EventManagerEnum event, Payloads... payloads) {
        _heard.clear();
        EventBroker::ExecuteEvent<Filed>(event, payloads...);
        return _heard;
    }

    Handle<Ear> a;
    Handle<Ear> b;
    std::string _heard;
};

TEST_F(EventBrokerTest, ListenersHearOnceEachInTheOrderTheyCameUntilTheyGo) {
    b->events.Listen(RESET, &Ear::Plain);
    a->events.Listen(RESET, &Ear::Plain);
    b->events.Listen(RESET, &Ear::Plain);
    b->events.Listen(RESET, &Ear::Other);
    // b registered Plain twice but sounds once, and it keeps its place ahead of a. Other is a
    // listener of its own and comes third.
    EXPECT_EQ(Raise(RESET), "ba+");

    EventBroker::UnregisterEvent(RESET, *b, &Ear::Plain);
    EXPECT_EQ(Raise(RESET), "a+");
    // Other is still registered here, and destroying b has to end that without an explicit call.
    b->Object().Destroy();
    Step();
    EXPECT_EQ(Raise(RESET), "a");
}

TEST_F(EventBrokerTest, ARaiseReachesOnlyListenersOfItsFirstPayloadType) {
    a->events.Listen(NEW_ENEMY, &Ear::Plain);
    a->events.Listen(NEW_ENEMY, &Ear::Flag);
    a->events.Listen(NEW_ENEMY, &Ear::Pair);
    // Plain takes no payload to tell the type from, so the type is named here and again on
    // removal.
    EventBroker::RegisterEvent<UpgradeType>(NEW_ENEMY, *b, &Ear::Plain);
    EXPECT_EQ(Raise(NEW_ENEMY), "a");
    EXPECT_EQ(Raise(NEW_ENEMY, false), "no");
    EXPECT_EQ(Raise(NEW_ENEMY, 10, 3), "10/3");
    EXPECT_EQ(Raise<UpgradeType>(NEW_ENEMY), "b");
    EventBroker::UnregisterEvent<UpgradeType>(NEW_ENEMY, *b, &Ear::Plain);
    EXPECT_EQ(Raise<UpgradeType>(NEW_ENEMY), "");
}

TEST_F(EventBrokerTest, AFailingListenerOrAChangeToTheListBeingRaisedStopsTheRaise) {
    a->events.Listen(RESET, &Ear::Plain);
    b->events.Listen(RESET, &Ear::Plain);
    a->afterwards = [] { throw std::runtime_error("out of ammunition"); };
    EXPECT_THROW(Raise(RESET), std::runtime_error);
    EXPECT_EQ(_heard, "a");

    // Listening again with a method already on the list changes nothing, so the raise goes on to
    // b. Clearing a's listeners below does change the list, and b is not reached.
    a->afterwards = [this] { b->events.Listen(RESET, &Ear::Plain); };
    EXPECT_EQ(Raise(RESET), "ab");

    a->afterwards = [this] { a->events.Clear(); };
    EXPECT_THROW(Raise(RESET), std::logic_error);
    EXPECT_EQ(_heard, "a");
}

}  // namespace
}  // namespace scrapline
