/// Remote configuration and cross-promotion, against a real server on loopback.
#include <httplib.h>

#include <future>
#include <nlohmann/json.hpp>

#include "TestLog.h"
#include "engine/render/Picture.h"
#include "game/config/GameConfiguration.h"
#include "game/services/API.h"
#include "game/services/promotion/MoreGameFullManager.h"
#include "game/services/promotion/MoregameManager.h"
#include "game/services/remote/RecordSources.h"
#include "game/services/remote/RemoteConfigManager.h"
#include "platform/net/CurlHttpClient.h"
#include "support/Mutation.h"
#include "support/ServicesTest.h"

namespace ragtag {
namespace {

using namespace testing;
using nlohmann::json;

/// Serves the files of a folder, and a few ways of misbehaving.
class LoopbackServer {
public:
    LoopbackServer() {
        // Keeps a proxy set on the machine from catching requests meant for this server.
        setenv("no_proxy", "127.0.0.1", /*overwrite=*/1);
        server.set_mount_point("/", files.path);
        // Reports that a request has arrived, then holds it without an answer until the server is
        // destroyed.
        server.Get("/hang", [this](const auto&, auto&) {
            isHanging = true;
            released.wait();
        });
        // Points at a valid configuration on the local disk, so a client that followed the
        // redirect would visibly load it.
        server.Get("/to-file", [this](const auto&, auto& answer) {
            answer.set_redirect("file://" + (files.path / "config").string());
        });
        // Sends 65,536 spaces at a time with no end, so the client itself has to break off.
        server.Get("/endless", [](const auto&, auto& answer) {
            answer.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
                const std::string spaces(1 << 16, ' ');
                return sink.write(spaces.data(), spaces.size());
            });
        });
        // Binds to a free port before the thread starts, so the port is known to the addresses
        // built later and parallel runs don't collide.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::jthread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    ~LoopbackServer() {
        // Lets go of held requests first. Their handlers would otherwise keep the server's thread
        // from ending, and with it the join.
        release.set_value();
        server.stop();
    }

    std::string Url(const std::string& path) const {
        return fmt::format("http://127.0.0.1:{}/{}", port, path);
    }

    TemporaryFolder files;
    // Set on a server thread and read by the test, hence atomic.
    std::atomic<bool> isHanging = false;

private:
    std::promise<void> release;
    // Shared, because more than one held request may wait on it at the same time.
    std::shared_future<void> released = release.get_future();
    httplib::Server server;
    int port = 0;
    // Declared last so that it is destroyed, and thereby joined, before the server that it runs.
    std::jthread thread;
};

class RemoteTest : public ServicesTest {
protected:
    // The address has to be in the settings before the launch, which is when the game fetches.
    RemoteTest() { settings.remoteConfigUrl = server.Url("config"); }

    void LaunchAndFetch(const std::function<void(Platform&)>& script = {}) {
        Launch(script);
        // Ready means that the fetch is over, whether or not it brought anything: failed fetches
        // end this wait as well.
        RunUntil([] { return Remote().IsRemoteDataReady(); });
    }
    // The configuration is one JSON object that maps each record's key to the record's own JSON as
    // a text.
    void Serve(const json& textByKey) { server.files.Write("config", textByKey.dump()); }
    static RemoteConfigManager& Remote() { return RemoteConfigManager::Instance(); }

    // Compares by JSON text with freshly read shipped records, so a single field taken over from a
    // bad record is noticed. The records differ in type, hence the templated lambda.
    static bool HoldsTheDefaults() {
        bool same = true;
        Remote().ForEachRecord([&]<class Record>(const std::string& key, const Record& record) {
            same = same && ToJson(record) == ToJson(ReadShippedRecord<Record>("remote/" + key));
        });
        return same;
    }

    LoopbackServer server;
};

TEST_F(RemoteTest, FetchedRecordsReplaceTheDefaultsOneByOne) {
    // The first text has line breaks inside it. Without its carriage returns, the 4 and the 2 join
    // up, so the price below is 42. The second has a doubled comma and must fail alone, without
    // holding up the records after it.
    Serve({{"ShopItemIngame", "{\"RocketDiamond\":\r\n 4\r2}"},
           {"PowerIngame", "{\"powerValue\": 9,,}"},
           {"PersonalConfig", R"({"TimeResetPersonal": 77})"},
           {"api_infor", R"({"IsUseInterstitial": true})"}});
    const CapturedLog log;
    LaunchAndFetch();
    EXPECT_EQ(GameConfiguration::PriceShopItemIngame(ItemIngameType::RocketRain, true), 42);
    EXPECT_GT(Remote().shopItemIngame.ShieldDiamond, 0) << "what a text leaves out stays as shipped";
    EXPECT_EQ(Remote().personalConfig.TimeResetPersonal, 77);
    EXPECT_NE(Remote().powerIngame.powerValue, 9);
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("PowerIngame")));
    EXPECT_TRUE(API::Instance().apiInfor.IsUseInterstitial);
    // Unlike the records above, this one does not keep its shipped values for what the text leaves
    // out: the banner switch is on by default and ends up off here.
    EXPECT_FALSE(API::Instance().apiInfor.IsUseBanner);
}

TEST_F(RemoteTest, ARecordThatTheGameCouldNotUseIsIgnored) {
    // Each text is proper JSON, but a value in it would break the game later: an empty price list,
    // a negative price, lists of unequal length, an unknown prize type, chances that add up to 0,
    // a wait of 0 or a huge loading time.
    const std::vector<std::pair<std::string, std::string>> records = {
        {"BuyCharacterConfig", R"({"ListPriceCoinSkinChar1": []})"},
        {"BuyCharacterConfig", R"({"ListPriceDiamondCharacter": [-5]})"},
        {"SpinConfig2", R"({"ListValueSpin": [1, 2]})"},
        {"SpinConfig2", R"({"ListValueSpin": [1], "ListTypeSpin": [99], "ListPercentageSpin": [1]})"},
        {"SpinConfig2", R"({"ListValueSpin": [1], "ListTypeSpin": [1], "ListPercentageSpin": [0]})"},
        {"PowerIngame", R"({"canPower": true, "countTimePower": 0})"},
        // A period of none would wipe each card as it is turned, or give endless free spins.
        {"PersonalConfig", R"({"TimeResetPersonal": 0})"},
        {"PersonalConfig", R"({"TimeResetPersonal": -3})"},
        {"SpinConfig2", R"({"TimeResetSpin": 0})"},
        {"SpinConfig", R"({"TimeResetSpin": 0})"},
        {"GameConfig", "[]"},
        {"api_infor", R"({"TimeLoading": 1e9})"},
    };
    for (const auto& [key, text] : records) {
        SCOPED_TRACE(text);
        Serve({{key, text}});
        const CapturedLog log;
        // Every case gets a launch of its own, so a record that slipped through can't hide behind
        // the next one.
        LaunchAndFetch();
        EXPECT_THAT(log.errors, ElementsAre(HasSubstr(key)));
        // The record is refused as a whole, not field by field, and exactly one error names its
        // key.
        EXPECT_TRUE(HoldsTheDefaults());
        EXPECT_TRUE(API::Instance().apiInfor.IsUseBanner);
    }
}

TEST_F(RemoteTest, WhatTheServerSentIsLoggedWithItsControlCharactersEscaped) {
    // Holds terminal escape sequences, a line break that would start a made-up log line, and a
    // control character that takes two bytes in UTF-8.
    const std::string hostile = "\x1b]0;owned\x07\x1b[2J\r\nerror: forged\xc2\x9b";
    // Sent once as a key, whose value is a number and no text, and once as the text of a known
    // record, since both end up in the log.
    Serve({{hostile, 5}, {"PowerIngame", hostile}});
    const CapturedLog log;
    LaunchAndFetch();
    // A record's text loses its carriage returns before it is read.
    const std::string escaped = "\\x1b]0;owned\\x07\\x1b[2J\\r\\nerror: forged\\xc2\\x9b";
    EXPECT_THAT(log.errors, UnorderedElementsAre(HasSubstr("The remote value of " + escaped + " is ignored"),
                                                 HasSubstr("The remote value of PowerIngame is ignored")));
    // The expected text has no carriage return here, while the key in the error above keeps its
    // own.
    EXPECT_THAT(log.infos,
                Contains(EndsWith("PowerIngame: \\x1b]0;owned\\x07\\x1b[2J\\nerror: forged\\xc2\\x9b")));
    for (const auto* lines : {&log.infos, &log.warnings, &log.errors}) {
        for (const std::string& line : *lines) {
            // Goes byte by byte through all three levels. The bytes are taken as unsigned, because
            // a signed char from 0x80 up would be negative and be judged by the wrong half of the
            // test.
            EXPECT_FALSE(std::ranges::any_of(line, [](unsigned char c) { return c < ' ' || c >= 0x7f; }))
                << line;
        }
    }
}

TEST_F(RemoteTest, AFailedFetchLeavesTheDefaults) {
    // A good configuration with a telling value: if a file address were followed, the period would
    // turn into 77 and the comparison with the defaults would fail.
    Serve({{"PersonalConfig", R"({"TimeResetPersonal": 77})"}});
    server.files.Write("page", "<html>");
    // A hundred thousand open brackets would exhaust the stack of a parser that calls itself for
    // each level without a limit.
    server.files.Write("deep", std::string(100'000, '['));
    for (const std::string& url :
         {server.Url("missing"), server.Url("page"), server.Url("deep"), server.Url("endless"),
          server.Url("to-file"), "file://" + (server.files.path / "config").string()}) {
        SCOPED_TRACE(url);
        settings.remoteConfigUrl = url;
        const CapturedLog log;
        LaunchAndFetch();
        // However the fetch fails, there is one error and no more.
        EXPECT_THAT(log.errors, ElementsAre(HasSubstr("No remote configuration")));
        EXPECT_TRUE(HoldsTheDefaults());
    }
}

TEST_F(RemoteTest, AServerThatNeverAnswersHoldsUpNeitherPlayNorQuitting) {
    settings.remoteConfigUrl = server.Url("hang");
    Launch();
    // Waits until the server really holds the request, so the checks below run in the middle of a
    // fetch.
    RunUntil([&] { return server.isHanging.load(); });
    EXPECT_FALSE(Remote().IsRemoteDataReady());
    EXPECT_TRUE(HoldsTheDefaults());

    // A second request with a limit of 50 milliseconds shows that a silent server ends in a
    // timeout error and not in an endless wait.
    const auto transfer =
        Platform::Current().http->Get({server.Url("hang"), 100, std::chrono::milliseconds(50)});
    RunUntil([&] { return transfer->Response() != nullptr; });
    EXPECT_THAT(transfer->Response()->error, HasSubstr("Timeout"));
    // The launch's own request may still be held here, as the server lets go of it only when it is
    // destroyed after the test. Quitting has to finish without its answer.
    Quit();
}

TEST_F(RemoteTest, AGivenUpTransferStopsTheWorkOnItsAnswer) {
    settings.remoteConfigUrl.clear();
    Launch();
    server.files.Write("picture", "bytes");
    // Written by the work on the answer, which runs on another thread, and read here.
    std::atomic<bool> started = false, stopped = false;
    auto transfer =
        Platform::Current().http->Get({server.Url("picture"), 100, std::chrono::seconds(5),
                                       [&](const HttpResponse&, const std::stop_token& stop) {
                                           started = true;
                                           // Like a decoder that looks between rows: long enough to fail the
                                           // test, were it never asked.
                                           for (int tick = 0; tick < 10'000 && !stop.stop_requested(); ++tick)
                                               std::this_thread::sleep_for(std::chrono::milliseconds(1));
                                           stopped = stop.stop_requested();
                                       }});
    RunUntil([&] { return started.load(); });
    // Giving up the transfer must both ask the work to stop and wait until it has. Otherwise the
    // check that follows could read the flag too soon, and the work could outlive the locals that
    // it refers to.
    transfer.reset();
    EXPECT_TRUE(stopped);
}

TEST_F(RemoteTest, MangledRecordsNeverLeaveOneThatCannotBeUsed) {
    settings.remoteConfigUrl.clear();
    Launch();
    const CapturedLog log;
    // A fixed seed, so that a failure comes back on the next run.
    RandomStream random(7);
    const auto mangle = [&](const std::string& key, auto& record) {
        // Taken once, so every round damages the good text anew instead of piling damage on damage
        // until nothing can be read.
        const std::string sound = ToJson(record);
        for (int round = 0; round < 200; ++round) {
            Platform::Current().remoteValues->SetDefaults({{key, Mutate(sound, random)}});
            // The record is read over itself, so what one round lets through is what the next one
            // starts from.
            ReadRemoteRecord(key, record, record);
            // The index deliberately begins at -1, below the first character: whatever the lists
            // hold by now, the lookup must cope and give no negative price.
            EXPECT_GE(GameConfiguration::GetCoinUnlockSkinChar(random.Range(-1, 11), 2), 0);
            // The two lists are read side by side, so one that is longer than the other would lead
            // past an end.
            EXPECT_EQ(Remote().spinConfig2.ListValueSpin.size(), Remote().spinConfig2.ListTypeSpin.size());
        }
    };
    Remote().ForEachRecord(mangle);
    // The feed of promoted games isn't among the records visited above, so it is put through the
    // same rounds by itself.
    MoregameInfors feed{{{.GameName = "Name", .FullLink = "http://a.example/1.png"}}};
    mangle("moregameInfor", feed);
    // Shows that some of the damage was bad enough to be refused. Without that the rounds would
    // prove little.
    EXPECT_THAT(log.errors, Not(IsEmpty()));
}

class PromotionTest : public RemoteTest {
protected:
    struct Browser : LinkOpener {
        // Notes the address instead of opening it, and reports success.
        bool Launch(const std::string& url) override { return opened.push_back(url), true; }
        std::vector<std::string> opened;
    };
    struct Installed : PackageManager {
        // Any id that begins with "owned" counts as installed, so a test picks what the player has
        // by the game's name.
        bool IsInstalled(const std::string& id) const override { return id.starts_with("owned"); }
    };

    PromotionTest() { ServePicture("cover.png", 64, 36); }

    void ServePicture(const std::string& name, int width, int height) {
        SavePng({.width = width,
                 .height = height,
                 .pixels = std::vector<std::uint32_t>(width * height, 0xff3366cc)},
                server.files.path / name);
    }
    // The name doubles as the id in the store link, which is what ties it to the installed check.
    MoregameInfor Game(const std::string& name) {
        return {
            .GameName = name, .GameLink = "market://details?id=" + name, .FullLink = server.Url("cover.png")};
    }
    /// Runs until the picture is there or an error says that it will not be.
    void LaunchWith(const std::vector<MoregameInfor>& games) {
        Serve({{"moregameInfor", ToJson(MoregameInfors{games})}});
        // Errors of an earlier launch would end the wait below before the picture had a chance to
        // arrive.
        log.errors.clear();
        Launch([this](Platform& platform) {
            // A launch builds a new platform, so the pointer is renewed here and must not be kept
            // across launches.
            browser = &Platform::Replace<Browser>(platform.links);
            Platform::Replace<Installed>(platform.packages);
        });
        RunUntil([this] { return MoregameManager::Instance().HasPicture() || !log.errors.empty(); });
        TakeEvents();
    }
    /// The name of the game that comes up, if any.
    std::string Show(bool force) {
        // The request is answered through the callback, which records whether a panel was closed.
        // Half a second then gives the panel time to come up.
        MoregameManager::Instance().ShowMoregameFull([this](bool closed) { answers.push_back(closed); },
                                                     force);
        Run(0.5f);
        const auto* panel = Scene::FindFirst<MoreGameFullManager>();
        return panel ? panel->Infor().GameName : "";
    }

    CapturedLog log;
    Browser* browser = nullptr;
    std::vector<bool> answers;
};

TEST_F(PromotionTest, ThePanelComesOnceALaunchButNotOnTheFirst) {
    // The first launch stays without a panel even though the picture is there.
    LaunchWith({Game("racer")});
    EXPECT_EQ(Show(false), "");
    LaunchWith({Game("racer")});
    EXPECT_EQ(Show(false), "racer");

    EXPECT_TRUE(Tap("DOWNLOAD"));
    EXPECT_THAT(browser->opened, ElementsAre("market://details?id=racer"));
    // The close button can't be tapped at first, but can 3 seconds later.
    EXPECT_FALSE(Tap("Close"));
    Run(3);
    EXPECT_TRUE(Tap("Close"));
    Run(0.5f);
    EXPECT_EQ(Show(false), "");
    // One answer, from the panel that was closed. The two unforced requests that showed nothing
    // were not answered at all.
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_THAT(TakeEvents(), ElementsAre(R"(Moregame_Impression {"GameName":"racer"})",
                                          R"(Moregame_Click {"GameName":"racer"})"));
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(PromotionTest, TheFeaturedGameIsOneThatThePlayerLacks) {
    MoregameInfor featured = Game("featured"), ownedFeatured = Game("owned1"), noPicture = Game("plain");
    featured.Feature = ownedFeatured.Feature = true;
    noPicture.FullLink.clear();
    // The first feed skips a featured game that is installed and takes the featured one after it.
    // The second has none featured and skips the game without a picture. In the third the player
    // has everything, so the featured one comes up again.
    const std::vector<std::pair<std::vector<MoregameInfor>, std::string>> feeds = {
        {{ownedFeatured, Game("racer"), featured}, "featured"},
        {{noPicture, Game("racer"), Game("puzzle")}, "racer"},
        {{Game("owned2"), ownedFeatured}, "owned1"},
    };
    for (const auto& [feed, expected] : feeds) {
        LaunchWith(feed);
        EXPECT_EQ(Show(true), expected);
    }
}

TEST_F(PromotionTest, ThePictureIsDecodedNoFurtherOnceItsTransferIsGivenUp) {
    // The real client, whose answers are worked on as though the game were quitting meanwhile.
    struct QuittingHttp : HttpClient {
        std::unique_ptr<HttpTransfer> Get(HttpRequest request) override {
            // Requests that do no work on their answer pass through unchanged.
            if (request.digest) {
                request.digest = [digest = std::move(request.digest)](const HttpResponse& answer,
                                                                      const std::stop_token&) {
                    // The work gets a token that is already stopped instead of the real one. The
                    // bytes still arrive in full, so a picture that is there afterwards was
                    // decoded in spite of the stop.
                    std::stop_source quitting;
                    quitting.request_stop();
                    digest(answer, quitting.get_token());
                };
            }
            return real.Get(std::move(request));
        }
        CurlHttpClient real;
    };
    Serve({{"moregameInfor", ToJson(MoregameInfors{{Game("racer")}})}});
    Launch([](Platform& platform) { Platform::Replace<QuittingHttp>(platform.http); });
    // The error ends the wait, as the picture is not supposed to come.
    RunUntil([this] { return MoregameManager::Instance().HasPicture() || !log.errors.empty(); });
    EXPECT_FALSE(MoregameManager::Instance().HasPicture());
}

TEST_F(PromotionTest, UnsafeLinksAndPicturesAreRefused) {
    MoregameInfor game = Game("racer");
    // This link is used ahead of the store link. When it is refused, nothing opens at all, not
    // even the good store link.
    game.AdjustLink = "file:///bin/sh";
    LaunchWith({game});
    Show(true);
    EXPECT_TRUE(Tap("DOWNLOAD"));
    EXPECT_THAT(browser->opened, IsEmpty());

    // Just 10,000 pixels in all, so it takes a limit on the width itself, not on the area, to
    // refuse it.
    ServePicture("wide.png", 5000, 2);
    for (const std::string& url :
         {"file://" + (server.files.path / "cover.png").string(), server.Url("wide.png"),
          server.Url("endless"), server.Url("config"), server.Url("missing")}) {
        // In turn a local file, a picture that is too wide, an answer without end, a text that is
        // no picture and a file that isn't there.
        game.FullLink = url;
        LaunchWith({game});
        EXPECT_EQ(Show(true), "") << url;
    }
    // Five forced requests without a panel, each answered false. The first panel was never closed,
    // so it adds nothing.
    EXPECT_THAT(answers, AllOf(SizeIs(5), Each(false)));
}

TEST_F(PromotionTest, AMangledPictureIsRefusedOrWithinBounds) {
    const std::string sound = server.files.Read("cover.png");
    RandomStream random(11);
    for (int round = 0; round < 2000; ++round) {
        // The sound picture is 64 by 36 and fits the limit of 100, but damage to its header may
        // claim any size. Damage that still decodes is fine as long as neither side goes over 100.
        const auto picture = DecodePicture(Mutate(sound, random), 100);
        EXPECT_TRUE(!picture || (picture->Size().x <= 100 && picture->Size().y <= 100));
    }
}

}  // namespace
}  // namespace ragtag
