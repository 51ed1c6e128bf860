/// The two panels that may come up at the end of the splash: no internet, and a promoted game.
#include "content/screens/kit/Kit.h"
#include "content/services/Services.h"
#include "game/services/NetworkManager.h"
#include "game/services/promotion/MoreGameFullManager.h"

namespace ragtag {
namespace {

/// The picture, which is a button too, in a frame above the download button.
Panel AddPromotion(const Panel& stage, MoreGameFullManager& panel, Vec2 size, Ref<UIImage>& picture) {
    const Panel content = stage.Fill("Promotion");
    const auto frame = content.Surface("panel", {0, 40}, size + Vec2{72, 92});
    const auto window =
        frame.BareButton("Picture", {0, 10}, size).OnClick(panel, &MoreGameFullManager::Download);
    window.Inset({}, size + Vec2{20, 20});
    picture = window.Picture("ui/kit/glow", {}, size);
    frame.TextButton("DOWNLOAD", {0, -36}, Tone::Green, {440, 128})
        .At(Anchor::Bottom)
        .Pulsing()
        .OnClick(panel, &MoreGameFullManager::Download);
    return content;
}

}  // namespace

void BuildNoInternetPanel(Entity& root) {
    auto& network = root.Add<NetworkManager>();
    const Panel canvas = AddCanvas(root, "No internet", CanvasOrder::ServicePanel).Hidden();
    network.panel = canvas;

    const Panel frame = PopupFrame(canvas.Add<BaseUIComp>(), "NO INTERNET", {960, 660});
    frame.Icon("offline", {0, 120}, 210);
    frame.Paragraph("Please check your connection and try again.", TextStyle::Body, {0, -50}, {640, 120});
    frame.TextButton("RETRY", {0, -205}).OnClick(network, &NetworkManager::ClickRetry);
}

void BuildMoregameFull(Entity& root) {
    FullScreen(root).Add<Canvas>(CanvasOrder::ServicePanel);
    auto& panel = root.Add<MoreGameFullManager>();
    const Panel stage = PopupStage(panel);
    panel.landscapeContent = AddPromotion(stage, panel, {1360, 765}, panel.ImgLandscape);
    panel.portraitContent = AddPromotion(stage, panel, {900, 1500}, panel.ImgPortrait);
    panel.closeBtn =
        stage.Fill("Corner", Insets::All(110)).CloseButton().OnClick(panel, &MoreGameFullManager::Close);
}

}  // namespace ragtag
