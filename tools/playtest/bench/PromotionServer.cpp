/*
 * Serves a promotion feed and its picture from a temporary folder over HTTP on the local machine.
 * The port is bound before the feed is written, because the feed holds the picture's full address,
 * and listening starts on a thread of its own once the files are there. The destructor stops the
 * server and joins the thread before it deletes the folder.
 */
#include "playtest/bench/PromotionServer.h"

#include <fmt/format.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "engine/core/Random.h"
#include "engine/render/Picture.h"
#include "game/services/promotion/MoregameInfor.h"
#include "platform/json/JsonRecord.h"
#include "platform/json/JsonWriter.h"

namespace ragtag {
namespace {

constexpr int Width = 1920;
constexpr int Height = 1080;
constexpr char PictureName[] = "cover.png";

/// Smooth shades with a little grain: a PNG of pure noise would pass the game's limit on bytes.
Image Picture() {
    Image image{.width = Width, .height = Height};
    image.pixels.resize(static_cast<size_t>(Width) * Height);
    RandomStream grain(1);
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            // The shades stay below 256 at this size, the largest being (1919 + 1079) / 12 = 249
            // plus the grain, so the mask never wraps one into a hard edge.
            const auto shade = [&](int value) {
                return static_cast<std::uint32_t>((value + grain.Range(0, 4)) & 0xff);
            };
            image.pixels[static_cast<size_t>(y) * Width + x] =
                0xff000000 | shade(x / 8) << 16 | shade(y / 5) << 8 | shade((x + y) / 12);
        }
    }
    return image;
}

}  // namespace

PromotionServer::PromotionServer() {
    // `mkdtemp` writes the real name over the X's, so afterwards `pattern` is the folder's path.
    std::string pattern = std::filesystem::temp_directory_path() / "ragtag-promotion-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    files = pattern;
    if (!SavePng(Picture(), files / PictureName)) throw std::runtime_error("cannot write the picture");

    // Keeps a proxy from the environment out of the way of local requests.
    setenv("no_proxy", "127.0.0.1", /*overwrite=*/1);
    port = server.bind_to_any_port("127.0.0.1");
    const MoregameInfor game{
        .GameName = "bench", .GameLink = "market://details?id=bench", .FullLink = Url(PictureName)};
    // The feed is JSON text inside a JSON string, so it is made first and the config then escapes
    // it.
    const std::string feed = ToJson(MoregameInfors{{game}});
    JsonWriter config;
    config.Object([&] { config("moregameInfor", feed); });
    // The temporary stream closes at the end of the statement, so the file is complete before
    // anything is served.
    std::ofstream(files / "config") << config.Text();
    server.set_mount_point("/", files);
    thread = std::jthread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

PromotionServer::~PromotionServer() {
    server.stop();
    thread.join();
    std::error_code ignored;
    std::filesystem::remove_all(files, ignored);
}

std::string PromotionServer::ConfigUrl() const { return Url("config"); }

// On failure `file_size` gives the largest value of its type, not 0.
std::uintmax_t PromotionServer::PictureBytes() const {
    std::error_code ignored;
    return std::filesystem::file_size(files / PictureName, ignored);
}

std::string PromotionServer::Url(const std::string& name) const {
    return fmt::format("http://127.0.0.1:{}/{}", port, name);
}

}  // namespace ragtag
