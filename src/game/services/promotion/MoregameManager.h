/// Picks a game from the cross-promotion feed, downloads its picture and shows it once a launch.
#pragma once

#include <memory>
#include <optional>

#include "engine/core/Callback.h"
#include "game/framework/Singletons.h"
#include "game/services/promotion/MoregameInfor.h"
#include "platform/cloud/RemoteValues.h"

namespace ragtag {

class MoreGameFullManager;
struct Sprite;

class MoregameManager : public SingletonComponent<MoregameManager> {
public:
    static constexpr std::string_view StoreLinkPrefix = "market://details?id=";
    static constexpr std::string_view MoregameFullPrefab = "Services/MoregameFull";

    void OnCreate() override;

    /// Without `force` it does nothing, and never answers, on the very first launch or a second time in one.
    /// Otherwise it answers false at once when there is no picture, and true when the panel is closed.
    void ShowMoregameFull(Callback<bool> callback, bool force = false);
    /// Opens the page of the panel's game.
    void OnClick(const MoreGameFullManager& panel);
    /// The application id in a store link.
    static std::string GetPackage(std::string_view link);

    bool IsMoregameLoaded() const { return isMoregameLoaded; }
    bool HasPicture() const { return featureImage != nullptr; }

private:
    void InitDefaultMoregame(TextByKey& defaults);
    Routine LoadFeed();
    void ChooseFeature(const std::vector<MoregameInfor>& feed);
    Routine DownloadPicture(std::string url);

    /// The candidates other than the featured game.
    std::vector<MoregameInfor> _moregameCanUse;
    std::optional<MoregameInfor> featureItem;
    std::shared_ptr<const Sprite> featureImage;
    bool isMoregameLoaded = false;
    bool FullMoregameShowed = false;
    bool openFirstTime = false;
};

}  // namespace ragtag
