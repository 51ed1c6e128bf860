/// One hero's cell in the roster strip of the hero screen.
#pragma once

#include "engine/scene/Entity.h"
#include "engine/ui/UIImage.h"

namespace ragtag {

struct CharConfig;
struct CharacterData;

class ItemCharacterUI : public Component {
public:
    Ref<UIImage> icon;
    /// The mark of the hero on show, the padlock, and a second highlight.
    Ref<Entity> selected;
    Ref<Entity> locked;
    Ref<Entity> select;
    Color colorOnLock;

    /// Its place in the roster.
    int indexCharacter = 0;

    void SetUpStart(int rosterIndex);
    /// Reads the hero's record again and shows it.
    void UpdateData();
    void SetData();
    void SetSelected(bool value) { selected->SetActive(value); }
    void SetSelect(bool value) { select->SetActive(value); }

private:
    /// The hero's id; -1 beyond the roster.
    int index = -1;
    const CharConfig* config = nullptr;
    const CharacterData* characterData = nullptr;
};

}  // namespace ragtag
