/*
 * Lists the touching pairs after each step and turns the difference from the step before into
 * enter, stay and exit hooks. Gather copies what the search needs, FindContacts sweeps the
 * candidates from left to right, and Test times the exact touches. The search ends before the
 * first hook runs, because hooks may switch off or destroy colliders, and so a Contact holds Refs
 * and serials. The exits must go first: they search found by key, and the next delivery sorts it
 * by time.
 */
#include "engine/physics/TriggerContacts.h"

#include "engine/physics/LayerMatrix.h"
#include "engine/physics/RigidBody.h"

namespace ragtag {
namespace {

using TriggerHook = void (Component::*)(Collider&);

bool Listens(const Entity& entity) {
    return std::ranges::any_of(entity.Components(), [](const auto& component) {
        return component->Has(Hook::TriggerEnter) || component->Has(Hook::TriggerStay) ||
               component->Has(Hook::TriggerExit);
    });
}

/// A hook may destroy either collider, which ends the telling.
void Tell(const Ref<Collider>& self, const Ref<Collider>& other, Hook hook, TriggerHook method) {
    const auto call = [&](Component& component) {
        // Asked again for each component, as the one before may have destroyed the other collider.
        if (other) (component.*method)(*other);
    };
    if (!self) return;
    Entity& entity = self->GetEntity();
    const RigidBody* body = self->Body();
    entity.Notify(hook, call);
    // A body further up hears of it too; one on the collider's own entity was reached by the first
    // Notify.
    if (body && &body->GetEntity() != &entity) body->GetEntity().Notify(hook, call);
}

void TellBoth(const Ref<Collider>& first, const Ref<Collider>& second, Hook hook, TriggerHook method) {
    Tell(first, second, hook, method);
    Tell(second, first, hook, method);
}

}  // namespace

bool TriggerContacts::Contact::BothAreOn() const {
    // A collider that was switched off has serial 0, and one switched on again has a new serial,
    // so neither matches the key although its Ref may still hold.
    return older && younger && key == std::pair{older->Serial(), younger->Serial()};
}

void TriggerContacts::Step(std::span<Collider* const> colliders) {
    Gather(colliders);
    FindContacts();
    DeliverExits();
    DeliverEntersAndStays();
}

void TriggerContacts::Gather(std::span<Collider* const> colliders) {
    candidates.clear();
    for (Collider* collider : colliders) {
        const RigidBody* body = collider->Body();
        const bool isSwept = body && body->swept;
        Rect reach = collider->Bounds();
        if (isSwept) {
            // The bounds stand at the end of the path, so they are stretched back to its start. A
            // body that went from x 0 to 10 with bounds from 9 to 11 reaches from -1 to 11.
            const Vec2 back = body->previous - body->current;
            reach = reach.Including(reach.min + back).Including(reach.max + back);
        }
        const bool listens = Listens(collider->GetEntity()) || (body && Listens(body->GetEntity()));
        candidates.push_back(
            {reach, collider, body, collider->Layer(), collider->isTrigger, isSwept, listens});
    }
}

void TriggerContacts::FindContacts() {
    found.clear();
    // From left to right, each collider only has to look at those that begin before it ends.
    std::ranges::sort(candidates, {}, [](const Candidate& candidate) { return candidate.reach.min.x; });
    for (auto a = candidates.begin(); a != candidates.end(); ++a) {
        for (auto b = a + 1; b != candidates.end() && b->reach.min.x <= a->reach.max.x; ++b) {
            if (a->reach.Overlaps(b->reach) && (a->isTrigger || b->isTrigger) && (a->listens || b->listens) &&
                layers.Meet(a->layer, b->layer)) {
                // The order along x changes as things move, so the pair is put in order of age to
                // give it the same key on every step.
                a->collider->Serial() < b->collider->Serial() ? Test(*a, *b) : Test(*b, *a);
            }
        }
    }
    std::ranges::sort(found, {}, &Contact::key);
}

void TriggerContacts::Test(const Candidate& older, const Candidate& younger) {
    // Colliders of one body never touch each other, but two without a body still may.
    if (older.body && older.body == younger.body) return;
    if (&older.collider->GetEntity() == &younger.collider->GetEntity()) return;
    const auto travelOf = [](const Candidate& each) {
        return each.isSwept ? each.body->current - each.body->previous : Vec2{};
    };
    // Only relative motion matters, so the younger is held still and the older gets the difference
    // of the two paths.
    const Vec2 travel = travelOf(older) - travelOf(younger);

    float time = INFINITY;
    for (const Hull& moving : older.collider->Hulls()) {
        for (const Hull& still : younger.collider->Hulls()) {
            // Hulls stand where the step ended, so the moving one is first set back by its travel.
            // If that is 10 units and it meets the other after 4, the time is 0.4.
            time = std::min(time, FirstTouch(moving.Moved(-travel), travel, still).value_or(INFINITY));
        }
    }
    if (time > 1) return;
    found.push_back(
        {{older.collider->Serial(), younger.collider->Serial()}, older.collider, younger.collider, time});
}

void TriggerContacts::DeliverExits() {
    for (const Contact& contact : touching) {
        // A pair is not asked whether both are on, so one that ended because a collider was
        // switched off is told as well.
        if (std::ranges::binary_search(found, contact.key, {}, &Contact::key)) continue;
        TellBoth(contact.older, contact.younger, Hook::TriggerExit, &Component::OnTriggerExit);
    }
}

void TriggerContacts::DeliverEntersAndStays() {
    std::ranges::sort(found, {}, [](const Contact& contact) { return std::pair{contact.time, contact.key}; });
    nextTouching.clear();
    for (const Contact& contact : found) {
        const bool wasTouching = std::ranges::binary_search(touching, contact.key, {}, &Contact::key);
        // An earlier hook may have switched one off. If they had been touching, the next step reports the
        // exit.
        const bool isOn = contact.BothAreOn();
        // A new pair that lost a collider to an earlier hook is dropped: its entry is never told,
        // so no exit is due.
        if (wasTouching || isOn) nextTouching.push_back(contact);
        if (!isOn) continue;
        if (wasTouching) {
            TellBoth(contact.older, contact.younger, Hook::TriggerStay, &Component::OnTriggerStay);
        } else {
            DeliverEnter(contact);
        }
    }
    // Swapped only after the loop, which still searches the last step's contacts; the new ones
    // arrive by time and need sorting by key again.
    touching.swap(nextTouching);
    std::ranges::sort(touching, {}, &Contact::key);
}

void TriggerContacts::DeliverEnter(const Contact& contact) {
    const auto sweptBodyOf = [](const Collider& collider) {
        RigidBody* body = collider.Body();
        return body && body->swept ? body : nullptr;
    };
    // When both are swept, the older counts as the projectile. When neither is, body ends up null
    // and nothing is moved.
    const Ref<Collider>& projectile = sweptBodyOf(*contact.older) ? contact.older : contact.younger;
    RigidBody* body = sweptBodyOf(*projectile);

    // With a path from 0 to 10 and a time of 0.4, the hooks see the body at 4.
    if (body) body->Show(contact.time);
    TellBoth(contact.older, contact.younger, Hook::TriggerEnter, &Component::OnTriggerEnter);
    if (!body || !body->IsActiveAndEnabled()) return;

    const bool fliesOn = projectile && projectile->IsActiveAndEnabled() && body->velocity != Vec2{};
    if (fliesOn) {
        // Back to the end of the path, since the hit did not stop it.
        body->Show(1);
    } else {
        // The next step starts from the point of impact instead of the end of the path.
        body->current = body->shown;
    }
}

}  // namespace ragtag
