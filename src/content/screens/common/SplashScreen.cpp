/// The layout of the splash: the logo over a line-up of the squad.
#include "content/screens/common/CommonScreens.h"
#include "content/screens/kit/Kit.h"
#include "game/framework/SplashSceneManager.h"

namespace ragtag {
namespace {

struct Cameo {
    const char* rig;
    float x;
    float height;
};

/// The outer ones first, so that the leader stands in front.
constexpr Cameo LineUp[] = {{"heroes/witch", -600, 270},
                            {"heroes/gatling", 600, 270},
                            {"heroes/shotgun", -320, 295},
                            {"heroes/archer", 330, 295},
                            {"heroes/pistol", -10, 330}};
constexpr float GroundY = -400;

void AddCameo(const Box& stage, const Cameo& cameo) {
    const Vec2 feet{cameo.x, GroundY + std::abs(cameo.x) * 0.06f};
    stage.Surface("circle", feet, {210, 48}).Tinted(Palette::Ink.WithAlpha(0.55f));
    const auto hero = stage.Hero(feet, cameo.height);
    hero->SetRig(cameo.rig, "B0");
    hero->Play("idle", {.loop = true});
    // Back to back, facing outwards.
    if (cameo.x < -100) hero.GetEntity().SetLocalScale({-1, 1});
}

}  // namespace

void AddSplash(Entity& scene) {
    const Panel canvas = AddCanvas(scene, "Splash", CanvasOrder::Menu);
    canvas.Shade(Palette::Night);
    const Panel logo = canvas.Group("Logo");
    logo.Rays({0, 150}, 1500, Color::Hex(0x4d6be0, 0.8f));
    for (const Cameo& cameo : LineUp) AddCameo(logo, cameo);
    logo.Picture("ui/logo/title", {0, 190}).Bobbing({0, 10}, 3);
    canvas.Add<SplashSceneManager>().logo = logo;
}

}  // namespace ragtag
