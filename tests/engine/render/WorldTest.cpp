/// The world through a camera: order, culling, visibility, following, lines and particles.
#include <gmock/gmock.h>

#include "engine/Application.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraFollow.h"
#include "engine/render/CameraShake.h"
#include "engine/render/DrawList.h"
#include "engine/render/Frame.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Viewport.h"
#include "engine/scene/Scene.h"

namespace ragtag {
namespace {

using testing::ElementsAre;

/// Writes its entity's name instead of drawing.
struct Marker : Renderer {
    explicit Marker(std::vector<std::string>& drawn) : drawn(drawn) {}
    Rect Bounds() const override { return Rect::Around(Position(), {2, 2}); }
    void Draw(DrawList&) const override { drawn.push_back(GetEntity().name); }
    std::vector<std::string>& drawn;
};

// Keeps the calls in order, so a repeated or missing notice shows up as well as a wrong one.
struct Watcher : Component {
    void OnBecameVisible() override { heard.push_back(true); }
    void OnBecameInvisible() override { heard.push_back(false); }
    std::vector<bool> heard;
};

class WorldTest : public testing::Test {
protected:
    /// The camera sees 20 by 10 units.
    WorldTest() {
        // An orthographic size of 5 is half the view's height. With a viewport twice as wide as
        // high that gives 20 by 10 units, or 50 pixels to the unit.
        Viewport::Get() = {1000, 500};
        camera.orthographicSize = 5;
    }

    Marker& Mark(Entity& parent, const char* name, Vec2 position, SortingLayer layer, int order = 0) {
        auto& marker = parent.AddChild(name, position).Add<Marker>(drawn);
        marker.SetSorting(layer, order);
        return marker;
    }
    // The config is taken by value because the sprite is filled in here. Passing another emitter's
    // entity as the parent makes the new one a part of that effect.
    ParticleSystem& Emitter(Entity& parent, ParticleConfig config) {
        config.sprites = {anySprite};
        return parent.AddChild("emitter").Add<ParticleSystem>(config);
    }

    // Declared first, so the application exists before the members below reach into the scene, and
    // it is destroyed after them.
    Application application;
    Entity& root = Scene::Root();
    Camera& camera = root.AddChild("camera").Add<Camera>();
    std::string anySprite = SpriteNames("ui/").at(0);
    std::vector<std::string> drawn;
    DrawList list;
};

// Layers come first, then order or feet within a layer. The group sorts the hero's Character parts
// by the hero's own y of -1, while its shadow still goes to the Shadow layer. The hat's order of
// 500 therefore counts only against the body.
TEST_F(WorldTest, FiguresSortByTheirFeetAsWholesBetweenTheLayers) {
    using enum SortingLayer;
    Mark(root, "spark", {0, 4}, Effect);
    Entity& hero = root.AddChild("hero", {0, -1});
    hero.Add<SortingGroup>();
    Mark(hero, "hat", {0, 3}, Character, 500);
    Mark(hero, "body", {0, 0}, Character);
    Mark(hero, "shadow", {0, 0}, Shadow);
    // At y -1.1 this stands just below the hero's feet, so it covers the whole figure, hat
    // included.
    Mark(root, "crate in front", {0, -1.1f}, Character);
    Mark(root, "crate behind", {0, 0}, Character);
    // Without sorting by feet, y 4 is ignored and the order of 50 places it between the crate at y
    // 0 and the hero at y -1.
    Mark(root, "fixed order", {0, 4}, Character, 50).sortByFeet = false;
    // The marker spans x 11 to 13 and the view ends at 10.
    Mark(root, "out of view", {12, 0}, Character);
    Mark(root, "disabled", {0, 0}, Character).SetEnabled(false);
    Mark(root, "rug", {0, 3}, Floor, 1);
    Mark(root, "floor", {0, 0}, Floor);

    DrawFrame(list);
    EXPECT_THAT(drawn, ElementsAre("floor", "rug", "shadow", "crate behind", "fixed order", "body", "hat",
                                   "crate in front", "spark"));
}

TEST_F(WorldTest, AnActorHearsOfItsModelsVisibilityWithoutAnythingBeingDrawn) {
    Entity& actor = root.AddChild("actor", {10.5f, 0});
    const auto& heard = actor.Add<Watcher>().heard;
    // Only this marker reports. It reaches from x 9.5 to 11.5, across the view's edge at 10, while
    // the shadow far outside has no say.
    Mark(actor, "model", {}, SortingLayer::Character).reportsVisibility = true;
    Mark(actor, "far shadow", {50, 0}, SortingLayer::Shadow);
    application.Run(0.1f);
    EXPECT_THAT(heard, ElementsAre(true));

    // As from a pool: it vanishes in view and comes back outside it.
    actor.SetActive(false);
    actor.SetPosition({11.5f, 0});
    actor.SetActive(true);
    application.Run(0.1f);
    // The view's right edge moves to 11, and the model, which now starts at 10.5, comes into
    // sight.
    camera.SetPosition({1, 0});
    application.Run(0.1f);
    EXPECT_THAT(heard, ElementsAre(true, false, true));
}

TEST_F(WorldTest, TheCameraEasesAfterItsTargetAndStopsAtTheLimits) {
    auto& follow = camera.GetEntity().Add<CameraFollow>();
    Entity& target = root.AddChild("target", {5, 3});
    follow.targets = {{target}};
    // The limits are 8 units high and the view is 10, so y settles at their middle, (-3 + 5) / 2 =
    // 1. Sideways there is room to move, and the camera stops at x 20, where its right edge meets
    // 30.
    follow.limits = Rect{{-30, -3}, {30, 5}};
    application.Run(0.1f);
    EXPECT_THAT(camera.Position().x, testing::AllOf(testing::Gt(1), testing::Lt(4)));
    EXPECT_EQ(camera.Position().y, 1) << "a room lower than the view is centred";

    target.SetPosition({100, 0});
    application.Run(3);
    EXPECT_NEAR(camera.ViewRect().max.x, 30, 1e-3);
    EXPECT_NEAR(Distance(camera.ViewRect().min, {10, -4}), 0, 1e-3);

    // With the horizontal axis switched off the camera stays at 20, though its target has gone
    // back to 0.
    follow.followHorizontal = false;
    target.SetPosition({0, 0});
    application.Run(1);
    EXPECT_NEAR(camera.Position().x, 20, 1e-3);
}

TEST_F(WorldTest, AShakeMovesOnlyThePictureAndDiesAway) {
    root.AddChild("line").Add<LineRenderer>().points = {{0, 0}, {4, 0}};
    // Draws a new frame on each call and takes the first quad's corner in pixels. This relies on
    // DrawFrame starting the list afresh, or the first quad would stay that of an earlier frame.
    const auto lineOnScreen = [&] {
        DrawFrame(list);
        return list.Quads().at(0).vertices[0].position;
    };
    const Vec2 still = lineOnScreen();
    camera.GetEntity().Add<CameraShake>().Shake(0);
    application.Run(0.05f);
    EXPECT_NE(lineOnScreen(), still);
    // The shake must not leak into the view rectangle, or whatever is worked out from it would
    // jitter too.
    EXPECT_EQ(camera.ViewRect().Centre(), Vec2{});
    application.Run(1);
    EXPECT_EQ(lineOnScreen(), still);
}

TEST_F(WorldTest, ALineIsCutWhereItsSpriteRepeats) {
    auto& line = root.AddChild("line").Add<LineRenderer>();
    line.points = {{0, 0}, {4, 0}};
    line.sprite = &GetSprite(anySprite);
    line.textureScale = 2;
    // The sprite repeats every 2 units, and the offset of -0.25 repeats shifts the pattern 0.5
    // units along. The cuts fall at 0.5 and 2.5, and the last piece ends with the line at 4.
    line.textureOffset = -0.25f;
    DrawFrame(list);
    std::vector<float> ends;
    // Turns pixels back into world units: 20 / 1000 = 0.02, so pixel 525 is -10 + 10.5 = 0.5.
    const float unitsPerPixel = camera.ViewSize().x / Viewport::Get().Size().x;
    for (const auto& quad : list.Quads())
        ends.push_back(camera.ViewRect().min.x + quad.vertices[1].position.x * unitsPerPixel);
    EXPECT_THAT(ends, testing::Pointwise(testing::FloatNear(1e-3f), {0.5f, 2.5f, 4.0f}));
}

TEST_F(WorldTest, AnEffectPlaysAndStopsWithItsPartsAndLeavesTheGamesLuckAlone) {
    // A copy of the game's stream. If the particles drew from the original, the two would give
    // different numbers at the end.
    RandomStream untouched = Random::Game();
    auto& flash = Emitter(root, {.playOnEnable = false, .duration = 0.2f, .burst = 5, .life = 0.6f});
    auto& smoke = Emitter(flash.GetEntity(), {.playOnEnable = false, .loop = true, .rate = 20, .life = 1});
    EXPECT_FALSE(flash.IsPlaying());
    flash.Play();
    application.Run(0.5f);
    EXPECT_EQ(flash.ParticleCount(), 5);
    EXPECT_NEAR(smoke.ParticleCount(), 10, 1);
    application.Run(2);
    EXPECT_EQ(flash.ParticleCount(), 0);
    // The flash has no particles left, but its looping part still emits, and that counts as
    // playing.
    EXPECT_TRUE(flash.IsPlaying());

    flash.Stop();
    EXPECT_FALSE(flash.IsPlaying());
    // Stop ends the emission and leaves living particles alone: 20 a second with a life of 1
    // second keeps about 20 in the air, and they run out within the next 1.1 seconds.
    EXPECT_NEAR(smoke.ParticleCount(), 20, 1);
    application.Run(1.1f);
    EXPECT_EQ(smoke.ParticleCount(), 0);
    EXPECT_EQ(Random::Game().Next(), untouched.Next());
}

TEST_F(WorldTest, AReusedEffectBurstsWhereItWasPlacedAndOnlyLocalParticlesFollow) {
    for (const bool localSpace : {false, true}) {
        auto& effect = Emitter(root, {.burst = 3, .localSpace = localSpace, .life = 9});
        application.Run(0.1f);
        effect.SetActive(false);
        effect.SetActive(true);
        // The position is set after the activation, as when an effect is taken from a pool. The
        // burst must wait for the next frame, or it would go off at the old place. The count of 3
        // also shows that the first burst was cleared away.
        effect.SetPosition({50, 0});
        application.Run(0.1f);
        effect.SetPosition({80, 0});
        EXPECT_EQ(effect.ParticleCount(), 3);
        EXPECT_EQ(effect.Bounds().Centre().x, localSpace ? 80 : 50);
    }
}

}  // namespace
}  // namespace ragtag
