/*
 * Puts the UI on screen in one application run and saves a numbered picture at each stop; no
 * expectation compares the pictures. The setup registers a bare gameplay scene, with a background,
 * a screen stack and the reward fly-in, and a "Demo" popup that gathers many kit widgets. After
 * that the test loads a scene and repeats one pattern: push a screen or start an effect, let the
 * app run, take a shot, clear all UI. The clearing keeps one stop's screens out of the next
 * picture.
 */
#include <gmock/gmock.h>
#include "content/Content.h"
#include "content/screens/common/CommonScreens.h"
#include "content/screens/kit/Kit.h"
#include "engine/Application.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Viewport.h"
#include "engine/scene/Prefabs.h"
#include "game/services/API.h"
#include "game/ui/common/AddItemEffectManager.h"
#include "game/ui/common/ToastMgr.h"
using namespace ragtag;
TEST(ZLook, All) {
    Application app;
    RegisterContent();
    Viewport::Get() = {1680, 720};
    Prefabs::Register("Scenes/GamePlay", [](Entity& root) {
        AddCanvas(root, "bg", -5).Shade(Color::Hex(0x546889));
        AddScreenStack(root);
        AddRewardFlyIn(root);
    });
    RegisterScreen("Demo", [](Entity& root) {
        auto& s = root.Add<BaseUIMenu>();
        auto p = PopupFrame(s, "HEROES", LargestPopup);
        p.CloseButton();
        CurrencyBarWithSettings(root);
        auto w = p.Inset({-560, -15}, {500, 630});
        w.Rays({}, 500);
        w.Pedestal({0, -210});
        w.Hero({0, -210}, 400);
        w.Label("Level 7", TextStyle::Large, {0, 260}).Tinted(Palette::Gold);
        auto row = p.ScrollRow({260, 205}, {1060, 200}, 166);
        // The index doubles as the tone, so the cards run through tones 0 to 7.
        for (int i = 0; i < 8; ++i) {
            auto c = row.CardButton("c", Tone(i), {}, {150, 184});
            c.Picture("heroes/archer/icon", {0, 5}, {130, 140});
            if (i == 1) c.Dot();
            if (i == 2) c.Tag("NEW", {0, -70});
        }
        auto b = p.StatBar("DAMAGE", Tone::Red, {60, 60});
        b.Gauge()->fillAmount = .55f;
        b.Amount()->SetText("48");
        b = p.StatBar("FIRE RATE", Tone::Cyan, {60, -5});
        b.Gauge()->fillAmount = .04f;
        b.Amount()->SetText("1.6K");
        p.RoundButton("shield", {520, 20});
        // Shares its centre with the shield button, and the radial fill draws .6 of the circle
        // there.
        auto r = p.Picture("ui/kit/circle", {520, 20}, {150, 150}).Tinted(Palette::Ink.WithAlpha(.6f));
        r->fill = UIImage::Fill::Radial;
        r->fillAmount = .6f;
        p.IconButton("info", {700, 20}, Tone::Blue, 64);
        p.Hand({700, 20});
        p.CoinButton("UPGRADE", {-90, -130}).Amount()->SetText("420");
        p.DiamondButton("", {280, -130}, {320, 120}).Amount()->SetText("30");
        p.AdButton("FREE", {620, -130}, {320, 120});
        p.TextButton("CLAIM", {-90, -270})->interactable = false;
        p.CoinButton("", {230, -270}, {220, 80}).Amount()->SetText("12.5K");
        p.LinkButton("No thanks", {600, -270});
    });
    int n = 0;
    // Runs the app for t before the capture. The counter goes up after each name is made, so the
    // six shots become ui_s0.png to ui_s5.png.
    auto shot = [&](float t) {
        app.Run(t);
        SaveScreenshot(fmt::format("/tmp/ui_s{}.png", n++));
    };
    Scene::LoadAsync("Spl");
    shot(1);
    app.Run(7);
    CanvasManager::Push("Demo");
    shot(1);
    CanvasManager::ClearAllUI();
    CanvasManager::Push(GlobalUIInfo::SettingPopup, {false});
    shot(1);
    CanvasManager::ClearAllUI();
    // The same popup as in the shot before, with the other flag; the toast shares its picture.
    CanvasManager::Push(GlobalUIInfo::SettingPopup, {true});
    ToastMgr::Show("Video Ads are unavailable at the moment");
    shot(1);
    CanvasManager::ClearAllUI();
    app.Run(2);
    CanvasManager::Push(GlobalUIInfo::DetailItemPopup, {ItemResourceType::ExtraIncome});
    shot(1);
    CanvasManager::ClearAllUI();
    AddItemEffectManager::Instance().ShowItemsUI(ItemResourceType::Coin, 1250, 10);
    shot(1.25f);
}
