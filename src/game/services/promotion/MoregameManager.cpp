/*
 * Promotes one other game per launch. OnCreate starts LoadFeed, which waits for the remote data,
 * lets ChooseFeature pick a game and then starts DownloadPicture for it. ShowMoregameFull can open
 * the panel only once that picture has arrived, and the panel's click comes back to OnClick. The
 * steps share featureItem and featureImage, the first being set before the second.
 */
#include "game/services/promotion/MoregameManager.h"

#include "engine/render/Picture.h"
#include "engine/scene/Prefabs.h"
#include "game/services/API.h"
#include "game/services/analytics/TrackingManager.h"
#include "game/services/promotion/MoreGameFullManager.h"
#include "game/services/remote/RecordSources.h"
#include "game/services/remote/RemoteConfigManager.h"
#include "platform/net/Url.h"

namespace ragtag {
namespace {

constexpr char FeedKey[] = "moregameInfor";
// 4 << 20 is 4,194,304 bytes, or 4 MiB.
constexpr std::size_t MaxPictureBytes = 4 << 20;
constexpr int MaxPictureSide = 1920;
constexpr std::chrono::seconds PictureTimeout{15};

}  // namespace

void MoregameManager::OnCreate() {
    SingletonComponent::OnCreate();
    // The base class may have destroyed this component in its OnCreate. Going on would use up the
    // first-launch mark and start a second feed routine.
    if (IsDestroyed()) return;

    Preferences& preferences = Platform::Current().preferences;
    // The mark is stored at once, but the member stays true until the game quits, so the whole
    // first launch counts as the first.
    openFirstTime = preferences.GetInt("FirstOpenMoreGame") == 0;
    if (openFirstTime) preferences.SetInt("FirstOpenMoreGame", 1);
    RemoteConfigManager::OnSetDefault().Add(*this, &MoregameManager::InitDefaultMoregame);
    StartRoutine(LoadFeed());
}

void MoregameManager::InitDefaultMoregame(TextByKey& defaults) {
    // Shipped feed, written back as JSON under the key that LoadFeed reads, so there is a value
    // even when the remote side supplies none.
    defaults[FeedKey] = ToJson(ReadShippedRecord<MoregameInfors>(fmt::format("remote/{}", FeedKey)));
}

Routine MoregameManager::LoadFeed() {
    co_await Until([] { return RemoteConfigManager::Instance().IsRemoteDataReady(); });
    MoregameInfors feed;
    ReadRemoteRecord(FeedKey, feed);
    ChooseFeature(feed.Moregames);
    if (featureItem && !featureItem->FullLink.empty()) {
        StartRoutine(
            DownloadPicture(featureItem->Portrait ? featureItem->FullPortraitLink : featureItem->FullLink));
    }
}

void MoregameManager::ChooseFeature(const std::vector<MoregameInfor>& feed) {
    _moregameCanUse = feed;
    // Games already on the device are not worth promoting. If that removes them all, the full feed
    // is used again, so only an empty feed leaves nothing to show.
    std::erase_if(_moregameCanUse,
                  [](const MoregameInfor& game) { return API::IsAppInstalled(GetPackage(game.GameLink)); });
    if (_moregameCanUse.empty()) _moregameCanUse = feed;
    if (_moregameCanUse.empty()) return;

    // The first game flagged Feature wins, otherwise the first with a landscape picture. With no
    // flags, B lacking a picture and C having one, C is featured and B stays in the list.
    auto featured = std::ranges::find_if(_moregameCanUse, &MoregameInfor::Feature);
    if (featured == _moregameCanUse.end()) {
        featured = std::ranges::find_if(_moregameCanUse,
                                        [](const MoregameInfor& game) { return !game.FullLink.empty(); });
    }
    if (featured != _moregameCanUse.end()) {
        // Copied before the erase, which invalidates the iterator and removes the game from the
        // remaining candidates.
        featureItem = *featured;
        _moregameCanUse.erase(featured);
    }
    APIExtention::Shuffle(_moregameCanUse);
    isMoregameLoaded = true;
}

Routine MoregameManager::DownloadPicture(std::string url) {
    if (!IsWebUrl(url)) {
        Log::Error("The promoted game's picture is ignored: its address is not http or https");
        co_return;
    }
    // Decoded in the background: a large picture would hold up several frames of the screen behind it. The
    // transfer goes first if the routine ends early, as when the game quits, and the decoding gives up at its
    // next row.
    std::shared_ptr<const Sprite> decoded;
    const std::unique_ptr<HttpTransfer> transfer =
        Platform::Current().http->Get({url, MaxPictureBytes, PictureTimeout,
                                       [&decoded](const HttpResponse& answer, const std::stop_token& stop) {
                                           decoded = DecodePicture(answer.body, MaxPictureSide, stop);
                                       }});
    co_await Until([&transfer] { return transfer->Response() != nullptr; });

    const HttpResponse& response = *transfer->Response();
    // Stays null after a failed transfer or decoding, and ShowMoregameFull then answers false.
    featureImage = std::move(decoded);
    if (featureImage) {
        Log::Info("Moregame full loaded");
    } else if (response.error.empty()) {
        Log::Error("The picture at {} is damaged, or not a PNG or JPEG of at most {} pixels a side", url,
                   MaxPictureSide);
    } else {
        Log::Error("No picture from {}: {}", url, response.error);
    }
}

void MoregameManager::ShowMoregameFull(Callback<bool> callback, bool force) {
    if ((FullMoregameShowed || openFirstTime) && !force) return;
    // A picture is only ever downloaded for a chosen game, so past this check featureItem is set
    // and can be dereferenced.
    if (!featureImage) return callback(false);

    if (force) Time::SetScale(1);
    auto& panel = *Ref(Prefabs::Instantiate(MoregameFullPrefab, GetEntity()).Get<MoreGameFullManager>());
    panel.Show(*featureItem, featureImage, std::move(callback));
    // Set by a forced show too, which therefore uses up the launch's one unforced show.
    FullMoregameShowed = true;
    TrackingManager::Instance().TrackEvent("Moregame_Impression", {{"GameName", featureItem->GameName}});
}

void MoregameManager::OnClick(const MoreGameFullManager& panel) {
    const MoregameInfor& game = panel.Infor();
    Platform::Current().links->Open(game.AdjustLink.empty() ? game.GameLink : game.AdjustLink);
    TrackingManager::Instance().TrackEvent("Moregame_Click", {{"GameName", game.GameName}});
}

std::string MoregameManager::GetPackage(std::string_view link) {
    // A link without the store prefix is returned whole, and is then looked up as if it were an
    // application id.
    if (link.starts_with(StoreLinkPrefix)) link.remove_prefix(StoreLinkPrefix.size());
    return std::string(link);
}

}  // namespace ragtag
