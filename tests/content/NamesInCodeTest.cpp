/// Reads the game's source for the names of assets, so that a wrong one fails even on a path no test plays.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "engine/audio/SoundLibrary.h"
#include "engine/core/Assets.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Prefabs.h"
#include "engine/skeleton/Rig.h"
#include "game/framework/GlobalUIInfo.h"
#include "harness/GameHarness.h"

namespace ragtag {
namespace {

// One quoted string of the source, with enough around it to tell what kind of name it is. The
// tests unpack it by position as text, lead and file, so the order of the fields matters.
struct Literal {
    std::string text;
    /// The code before it on its line.
    std::string lead;
    // Goes only into the failure messages.
    std::string file;
};

// Pairs up quotes from left to right within one line. A line with `Play("a", "b")` gives "a" with
// the lead `Play(`, then "b" with the lead `Play("a", `, so a later argument still shows the call
// it belongs to.
std::vector<Literal> LiteralsInSource() {
    std::vector<Literal> literals;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(RAGTAG_SOURCE_FOLDER)) {
        // A folder gets an empty path, which fails to open, so the loop below reads no line from
        // it.
        std::ifstream file(entry.is_regular_file() ? entry.path() : "");
        for (std::string line; std::getline(file, line);) {
            if (line.starts_with("#include")) continue;
            // Without a comment `find` gives `npos` and the whole line stays. Slashes inside a
            // string cut it too, and the opening quote that is left then has no partner and ends
            // the scan of the line.
            line = line.substr(0, line.find("//"));
            for (size_t open = line.find('"'); open != std::string::npos;) {
                const size_t close = line.find('"', open + 1);
                if (close == std::string::npos) break;
                literals.push_back(
                    {line.substr(open + 1, close - open - 1), line.substr(0, open), entry.path()});
                open = line.find('"', close + 1);
            }
        }
    }
    return literals;
}

TEST(NamesInCodeTest, EverySpriteAndRigExists) {
    std::vector<std::string> known = ListAssets("rigs", ".rig");
    std::set<std::string> groups;
    for (const std::string& sprite : SpriteNames()) {
        known.push_back(sprite);
        // The group is the folder with its slash, as in "ui/" for "ui/icon". Without a slash,
        // `npos + 1` wraps to 0 and the group is empty.
        groups.insert(sprite.substr(0, sprite.find('/') + 1));
    }

    int checked = 0;
    for (const auto& [text, lead, file] : LiteralsInSource()) {
        if (!groups.contains(text.substr(0, text.find('/') + 1))) continue;
        ++checked;
        // Of a name that is put together at run time, the beginning at least must be right.
        const std::string stem = text.substr(0, text.find('{'));
        // "ui/star_{}" has the stem "ui/star_", which some known name must begin with. A text
        // without a brace is its own stem, and counts as partial only if it ends in a slash or an
        // underscore.
        const bool isPartial = stem != text || text.ends_with('/') || text.ends_with('_');
        const std::string sheet = text + "/";
        const auto fits = [&](const std::string& name) {
            // A whole name may also be a sheet. The slash in `sheet` lets "ui/star" stand for
            // "ui/star/gold" but not for "ui/starry".
            return isPartial ? name.starts_with(stem) : name == text || name.starts_with(sheet);
        };
        EXPECT_TRUE(std::ranges::any_of(known, fits)) << text << " in " << file;
    }
    // Had the scan found nothing to check, the loop would pass without proving anything.
    EXPECT_GT(checked, 0);
}

TEST(NamesInCodeTest, EverySoundExists) {
    const SoundLibrary library;
    // The part after the bracket or equals sign allows no semicolon up to the literal, so the call
    // must belong to the same statement.
    const std::regex takesASound(
        R"((Sound|LoopingAudio|Clip|PlayMusic|Play\w+Attack|ProjectileShooter|Celebrate)\w* ?[({=][^;]*$)");
    // The enemies' sounds are listed in tables, away from the calls that play them.
    const std::regex enemySound(R"(\w*Zombie(Appear|Attack|Die)\w*)");
    const std::regex soundName("[A-Z][A-Za-z0-9_]+");
    int checked = 0;
    for (const auto& [text, lead, file] : LiteralsInSource()) {
        if (!std::regex_match(text, soundName)) continue;
        // A name counts as a sound by the code before it or, for the tables, by its own form.
        if (!std::regex_search(lead, takesASound) && !std::regex_match(text, enemySound)) continue;
        ++checked;
        EXPECT_TRUE(library.All().contains(text)) << text << " in " << file;
    }
    EXPECT_GT(checked, 0);
}

// A figure told to play an animation that it lacks stands still, and nothing logs it.
TEST(NamesInCodeTest, EveryAnimationThatTheCodePlaysIsInSomeRig) {
    std::set<std::string> animations;
    for (const std::string& name : ListAssets("rigs", ".rig")) {
        // The names of all rigs go into one set, so this finds a misspelt name but not one played
        // on the wrong rig.
        for (const auto& animation : GetRig(name).animations) animations.insert(animation.name);
    }
    // `Play` must be a word of its own with the bracket right after it, so `PlayMusic(` is no
    // match, while `SetAnimation` and `AddAnimation` may have endings.
    const std::regex playsAnAnimation(R"((\bPlay|Queue|SetAnimation\w*|AddAnimation\w*)\([^;]*$)");
    const std::regex animationName("[a-z0-9_]+");
    int checked = 0;
    for (const auto& [text, lead, file] : LiteralsInSource()) {
        if (!std::regex_match(text, animationName) || !std::regex_search(lead, playsAnAnimation)) continue;
        ++checked;
        EXPECT_TRUE(animations.contains(text)) << text << " in " << file;
    }
    EXPECT_GT(checked, 0);
}

TEST(NamesInCodeTest, EveryScreenIsRegistered) {
    const GameHarness game;
    for (const auto& [text, lead, file] : LiteralsInSource()) {
        // The code names these screens relative to `UIDefaultPath`, which is put in front again
        // for the lookup.
        if (!text.starts_with("Popup/") && !text.starts_with("MainUI/")) continue;
        EXPECT_TRUE(Prefabs::Exists(std::string(GlobalUIInfo::UIDefaultPath) + text))
            << text << " in " << file;
    }
}

}  // namespace
}  // namespace ragtag
