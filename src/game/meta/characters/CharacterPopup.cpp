/// The hero screen's life cycle and its ways from one hero or skin to another.
#include "game/meta/characters/CharacterPopup.h"

#include "engine/tween/Tween.h"
#include "game/config/GameConfiguration.h"
#include "game/meta/characters/HeroRewards.h"
#include "game/meta/characters/ItemCharacterUI.h"
#include "game/meta/characters/ItemSkinCharacterUi.h"
#include "game/meta/characters/SkinTutorial.h"
#include "game/meta/characters/SparkleBurst.h"
#include "game/savegame/GameData.h"
#include "game/services/API.h"

namespace ragtag {
namespace {

constexpr int RosterSize = GameConfiguration::listIDCharacter.size();

}  // namespace

void CharacterPopup::OnCreate() {
    // Cell i stands for roster index i, so the cells must be in the order of listIDCharacter. The
    // lambda copies i, which keeps each button on its own hero.
    for (int i = 0; i < std::ssize(listItemCharacterUi); ++i) {
        ItemCharacterUI& cell = *listItemCharacterUi[i];
        cell.SetUpStart(i);
        cell.GetEntity().Get<Button>()->onClick.Add(*this, [this, i] { CharacterClickBtn(i); });
    }
}

void CharacterPopup::OnEnable() {
    API::Instance().HideBanner();
    // No roster index is -1, so the first hero shown after opening differs from what the figure
    // last showed.
    previousIdCharPreview = previousIdSkinPreview = -1;
    upgradeParticle->Stop();
    HidePortal();

    // Asked once, because the answer decides both which hero opens and whether the tutorial starts
    // below.
    const bool teachesSkins = SkinTutorial::CheckPending();
    CharacterClickBtn(teachesSkins ? GameConfiguration::RosterIndexOf(SkinTutorial::HeroId)
                                   : GameData::I()->CharacterType());
    // Needs the index that CharacterClickBtn has just set.
    scrollRectCharacter->CentreOn(listItemCharacterUi.at(indexCharPreview)->GetEntity());
    PostEvent(EventID::ShowPopupMuteAudioGameplay, this);
    if (teachesSkins) StartSkinTutorial();
    RegisterListener(EventID::UpdateData, {*this, &CharacterPopup::CheckShowButtonUpgrade});
}

void CharacterPopup::OnDisable() {
    // Skipped once the API object is gone, so disabling the screen then does not reach for it.
    if (API::Exists()) API::Instance().ShowBanner();
    RemoveListener(EventID::UpdateData, {*this, &CharacterPopup::CheckShowButtonUpgrade});
}

void CharacterPopup::Pop() {
    BaseUIMenu::Pop();
    PostEvent(EventID::ClosePopupUnMuteAudioGameplay, this);
}

// Adds the roster size before the remainder, which in C++ keeps the sign. With 8 heroes, index 0
// gives 7 % 8 = 7; a plain -1 % 8 would stay -1 and end up at hero 0.
void CharacterPopup::PreCharater() { CharacterClickBtn((indexCharPreview + RosterSize - 1) % RosterSize); }
void CharacterPopup::NextCharater() { CharacterClickBtn((indexCharPreview + 1) % RosterSize); }

// An index outside the roster falls back to the first hero. An owned hero opens on its selected
// skin, any other on skin 0.
void CharacterPopup::CharacterClickBtn(int rosterIndex) {
    indexCharPreview = rosterIndex >= 0 && rosterIndex < RosterSize ? rosterIndex : 0;
    idPreview = GameConfiguration::listIDCharacter[indexCharPreview];
    const CharacterData* owned = GameData::I()->GetCharacterData(idPreview);
    idSkinPreview = owned ? owned->selectedSkin : 0;
    Refresh();
}

// Changes only the preview; the choice is saved in SelectSkinButtonClick.
void CharacterPopup::SwapSkin(int idSkinView) {
    idSkinPreview = idSkinView;
    Refresh();
    if (isShowTutorialSelectSkin) PointAtSelectButton();
}

void CharacterPopup::SelectSkinButtonClick() {
    if (!OwnsShownSkin()) return;
    GameData::I()->SetSkinByIdCharacter(idPreview, idSkinPreview);
    // characterData is a copy, so it has to be read again after the save for the buttons and cells
    // to show the new choice.
    Refresh();
    HeroRewards::Announce(*this, idPreview, {EventID::ChangeSkin, EventID::UpdatePlayerStats});
    if (isShowTutorialSelectSkin) EndSkinTutorial();
}

void CharacterPopup::SetLockedScroll(int skinCount) {
    constexpr float width = 300;
    constexpr float cellHeight = 220;
    constexpr float tallest = 723;
    constexpr float seconds = 0.25f;
    for (int i = 0; i < std::ssize(listItemCharacterSkinUi); ++i)
        listItemCharacterSkinUi[i]->SetActive(i < skinCount);

    const Vec2 from = scr->Size();
    // Two skins give a height of 440; four would give 880 and are held at 723.
    const Vec2 to{width, std::clamp(static_cast<float>(skinCount) * cellHeight, 0.0f, tallest)};
    // Ends a resize still under way, so that two tweens do not set the size in turn. The new one
    // starts from the size reached so far.
    Tween::Kill(*scr);
    Tween::Value(*scr, 0, 1, seconds, [this, from, to](float t) {
        scr->SetSize(Lerp(from, to, t));
    }).RealTime();
}

void CharacterPopup::Refresh() {
    // Goes first, since the cells are drawn from the record and config it loads.
    InitData();
    SetMainCharacterSkin();
    ReloadIconSkin();
}

void CharacterPopup::InitData() {
    using namespace GameConfiguration;
    const GameData& data = *GameData::I();
    isCharacterAvalable = data.IsCharacterAvailable(idPreview);
    isCharacterUnlocked = data.IsCharacterUnlocked(idPreview);
    charConfig = data.GetConfigCharaterById(idPreview);
    characterData = isCharacterUnlocked ? *data.GetCharacterData(idPreview) : CharacterData{.id = idPreview};

    coinBuySkin = GetCoinUnlockSkinChar(idPreview, idSkinPreview);
    diamonBuySkin = GetDiamondUnlockSkinChar(idPreview, idSkinPreview);
    diamondBuyCharacter = GetDiamondUnlockChar(idPreview);
    coinUpgradeChar = GetCoinUpgradeChar(idPreview, characterData.level);
    diamonUgradeChar = GetDiamondUpgradeChar(idPreview, characterData.level - 1);
    // Follows the prices, because SetUI ends by comparing the player's coins with coinUpgradeChar.
    SetUI();
    ReloadBtnOnSwapSkin();
}

bool CharacterPopup::ShownSkinExists() const {
    // With three skins, ids 0 to 2 exist; the placeholder's -1 and ids from 3 up do not.
    return idSkinPreview >= 0 && idSkinPreview < charConfig->skinCount;
}
bool CharacterPopup::OwnsShownSkin() const {
    return GameData::I()->CheckSkinUnlockByCharId(idPreview, idSkinPreview);
}

}  // namespace ragtag
