/*
 * Feeds pointers, keys and wheel turns into a running application and checks which control on a
 * canvas answers them, given stacking, covers, masks and focus, and how rectangles, lists and text
 * are laid out. Tests send input first and step at least one frame before they look at the
 * outcome. Buttons report into one list of clicks and one held flag. Positions are in canvas units
 * from the centre of the screen, with y upwards.
 */
#include <gmock/gmock.h>

#include "engine/Application.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Viewport.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/KeyFinger.h"
#include "engine/ui/Reach.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UIText.h"

namespace ragtag {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Reports how far it is being dragged. A threshold of 0 lets the smallest movement count, and the
// pull returns to zero with the end of the press, so a lost press can be seen from outside.
class Stick : public Control {
public:
    Vec2 pull;

    std::optional<float> DragThreshold() const override { return 0; }
    void OnDrag(const PointerEvent& event) override { pull = event.position - event.pressPosition; }
    void OnPointerUp(const PointerEvent&) override { pull = {}; }
};

class ScreenToolkitTest : public testing::Test {
protected:
    ScreenToolkitTest() {
        canvas.Add<RectTransform>().Stretch();
        canvas.Add<Canvas>();
    }

    static Entity& AddRect(Entity& parent, std::string name, Vec2 position, Vec2 size) {
        Entity& entity = parent.AddChild(std::move(name));
        entity.Add<RectTransform>(size).SetAnchoredPosition(position);
        return entity;
    }
    Button& AddButton(Entity& parent, const std::string& name, Vec2 position) {
        auto& button = AddRect(parent, name, position, {200, 100}).Add<Button>();
        // The name is copied into the callback, which outlives this call. All buttons share the
        // held flag, so a test of holding adds a single button.
        button.onClick.Add([this, name] { clicks.push_back(name); });
        button.onHold.Add([this](bool down) { held = down; });
        return button;
    }
    Entity& AddCover() { return AddRect(canvas, "Cover", {}, DesignSize).Add<Blocker>().GetEntity(); }
    /// Ten rows of 100 in a viewport of 300.
    ScrollView& AddList() {
        Entity& viewport = AddRect(canvas, "List", {}, {200, 300});
        viewport.Add<RectMask>();
        auto& list = viewport.Add<ScrollView>();
        Entity& content = AddRect(viewport, "Content", {}, {});
        for (int i = 0; i < 10; ++i) AddButton(content, std::to_string(i), {});
        content.Add<GridLayout>(1, Vec2{200, 100});
        // The content has to be known before the list can scroll to its start. Of its 1000 units
        // 300 show, which leaves 700 to scroll.
        list.content = RectOf(content);
        list.ScrollToStart();
        return list;
    }
    void Frame() { app.Step(1 / 60.0f); }
    void Tap(Vec2 position) {
        Input::PointerDown(Input::Mouse, position);
        Input::PointerUp(Input::Mouse, position);
        Frame();
    }
    // Names come topmost first: rows 0, 1 and 2 of a list, added in that order, are reported as 2,
    // 1, 0.
    static std::vector<std::string> Reachable() {
        std::vector<std::string> names;
        for (const auto& control : ReachableControls()) names.push_back(control.name);
        return names;
    }

    // Declared before the canvas so that it is built before anything is added to the scene.
    Application app;
    Entity& canvas = Scene::Root().AddChild("Canvas");
    std::vector<std::string> clicks;
    bool held = false;
};

TEST_F(ScreenToolkitTest, AnchorsFollowTheWindowAndKeepWhatATweenMoved) {
    Entity& corner = AddRect(canvas, "Corner", {-100, -50}, {80, 80});
    RectOf(corner).SetAnchor(Anchor::TopRight);
    corner.SetLocalPosition(corner.LocalPosition() + Vec2{-10, 0});
    Entity& inset = AddRect(canvas, "Inset", {}, {});
    RectOf(inset).Stretch({.left = 10, .top = 20, .right = 30, .bottom = 40});

    // Each window is paired with half the canvas it should give: at least 1920 by 1080 units, with
    // the spare side growing. For 1024 x 768 the width stays 1920, the height becomes 768 * 1920 /
    // 1024 = 1440, and half of that is 720.
    const std::pair<Viewport, Vec2> halfSizes[] = {
        {{1024, 768}, {960, 720}}, {{2520, 1080}, {1260, 540}}, {{3840, 2160}, {960, 540}}};
    for (const auto& [window, half] : halfSizes) {
        Viewport::Get() = window;
        Frame();
        EXPECT_LT(Distance(corner.Position(), half + Vec2{-110, -50}), 0.01f);
        // With y pointing up, the bottom margin of 40 goes into min and the top margin of 20 into
        // max.
        EXPECT_LT(Distance(RectOf(inset).ScreenBounds().min, Vec2{10, 40} - half), 0.01f);
        EXPECT_LT(Distance(RectOf(inset).ScreenBounds().max, half - Vec2{30, 20}), 0.01f);
    }
}

TEST_F(ScreenToolkitTest, OnlyTheTopmostControlGetsATapAndALiftedOneBeatsACover) {
    AddButton(canvas, "under", {});
    Button& over = AddButton(canvas, "over", {});
    Button& lifted = AddButton(canvas, "lifted", {500, 0});
    Tap({});
    // A button that is not interactable still takes the tap: neither it nor the one beneath adds a
    // click.
    over.interactable = false;
    Tap({});
    AddCover();
    Tap({500, 0});
    EXPECT_THAT(Reachable(), IsEmpty());
    lifted.GetEntity().Add<Canvas>(1);
    Tap({500, 0});
    EXPECT_THAT(clicks, ElementsAre("over", "lifted"));
    EXPECT_THAT(Reachable(), ElementsAre("lifted"));
}

TEST_F(ScreenToolkitTest, ATapOnNoControlReachesTheLevel) {
    struct Tappable : Component {
        int taps = 0;
        void OnTap() override { ++taps; }
    };
    // Half the view is 5.4 world units high and 540 canvas units, so 100 of these make 1. The tap
    // at {300, -200} lands {3, -2} from the camera, on the thing at {23, 8}.
    Scene::Root().AddChild("Camera", {20, 10}).Add<Camera>().orthographicSize = 5.4f;
    Entity& thing = Scene::Root().AddChild("Thing", {23, 8});
    thing.Add<BoxCollider>();
    const auto& tappable = thing.Add<Tappable>();
    app.Run(0.1f);
    Tap({300, -200});
    EXPECT_EQ(tappable.taps, 1);
    AddCover();
    Tap({300, -200});
    EXPECT_EQ(tappable.taps, 1);
}

TEST_F(ScreenToolkitTest, APressEndsWithoutAClickWhenItIsTakenAway) {
    Button& button = AddButton(canvas, "fire", {});
    // The order matters: the cover is not removed, so it has to come last. Lost focus is not given
    // back either, yet the press of the next round must hold.
    const std::function<void()> interruptions[] = {
        [] {
            Input::PointerUp(1, {400, 0});
        },
        [&] { app.SetFocused(false); },
        [&] { button.SetActive(false); },
        [&] {
            AddCover();
            Input::PointerUp(1, {});
        },
    };
    for (const auto& interrupt : interruptions) {
        button.SetActive(true);
        Input::PointerDown(1, {});
        Frame();
        ASSERT_TRUE(held);
        interrupt();
        Frame();
        EXPECT_FALSE(held);
        // Some interruptions leave the finger down; lifting it here lets the next round start with
        // a new press.
        Input::PointerUp(1, {});
        Frame();
    }
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(ScreenToolkitTest, TwoThumbsWorkTwoControlsButNeverTheSameOneTwice) {
    auto& stick = AddRect(canvas, "Stick", {-500, 0}, {300, 300}).Add<Stick>();
    AddButton(canvas, "buy", {500, 0});
    Input::PointerDown(1, {-500, 0});
    Input::PointerMove(1, {-450, 20});
    // Fingers 2 and 3 share a button, which must count one click, while finger 1 stays down and
    // keeps the stick pulled.
    for (const int finger : {2, 3}) Input::PointerDown(finger, {500, 0});
    for (const int finger : {2, 3}) Input::PointerUp(finger, {500, 0});
    Frame();
    EXPECT_EQ(stick.pull, (Vec2{50, 20}));
    EXPECT_THAT(clicks, ElementsAre("buy"));
}

TEST_F(ScreenToolkitTest, KeysHoldControlsOnlyWhileAThumbCouldReachThem) {
    auto& stick = AddRect(canvas, "Stick", {-500, 0}, {300, 300}).Add<Stick>();
    stick.GetEntity().Add<KeySteer>(100);
    AddButton(canvas, "fire", {500, 0}).GetEntity().Add<KeyHold>(Key::Space);
    Input::SetKey(Key::Left, true);
    Input::SetKey(Key::Space, true);
    Frame();
    EXPECT_EQ(stick.pull, (Vec2{-100, 0}));
    EXPECT_TRUE(held);

    // The keys stay down, so it is the cover that ends the hold, and the hold comes back by itself
    // once the cover is gone.
    Entity& cover = AddCover();
    Frame();
    EXPECT_EQ(stick.pull, Vec2{});
    EXPECT_FALSE(held);

    cover.Destroy();
    Frame();
    EXPECT_TRUE(held);
    app.SetFocused(false);
    Frame();
    EXPECT_FALSE(held);
    EXPECT_THAT(clicks, IsEmpty());

    // Down and up again between two frames.
    Input::SetKey(Key::Space, true);
    Input::SetKey(Key::Space, false);
    app.Run(0.1f);
    EXPECT_THAT(clicks, ElementsAre("fire"));
}

TEST_F(ScreenToolkitTest, AFlingScrollsOnWithoutClickingAndComesToRestAtTheEnd) {
    AddList();
    Time::SetScale(0);
    EXPECT_THAT(Reachable(), ElementsAre("2", "1", "0"));
    Input::PointerDown(1, {0, -120});
    // The finger drags the content by 240 units, 60 a frame; the other 460 of the 700 have to come
    // from the fling, even though game time stands still.
    for (float y = -120; y <= 120; y += 60) {
        Input::PointerMove(1, {0, y});
        Frame();
    }
    Input::PointerUp(1, {0, 120});
    app.Run(3);
    EXPECT_THAT(Reachable(), ElementsAre("9", "8", "7"));
    EXPECT_THAT(clicks, IsEmpty());

    // At the end row 7 fills the top of the viewport, from 50 to 150. Row 6 lies above it, from
    // 150 to 250, where the mask keeps the tap at 200 away from it.
    Tap({0, 200});
    Tap({0, 100});
    EXPECT_THAT(clicks, ElementsAre("7"));
}

TEST_F(ScreenToolkitTest, TheWheelScrollsAListUnlessItIsLocked) {
    ScrollView& list = AddList();
    for (const bool enabled : {false, true}) {
        list.SetEnabled(enabled);
        Input::Wheel({}, -1);
        app.Run(2);
        // The last name in reach is the highest row showing. One notch brings row 2 there; while
        // the list is locked, row 0 stays.
        EXPECT_EQ(Reachable().back(), enabled ? "2" : "0");
    }
}

TEST_F(ScreenToolkitTest, LongTextWrapsAndShrinksIntoItsRectangle) {
    auto& text = AddRect(canvas, "Text", {}, {300, 120}).Add<UIText>("Short", 60);
    text.wraps = true;
    // Shrinking alone would leave a line lower than this one, so a greater height proves that the
    // text has wrapped.
    const float oneLine = text.TextRect().Size().y;
    text.SetText("Far too many words for so small a box");
    EXPECT_LE(text.TextRect().Size().x, 300);
    EXPECT_LE(text.TextRect().Size().y, 120);
    EXPECT_GT(text.TextRect().Size().y, oneLine);
}

}  // namespace
}  // namespace ragtag
