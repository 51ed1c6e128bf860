/*
 * Stands between the game and the ad manager, and runs the loading overlay, the review prompt and
 * the cohort report. The constructor fills apiInfor from the shipped record; OnStart hooks into
 * remote configuration, which takes that record as its default and may later overwrite it. Banners
 * and interstitials therefore test the switches at each call, not once at the start. A full-screen
 * request that cannot be passed on is answered false at once, so a caller waiting on its callback
 * is not left hanging.
 */
#include "game/services/API.h"

#include "engine/core/LineReader.h"
#include "engine/ui/UIText.h"
#include "game/framework/EventDispatcher.h"
#include "game/savegame/GameData.h"
#include "game/services/analytics/TrackingManager.h"
#include "game/services/remote/RecordSources.h"
#include "game/services/remote/RemoteConfigManager.h"
#include "game/ui/common/ToastMgr.h"

namespace ragtag {
namespace {

constexpr char ApiKey[] = "api_infor";
constexpr int WinsBetweenReviewRequests = 5;
constexpr float SecondsToSecondAdStart = 5;

}  // namespace

API::API() : apiInfor(ReadShippedRecord<ApiInfor>(fmt::format("remote/{}", ApiKey))) {}

void API::OnStart() {
    ActiveLoading(false);
    InitAds();
    StartRoutine(InitAdsLater());
    // FirstOpen() turns true once the first open has been recorded, so false here means a first
    // start, and the event is not sent again for that save.
    if (!GameData::I()->FirstOpen()) {
        GameData::I()->SetFirstOpen(true);
        TrackingManager::Instance().TrackAttributionEvent(AnalyticID::AttributionEventToken::FirstOpen);
    }
    RemoteConfigManager::OnSetDefault().Add(*this, &API::InitDefaultAPI);
    RemoteConfigManager::OnSetDataCompleted().Add(*this, &API::InitRemoteApiConfig);
    StartRoutine(TrackCohortDay());
}

void API::InitAds() {
    // The short circuit matters: without a manager the flag stays false, so the later try from
    // InitAdsLater can still succeed. Once it is true, further calls do nothing.
    if (adsManager && !std::exchange(finishSetData, true)) adsManager->Init(apiInfor);
}

/// For an ad manager that was not there yet at the start.
Routine API::InitAdsLater() {
    co_await RealSeconds(SecondsToSecondAdStart);
    InitAds();
}

void API::InitDefaultAPI(TextByKey& defaults) { defaults[ApiKey] = ToJson(apiInfor); }

void API::InitRemoteApiConfig() {
    SubscribeToPushMessaging(*this);
    ReadRemoteRecord(ApiKey, apiInfor);
    Log::SetThreshold(apiInfor.IsEnableDebug ? LogLevel::Info : LogLevel::Warning);
}

void API::ShowBanner(BannerPosition position, AnalyticID::BannerPlaceID place) {
    if (!apiInfor.IsUseBanner || HasTurnOffInternet() || !adsManager) return;
    adsManager->ShowAdsBanner(position, place);
    SetBannerShowing(true);
}

// Does not test IsUseBanner, so a banner shown before the remote record turned the switch off can
// still be taken down.
void API::HideBanner() {
    if (!adsManager) return;
    adsManager->HideAdsBanner();
    SetBannerShowing(false);
}

void API::SetBannerShowing(bool showing) {
    // Set before the event goes out, so a listener that asks IsBannerShowing gets the new value.
    isBannerShowing = showing;
    PostEvent(EventID::BannerShowing, this, showing);
}

void API::ShowFull(AdCallback callback, AnalyticID::InterPlaceID place) {
    if (!apiInfor.IsUseInterstitial || HasTurnOffInternet() || !adsManager) return callback(false);
    adsManager->ShowAdsInterstitial(std::move(callback), place);
}

void API::ShowReward(AdCallback callback, AnalyticID::RewardPlaceID place) {
    // Counts the request itself, so those answered false below are included.
    TrackingManager::Instance().TrackEvent("RewardVideoAd", {{"AdRequest", place}});
    if (!adsManager) return callback(false);
    auto answer = [this, callback = std::move(callback)](bool success) {
        CallbackRewardVideo(callback, success);
    };
    adsManager->ShowAdsReward({*this, std::move(answer)}, place);
}

void API::CallbackRewardVideo(const AdCallback& callback, bool success) {
    // The caller's answer runs before the event, so that listeners to UpdateData can see what it
    // granted.
    callback(success);
    if (!success) return;
    ToastMgr::Show("Reward received!");
    PostEvent(EventID::UpdateData, this);
}

bool API::IsRewardLoaded() const {
    return !HasTurnOffInternet() && adsManager && adsManager->IsRewardAdReady();
}

void API::ShowLoading(Callback<> onClosed) { StartRoutine(Loading(std::move(onClosed))); }

Routine API::Loading(Callback<> onClosed) {
    ActiveLoading(true);
    co_await RealSeconds(apiInfor.TimeLoading);
    // Hidden before onClosed runs; in the other order, an overlay opened by the callback would be
    // closed again here.
    ActiveLoading(false);
    onClosed();
}

void API::ActiveLoading(bool active, std::string_view text) {
    if (loadingObj) loadingObj->SetActive(active);
    // Runs on hiding too, and a call without a text puts the default back. Pass a custom text in,
    // or set it after this call.
    SetLoadingInfoText(text);
}

void API::SetLoadingInfoText(std::string_view text) {
    if (loadingInfoText) loadingInfoText->SetText(text);
}

void API::DisableLoadingWithTime(float seconds) {
    CancelCall("DisableLoading");
    CallAfter("DisableLoading", seconds, [this] { ActiveLoading(false); });
}

void API::RequestReview() {
    Preferences& preferences = Platform::Current().preferences;
    // Widened, since the preferences file may hold any number.
    const int wins = static_cast<int>(std::int64_t{preferences.GetInt("WinCount")} + 1);
    preferences.SetInt("WinCount", wins);
    // The win is already stored, so counting goes on after a refusal or a rating. Wins 5, 10 and
    // 15 get past the first test; win 7 leaves 7 % 5 = 2 and stops.
    if (wins % WinsBetweenReviewRequests != 0 || preferences.GetInt("IsRated") == 1) return;

    Log::Info("Rate");
    Platform::Current().review->Request([](bool ready) {
        if (!ready) return;
        Platform::Current().review->Launch();
        // Marks that the prompt was launched. If the request was not ready, the mark stays unset
        // and the next multiple of five tries again.
        Platform::Current().preferences.SetInt("IsRated", 1);
    });
}

bool API::HasTurnOffInternet() { return !Platform::Current().online; }

bool API::IsAppInstalled(const std::string& applicationId) {
    return Platform::Current().packages->IsInstalled(applicationId);
}

int API::GetVersionNumber() {
    int number = 0;
    for (const std::string_view part : Split(Platform::Current().appVersion, '.')) {
        // Each part shifts the sum by one decimal place: 1.2.3 gives 1, 12, 123, and 1.12.3 gives
        // 1, 22, 223. A part that is not a number counts as 0.
        number = number * 10 + ParseNumber<int>(part).value_or(0);
    }
    return number;
}

/// Reports, once a day, how many days ago the player first started this version. An update ends the count.
Routine API::TrackCohortDay() {
    co_await Until([] { return TrackingManager::Instance().IsInited(); });
    Preferences& preferences = Platform::Current().preferences;
    const LocalTime now = Platform::Current().clock->Now();
    const int version = GetVersionNumber();
    const int startVersion = preferences.GetInt("StartVersion");
    // 0 stands for no recorded version, so a new player counts as being on the first version too.
    GameData::I()->SetFirstPlay(startVersion == 0 || startVersion == version);

    const std::string startDay = preferences.GetString("StartDay", "0");
    if (startDay == "0") {
        preferences.SetInt("StartVersion", version);
        TrackingManager::Instance().TrackEvent("cohort_day", {{"d0", version}});
        preferences.SetString("StartDay", FormatTime(now));
        preferences.SetInt("PlayedDay", 0);
    } else if (const std::optional<LocalTime> start = ParseTime(startDay); start && startVersion == version) {
        // Whole spans of 24 hours, not calendar dates: 47 hours after the start is still day 1.
        const auto day =
            static_cast<int>(std::chrono::duration_cast<std::chrono::days>(now - *start).count());
        // Skips a day already reported, day 0 included, and also a smaller or negative count after
        // the clock was put back.
        if (preferences.GetInt("PlayedDay") >= day) co_return;
        preferences.SetInt("PlayedDay", day);
        TrackingManager::Instance().TrackEvent("cohort_day", {{fmt::format("d{}", day), version}});
    }
}

}  // namespace ragtag
