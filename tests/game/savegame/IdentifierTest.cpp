/// The device identifier that unscrambles the saved game: which one is used when its two files disagree.
#include <fmt/format.h>

#include <algorithm>

#include "TestLog.h"
#include "support/ServicesTest.h"

namespace ragtag {
namespace {

using namespace testing;

class IdentifierTest : public ServicesTest {
protected:
    /// Leaves 2000 coins in the save, and the identifier's line.
    std::string PlayAndQuit() {
        Launch();
        Data().SetCoin(2000);
        Quit();
        return folder.Read("device-id");
    }
    std::vector<std::string> SetAside() const {
        std::vector<std::string> kept;
        for (const std::string& name : folder.Names())
            if (name.find(".unreadable") != std::string::npos) kept.push_back(name);
        return kept;
    }
    void RemoveSetAside() const {
        for (const std::string& name : SetAside()) std::filesystem::remove(folder.path / name);
    }
};

/// Whatever damage leaves an identifier file still reading as text, the saved game opens with the other one.
TEST_F(IdentifierTest, AWrongIdentifierBesideTheRightOneLosesNothing) {
    const std::string right = PlayAndQuit();
    ASSERT_THAT(right, SizeIs(33));
    const std::string digits = right.substr(0, 32);
    std::string capitals = digits;
    std::ranges::transform(capitals, capitals.begin(), [](unsigned char c) { return std::toupper(c); });
    std::vector<std::pair<std::string, std::string>> wrongs = {
        {"cut short", right.substr(0, 16)},
        {"with a trailing space", digits + " \n"},
        {"with a leading space", " " + right},
        {"another identifier", DataFolder::NewIdentifier() + "\n"},
        {"in capitals", capitals + "\n"},
        {"a line of 1 MiB", std::string(1 << 20, 'a') + "\n"},
        {"a line of 16 MiB", std::string(16 << 20, '7')},
    };
    for (std::size_t byte = 0; byte < right.size(); ++byte) {
        for (int bit = 0; bit < 8; ++bit) {
            std::string flipped = right;
            flipped[byte] = static_cast<char>(flipped[byte] ^ (1 << bit));
            wrongs.emplace_back(fmt::format("bit {} of byte {} flipped", bit, byte), flipped);
        }
    }
    for (const char* damaged : {"device-id", "_device-id"}) {
        for (const auto& [wrong, text] : wrongs) {
            // The copy is rewritten from the main file whatever it holds, so a few of its cases will do.
            if (damaged == std::string("_device-id") && wrong.starts_with("bit") &&
                !wrong.starts_with("bit 0"))
                continue;
            SCOPED_TRACE(std::string(damaged) + " " + wrong);
            folder.Write(damaged, text);
            const CapturedLog log;
            Launch();
            EXPECT_EQ(Data().Coin(), 2000);
            Data().SetCoin(2001);
            Data().SetCoin(2000);
            Quit();
            EXPECT_EQ(folder.Read("device-id"), right);
            EXPECT_EQ(folder.Read("_device-id"), right);
            EXPECT_THAT(SetAside(), ElementsAre(std::string(damaged) + ".unreadable"));
            EXPECT_EQ(folder.Read(std::string(damaged) + ".unreadable"), text);
            EXPECT_THAT(log.errors, IsEmpty());
            RemoveSetAside();
        }
    }
}

TEST_F(IdentifierTest, WhereNeitherIdentifierOpensTheSaveTheLogSaysSo) {
    PlayAndQuit();
    folder.Write("device-id", DataFolder::NewIdentifier() + "\n");
    folder.Write("_device-id", "\x01\x02\n");
    const CapturedLog log;
    Launch();
    EXPECT_EQ(Data().Coin(), 150);
    EXPECT_THAT(log.errors,
                ElementsAre(AllOf(HasSubstr("cannot be read without the device identifier"),
                                  HasSubstr("device-id holds an identifier that does not open it"),
                                  HasSubstr("_device-id is damaged"))));
    EXPECT_THAT(
        SaveGameManager::I().NoticeForPlayer(),
        StartsWith("Your saved game could not be read, so a new game has begun. The old files are kept"));
}

/// Where there is nothing to lose, a new identifier is made; it is written before the save it scrambles.
TEST_F(IdentifierTest, AFreshFolderGetsANewIdentifierOfThirtyTwoDigits) {
    folder.Write("device-id", "\n");
    Launch();
    const std::string made = folder.Read("device-id");
    EXPECT_THAT(made, MatchesRegex("[0-9a-f]{32}\n"));
    EXPECT_EQ(folder.Read("_device-id"), made);
    EXPECT_THAT(SetAside(), IsEmpty()) << "a blank file held nothing to keep";
}

}  // namespace
}  // namespace ragtag
