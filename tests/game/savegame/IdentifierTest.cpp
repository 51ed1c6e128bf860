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

std::string Capitals(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

/// Whatever damage leaves an identifier file still reading as text, the saved game opens with the other one;
/// and a file that still gives the right digits, however wrapped, is no damage at all.
TEST_F(IdentifierTest, AWrongIdentifierBesideTheRightOneLosesNothing) {
    const std::string right = PlayAndQuit();
    ASSERT_THAT(right, SizeIs(33));
    const std::string digits = right.substr(0, 32);
    struct Wrong {
        std::string name;
        std::string text;
        /// The right digits can still be read from it: it is written again, and nothing is kept aside.
        bool stillTheKey = false;
    };
    std::vector<Wrong> wrongs = {
        {"cut short", right.substr(0, 16)},
        {"another identifier", DataFolder::NewIdentifier() + "\n"},
        {"a line of 1 MiB", std::string(1 << 20, 'a') + "\n"},
        {"a line of 16 MiB", std::string(16 << 20, '7')},
        {"the digits on the second line", "\n" + right},
        {"with a trailing space", digits + " \n", true},
        {"with a leading space", " " + right, true},
        {"in capitals", Capitals(digits) + "\n", true},
    };
    for (std::size_t byte = 0; byte < right.size(); ++byte) {
        for (int bit = 0; bit < 8; ++bit) {
            std::string flipped = right;
            flipped[byte] = static_cast<char>(flipped[byte] ^ (1 << bit));
            // What stands in place of the line's end only wraps the digits, and a letter's capital reads the
            // same in lower case.
            const bool stillTheKey = byte == 32 || (bit == 5 && right[byte] >= 'a' && right[byte] <= 'f');
            wrongs.push_back({fmt::format("bit {} of byte {} flipped", bit, byte), flipped, stillTheKey});
        }
    }
    for (const char* damaged : {"device-id", "_device-id"}) {
        for (const Wrong& wrong : wrongs) {
            // The copy is rewritten from the main file whatever it holds, so a few of its cases will do.
            if (damaged == std::string("_device-id") && wrong.name.starts_with("bit") &&
                !wrong.name.starts_with("bit 0") && !wrong.name.starts_with("bit 5"))
                continue;
            SCOPED_TRACE(std::string(damaged) + " " + wrong.name);
            folder.Write(damaged, wrong.text);
            const CapturedLog log;
            Launch();
            EXPECT_EQ(Data().Coin(), 2000);
            Data().SetCoin(2001);
            Data().SetCoin(2000);
            Quit();
            EXPECT_EQ(folder.Read("device-id"), right);
            EXPECT_EQ(folder.Read("_device-id"), right);
            if (wrong.stillTheKey) {
                EXPECT_THAT(SetAside(), IsEmpty());
                EXPECT_THAT(log.warnings, IsEmpty());
            } else {
                EXPECT_THAT(SetAside(), ElementsAre(std::string(damaged) + ".unreadable"));
                EXPECT_EQ(folder.Read(std::string(damaged) + ".unreadable"), wrong.text);
            }
            EXPECT_THAT(log.errors, IsEmpty());
            RemoveSetAside();
        }
    }
}

/// Both files alike: the digits are taken from whatever wraps them, and written back in the game's own form.
TEST_F(IdentifierTest, TheRightDigitsInBothFilesOpenTheSaveHoweverTheyAreWrapped) {
    const std::string right = PlayAndQuit();
    const std::string digits = right.substr(0, 32);
    const std::pair<const char*, std::string> forms[] = {
        {"after a byte-order mark", "\xEF\xBB\xBF" + right},
        {"with a carriage return", digits + "\r\n"},
        {"followed by a NUL", digits + std::string(1, '\0') + "\n"},
        {"followed by more text on the line", digits + " is this device\n"},
        {"after a space", " " + right},
        {"without a line feed", digits},
        {"in capitals", Capitals(digits) + "\n"},
    };
    for (const auto& [form, text] : forms) {
        SCOPED_TRACE(form);
        folder.Write("device-id", text);
        folder.Write("_device-id", text);
        const CapturedLog log;
        Launch();
        EXPECT_EQ(Data().Coin(), 2000);
        Quit();
        EXPECT_EQ(folder.Read("device-id"), right);
        EXPECT_EQ(folder.Read("_device-id"), right);
        EXPECT_THAT(SetAside(), IsEmpty());
        EXPECT_THAT(log.errors, IsEmpty());
        EXPECT_THAT(log.warnings, IsEmpty());
    }
}

/// An earlier version took capitals as they stand: a save scrambled with them opens, and they are kept.
TEST_F(IdentifierTest, AKeyInCapitalsThatOpensTheSaveIsKeptAsItStands) {
    PlayAndQuit();
    const std::string plain = ReadPlain(SaveFile);
    const std::string capitals = Capitals(DataFolder::NewIdentifier()) + "\n";
    folder.Write("device-id", capitals);
    folder.Write("_device-id", capitals);
    WritePlain(SaveFile, plain);
    std::filesystem::remove(folder.path / BackupFile);
    const CapturedLog log;
    Launch();
    EXPECT_EQ(Data().Coin(), 2000);
    Data().SetCoin(2002);
    Quit();
    EXPECT_EQ(folder.Read("device-id"), capitals);
    EXPECT_EQ(folder.Read("_device-id"), capitals);
    Launch();
    EXPECT_EQ(Data().Coin(), 2002);
    EXPECT_THAT(SetAside(), IsEmpty());
    EXPECT_THAT(log.errors, IsEmpty());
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
