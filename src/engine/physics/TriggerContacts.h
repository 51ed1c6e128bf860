/// Finds what touches the triggers after each step and tells both sides. Box2D's sensors are not used: they
/// miss fast shots, and any pair without a dynamic body.
#pragma once

#include <span>
#include <vector>

#include "engine/physics/Collider.h"

namespace ragtag {

class LayerMatrix;

class TriggerContacts {
public:
    explicit TriggerContacts(const LayerMatrix& layers) : layers(layers) {}

    /// Delivers the exits, then the other contacts by the moment they began within the step, and by the age
    /// of their colliders among equals. `colliders` is read before the first hook runs.
    void Step(std::span<Collider* const> colliders);

private:
    struct Candidate {
        /// Covers the whole path of a swept body.
        Rect reach;
        Collider* collider;
        const RigidBody* body;
        int layer;
        bool isTrigger;
        bool isSwept;
        bool listens;
    };
    struct Contact {
        /// The serials of the older and the younger collider.
        std::pair<std::uint32_t, std::uint32_t> key;
        Ref<Collider> older;
        Ref<Collider> younger;
        /// The fraction of the step after which they touched.
        float time = 0;

        bool BothAreOn() const;
    };

    void Gather(std::span<Collider* const> colliders);
    void FindContacts();
    void Test(const Candidate& older, const Candidate& younger);
    void DeliverExits();
    void DeliverEntersAndStays();
    static void DeliverEnter(const Contact& contact);

    const LayerMatrix& layers;
    std::vector<Candidate> candidates;
    std::vector<Contact> found;
    /// The contacts whose entry was delivered, ordered by key.
    std::vector<Contact> touching;
    std::vector<Contact> nextTouching;
};

}  // namespace ragtag
