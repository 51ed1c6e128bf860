/// Keeps an icon beside a label whose length changes, as in a price.
#pragma once

#include "engine/ui/UIText.h"

namespace ragtag {

/// Both are children of its entity, and stay centred on it as a pair.
class TextWithIcon : public Component {
public:
    Ref<RectTransform> icon;
    Ref<UIText> text;

    void OnEnable() override { OnLateFrame(); }
    void OnLateFrame() override {
        constexpr float gap = 12;
        icon->SetAnchoredPosition({-(text->TextRect().Size().x + gap) / 2, 0});
        text->GetRect().SetAnchoredPosition({(icon->Size().x + gap) / 2, 0});
    }
};

}  // namespace ragtag
