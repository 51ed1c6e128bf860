/// The buffs or the debuffs that run on one actor.
#pragma once

#include <memory>
#include <vector>

namespace ragtag {

/// `Effect` has `Name()` and `Update()`. Arrivals and departures wait for the end of the next pass, so an
/// effect may ask for its own removal while it updates.
template <class Effect>
class TimedEffects {
public:
    /// A running effect of the same name makes way for it.
    void Add(std::shared_ptr<Effect> effect) {
        for (const auto& other : running) {
            if (other->Name() == effect->Name()) Remove(*other);
        }
        arriving.push_back(std::move(effect));
    }
    void Remove(const Effect& effect) { expired.push_back(&effect); }
    void Clear() {
        running.clear();
        arriving.clear();
        expired.clear();
    }

    void Update() {
        for (size_t i = 0; i < running.size(); ++i) {
            // The copy keeps it alive through an update that clears the lists.
            const std::shared_ptr<Effect> effect = running[i];
            effect->Update();
        }
        running.insert(running.end(), arriving.begin(), arriving.end());
        arriving.clear();
        for (const Effect* gone : expired)
            std::erase_if(running, [gone](const auto& each) { return each.get() == gone; });
        expired.clear();
    }

private:
    std::vector<std::shared_ptr<Effect>> running;
    std::vector<std::shared_ptr<Effect>> arriving;
    std::vector<const Effect*> expired;
};

}  // namespace ragtag
