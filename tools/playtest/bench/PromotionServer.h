/// A server on loopback that promotes one game with a full-screen picture, for the launch bench.
#pragma once

#include <httplib.h>

#include <filesystem>
#include <string>
#include <thread>

namespace ragtag {

class PromotionServer {
public:
    /// The picture is as large as the game accepts, and about as hard to decode as a photograph.
    PromotionServer();
    ~PromotionServer();

    /// For the game's remote configuration.
    std::string ConfigUrl() const;
    std::uintmax_t PictureBytes() const;

private:
    std::string Url(const std::string& name) const;

    std::filesystem::path files;
    httplib::Server server;
    int port = 0;
    std::jthread thread;
};

}  // namespace ragtag
