/*
 * Reads the tips once, on first use, and deals them out in table order from a random starting
 * point. With five tips and a start at 3, the order is 3, 4, 0, 1, 2.
 */
#include "game/services/ads/GameplayTips.h"

#include "engine/core/AppLocal.h"
#include "engine/core/Assets.h"
#include "engine/core/Random.h"
#include "game/config/Csv.h"

namespace ragtag {
namespace {

struct TipCursor {
    std::size_t next = Random::Cosmetic().Range(0, static_cast<int>(AllGameplayTips().size()));
};

std::vector<GameplayTip> ReadTips() {
    constexpr char file[] = "tables/tips.csv";
    std::vector<GameplayTip> tips;
    ForEachCsvRow(ReadAsset(file), file, [&](CsvRow& row) {
        GameplayTip& tip = tips.emplace_back();
        row.Read(tip.icon, tip.title, tip.text);
        tip.icon.insert(0, "ui/icons/");
    });
    // An empty table stops here, since NextGameplayTip would otherwise divide by zero in its
    // modulo.
    if (tips.empty()) throw AssetError(file, 0, "has no rows");
    return tips;
}

}  // namespace

const std::vector<GameplayTip>& AllGameplayTips() {
    static const std::vector<GameplayTip> tips = ReadTips();
    return tips;
}

const GameplayTip& NextGameplayTip() {
    return AllGameplayTips()[AppLocal<TipCursor>().next++ % AllGameplayTips().size()];
}

}  // namespace ragtag
