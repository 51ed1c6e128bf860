/*
 * Checks three building blocks the game rests on: single managers, event listeners and object
 * pools. The cases are those where a list or an object changes hands while still in use, such as a
 * listener removed during a post or a pooled object taken again before its old timer ends. Counts
 * on small listener components and captured log lines show the outcome.
 */
#include <gmock/gmock.h>

#include "TestLog.h"
#include "engine/Application.h"
#include "game/framework/EventDispatcher.h"
#include "game/framework/PoolingManager.h"

namespace ragtag {

// Stays outside the unnamed namespace because its full name appears in the logged error, and an
// unnamed namespace would add to that name.
class Manager : public SingletonComponent<Manager> {};

namespace {

using testing::ElementsAre;

class Ear : public Component {
public:
    void Hear() {
        // Counted before the action runs, so a call that throws is still counted.
        ++heard;
        if (then) then();
    }
    // Makes a new listener on each call. Removal works with such a fresh copy, so listeners are
    // matched by their object and method.
    EventListener Listener() { return {*this, &Ear::Hear}; }

    int heard = 0;
    std::function<void()> then;
};

class FrameworkTest : public testing::Test {
protected:
    static Ear& Listen() {
        auto& ear = Scene::Root().AddChild("ear").Add<Ear>();
        RegisterListener(EventID::Win, ear.Listener());
        return ear;
    }
    Application app;
};

TEST_F(FrameworkTest, ASecondManagerRemovesItselfAndAMissingOneIsReportedOnce) {
    const Ref<Manager> first = Scene::Root().AddChild("first").Add<Manager>();
    Entity& second = Scene::Root().AddChild("second");
    second.Add<Manager>();
    EXPECT_EQ(&Manager::Instance(), first);
    // The second manager is gone as soon as it has been added, while its entity stays.
    EXPECT_FALSE(second.Get<Manager>());

    const CapturedLog log;
    first->GetEntity().Destroy();
    EXPECT_FALSE(Manager::Exists());
    // With no manager left, both calls still return one and the same object, and the log below
    // holds a single error for the two.
    EXPECT_EQ(&Manager::Instance(), &Manager::Instance());
    EXPECT_THAT(log.errors, ElementsAre("ragtag::Manager is nothing"));
}

TEST_F(FrameworkTest, ChangingListenersDuringAPostSkipsNobodyAndCallsNoRemovedOne) {
    Ear &quitter = Listen(), &next = Listen(), &evicted = Listen(), &last = Listen();
    Ear* newcomer = nullptr;
    // Runs inside the first post: the first listener removes itself and one whose turn is still to
    // come, and adds another.
    quitter.then = [&] {
        RemoveListener(EventID::Win, quitter.Listener());
        RemoveListener(EventID::Win, evicted.Listener());
        newcomer = &Listen();
    };
    PostEvent(EventID::Win, nullptr);
    PostEvent(EventID::Win, nullptr);
    // The evicted one is never called. The newcomer's single call belongs to the second post,
    // because joining during a post takes effect from the next one on.
    EXPECT_THAT((std::array{quitter.heard, next.heard, evicted.heard, last.heard, newcomer->heard}),
                ElementsAre(1, 2, 0, 2, 1));
}

TEST_F(FrameworkTest, AFailingListenerIsDroppedAndADoubleOneRunsTwice) {
    const CapturedLog log;
    Ear &failing = Listen(), &doubled = Listen();
    failing.then = [] { throw std::runtime_error("ouch"); };
    // The same listener is now registered twice, and one removal takes away only one entry: 2
    // calls in the first post and 1 in the second make 3.
    RegisterListener(EventID::Win, doubled.Listener());
    PostEvent(EventID::Win, nullptr);
    RemoveListener(EventID::Win, doubled.Listener());
    PostEvent(EventID::Win, nullptr);
    // The exception does not stop the listeners behind it, and the one that threw is not called in
    // the second post.
    EXPECT_EQ(failing.heard, 1);
    EXPECT_EQ(doubled.heard, 3);
    EXPECT_THAT(log.warnings, ElementsAre("Error when PostEvent : Win, message : ouch"));
}

TEST_F(FrameworkTest, PoolsReuseTheFirstIdleObjectAndAStaleReleaseSparesTheNextUse) {
    DefinePool(NamePrefabPool::Blood, 2, [](Entity&) {});
    auto& pools = Scene::Root().AddChild("pools").Add<PoolingManager>();
    app.Run(0.1f);
    Entity& first = SpawnEffect(NamePrefabPool::Blood, {1, 2}, 1);
    Entity& second = SpawnEffect(NamePrefabPool::Blood, {}, 1);
    // The pool was made with two objects and both are in use, so it grows by a third.
    Entity& third = SpawnEffect(NamePrefabPool::Blood, {}, 3);
    EXPECT_EQ(first.Parent()->Children().size(), 3u);
    EXPECT_FALSE(pools.GetObject(NamePrefabPool::None));

    second.SetActive(false);
    // Taken again while the one-second release from its first use is still pending. That release
    // must not switch it off during its new use.
    EXPECT_EQ(pools.GetObject(NamePrefabPool::Blood), &second);
    app.Run(2);
    EXPECT_FALSE(first.IsActiveSelf());
    EXPECT_TRUE(second.IsActiveSelf());

    // The third effect was given 3 s and is still running at this point, so only this call can
    // switch it off.
    pools.DisableAllObject();
    EXPECT_FALSE(third.IsActiveSelf());
}

TEST_F(FrameworkTest, AnObjectTakenAgainWithoutAParentNoLongerHangsOnItsLastOne) {
    // A muzzle flash of one hero is taken loose, at a position, by another hero's bow.
    DefinePool(NamePrefabPool::AKBulletMuzzleFlash0, 1, [](Entity&) {});
    auto& pools = Scene::Root().AddChild("pools").Add<PoolingManager>();
    app.Run(0.1f);
    Entity& muzzle = Scene::Root().AddChild("muzzle");
    Entity& flash = *pools.GetObject(NamePrefabPool::AKBulletMuzzleFlash0, &muzzle);
    flash.SetActive(false);

    ASSERT_EQ(pools.GetObject(NamePrefabPool::AKBulletMuzzleFlash0, {5, 0}), &flash);
    // If the flash still hung on the muzzle, it would move along from 5 to 2 and vanish when the
    // muzzle is switched off.
    muzzle.SetLocalPosition({-3, 0});
    muzzle.SetActive(false);
    EXPECT_FALSE(flash.IsInside(muzzle));
    EXPECT_TRUE(flash.IsActiveInHierarchy());
    EXPECT_EQ(flash.Position(), (Vec2{5, 0}));
}

}  // namespace
}  // namespace ragtag
