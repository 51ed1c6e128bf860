/*
 * Turns a value of the saved game into a label's text and writes it again whenever one of the
 * refresh events arrives. The component listens only while it is enabled, so it also updates on
 * being enabled to catch up with changes it did not hear of.
 */
#include "game/ui/common/TextData.h"

#include "engine/ui/UIText.h"
#include "game/framework/EventDispatcher.h"
#include "game/savegame/GameData.h"
#include "game/ui/common/AbbrevationUtility.h"
#include "game/ui/common/AddItemEffectManager.h"

namespace ragtag {
namespace {

constexpr std::array Cities{"Toronto", "Boston", "Milano", "Brasilia", "Yokohama", "Medellin"};
constexpr int DaysPerCity = 5;
// One list for both registering and removing, so that the two cannot differ.
constexpr std::array RefreshEvents{EventID::UpdateData, EventID::UpdateCoin};

// The current level counts from 0 and the labels from 1, so level 4 reads "Level: 5" and its next
// level "Level: 6". No value means that the label keeps the text it has.
std::optional<std::string> TextOf(TextType type, const GameData& data) {
    const int level = data.CurrentLevel();
    switch (type) {
        case TextType::Coin:
            return AbbrevationUtility::AbbreviateNumber(
                AddItemEffectManager::ShownBalance(ItemResourceType::Coin));
        case TextType::Diamond:
            return AbbrevationUtility::AbbreviateNumber(
                AddItemEffectManager::ShownBalance(ItemResourceType::Diamond));
        case TextType::Level:
            return fmt::format("Level: {}", level + 1);
        case TextType::NextLevel:
            return fmt::format("Level: {}", level + 2);
        case TextType::LevelNonTitle:
            return std::to_string(level + 1);
        case TextType::NextLevelNonTitle:
            return std::to_string(level + 2);
        // The win has advanced the level already.
        case TextType::LevelWin:
            return fmt::format("Level: {}", level);
        case TextType::LevelLose:
            break;
        case TextType::MapTitle:
            // Each city lasts five days and the list starts over after the last. Level 7 is
            // "Boston: Day 3", and level 30 is "Toronto: Day 1" again.
            return fmt::format("{}: Day {}", Cities[static_cast<size_t>(level / DaysPerCity) % Cities.size()],
                               level % DaysPerCity + 1);
    }
    return std::nullopt;
}

}  // namespace

void TextData::OnEnable() {
    if (!txtOut) txtOut = GetEntity().Get<UIText>();
    UpdateText();
    for (const EventID event : RefreshEvents) RegisterListener(event, {*this, &TextData::UpdateText});
}

void TextData::OnDisable() {
    for (const EventID event : RefreshEvents) RemoveListener(event, {*this, &TextData::UpdateText});
}

void TextData::UpdateText() {
    if (const auto text = TextOf(textType, *Ref(GameData::I()))) txtOut->SetText(*text);
}

}  // namespace ragtag
