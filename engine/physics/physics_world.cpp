/*
 * Each step takes a world box per volume, sweeps the boxes by lowest x to find touching pairs, and
 * merges these with the last step's pairs into events. Events go out once the pair lists are
 * settled, and each is checked against the live objects first, because an earlier callback may
 * have removed a volume. Volumes go by index within the sweep and by id across steps. raycast()
 * tests world boxes on its own and needs no step before it.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"

namespace eng {

void PhysicsWorld::add(Volume& v) {
    if (v.physicsIndex >= 0) return;
    v.physicsIndex = static_cast<int>(volumes_.size());
    // Ids start at 1 and a re-added volume gets a new one, so its old pairs do not match it.
    v.physicsId = nextId_++;
    volumes_.push_back(&v);
    orderStale_ = true;
}

void PhysicsWorld::remove(Volume& v) {
    if (v.physicsIndex < 0) return;
    const auto i = static_cast<std::size_t>(v.physicsIndex);
    // The last volume fills the gap. When v is itself the last, its own index is written again
    // here, so the reset to -1 has to come after.
    volumes_[i] = volumes_.back();
    volumes_[i]->physicsIndex = static_cast<int>(i);
    volumes_.pop_back();
    v.physicsIndex = -1;
    v.physicsId = 0;
    orderStale_ = true;
}

std::size_t PhysicsWorld::volumeCount() const { return volumes_.size(); }

Volume* PhysicsWorld::volumeOf(const ObjRef& o, std::uint32_t id) {
    GameObject* obj = o.get();
    if (!obj || !obj->activeInHierarchy()) return nullptr;
    for (const auto& c : obj->components())
        if (&c->classInfo() == &Volume::classRecord()) {
            auto* v = static_cast<Volume*>(c.get());
            // An object may carry several volumes; the id picks the one the event is about.
            if (v->physicsId == id && v->enabled()) return v;
        }
    return nullptr;
}

void PhysicsWorld::step() {
    const std::size_t n = volumes_.size();
    boxes_.resize(n);
    for (std::size_t i = 0; i < n; ++i) boxes_[i] = volumes_[i]->worldBox();
    auto before = [&](std::uint32_t a, std::uint32_t b) {
        if (boxes_[a].min.x != boxes_[b].min.x) return boxes_[a].min.x < boxes_[b].min.x;
        return volumes_[a]->physicsId < volumes_[b]->physicsId;
    };
    if (orderStale_) {
        order_.resize(n);
        for (std::size_t i = 0; i < n; ++i) order_[i] = static_cast<std::uint32_t>(i);
        std::sort(order_.begin(), order_.end(), before);
        orderStale_ = false;
    } else {
        // The same volumes as last step, most of them where they were: last
        // step's order put right by insertion is all but free.
        for (std::size_t k = 1; k < n; ++k) {
            const std::uint32_t v = order_[k];
            std::size_t j = k;
            for (; j > 0 && before(v, order_[j - 1]); --j) order_[j] = order_[j - 1];
            order_[j] = v;
        }
    }

    current_.clear();
    for (std::size_t oi = 0; oi < n; ++oi) {
        const std::uint32_t i = order_[oi];
        for (std::size_t oj = oi + 1; oj < n; ++oj) {
            const std::uint32_t j = order_[oj];
            // Later boxes in the order start at least as far right, so the search can end: with
            // box i reaching x 10, one starting at 12 stops it.
            if (boxes_[j].min.x > boxes_[i].max.x) break;
            Volume* a = volumes_[i];
            Volume* b = volumes_[j];
            if (!a->body && !b->body) continue;
            if (a->body && b->body && a->object().root() == b->object().root()) continue;  // one rider
            if (!boxes_[i].overlaps(boxes_[j])) continue;
            // Lower id first gives a pair the same key whichever box was swept first: ids 7 and 3
            // put 3 in the high half and 7 in the low.
            if (a->physicsId > b->physicsId) std::swap(a, b);
            current_.push_back({(std::uint64_t{a->physicsId} << 32) | b->physicsId, ObjRef(&a->object()),
                                ObjRef(&b->object())});
        }
    }
    std::sort(current_.begin(), current_.end());

    events_.clear();
    auto emit = [&](EventKind k, const Pair& p) {
        events_.push_back({k, p.a, p.b, static_cast<std::uint32_t>(p.key >> 32),
                           static_cast<std::uint32_t>(p.key & 0xffffffffu)});
    };
    // Both lists are sorted by key, so one walk suffices: last 1-2, 1-3 and now 1-3, 2-4 give Exit
    // 1-2, Stay 1-3, Enter 2-4.
    std::size_t i = 0, j = 0;
    while (i < pairs_.size() || j < current_.size()) {
        if (j == current_.size() || (i < pairs_.size() && pairs_[i].key < current_[j].key)) {
            emit(EventKind::Exit, pairs_[i++]);
        } else if (i == pairs_.size() || current_[j].key < pairs_[i].key) {
            emit(EventKind::Enter, current_[j++]);
        } else {
            emit(EventKind::Stay, current_[j++]);
            ++i;
        }
    }
    pairs_.swap(current_);

    // Callbacks may add or remove volumes, since events hold references and ids, not indices. They
    // must not call step(), which would refill events_ under this loop.
    for (const Event& e : events_) deliver(e);
}

void PhysicsWorld::deliver(const Event& e) {
    // Both volumes must still be there: a volume switched off or deleted since
    // reports nothing more.
    Volume* va = volumeOf(e.a, e.volA);
    Volume* vb = volumeOf(e.b, e.volB);
    // When one volume has been removed, its partner hears no exit either.
    if (!va || !vb) return;
    auto call = [&](Volume& self, Volume& other) {
        GameObject& o = self.object();
        for (std::size_t k = 0; k < o.components().size(); ++k) {
            Component& c = *o.components()[k];
            switch (e.kind) {
                case EventKind::Enter: c.onTriggerEnter(other); break;
                case EventKind::Stay: c.onTriggerStay(other); break;
                case EventKind::Exit: c.onTriggerExit(other); break;
            }
        }
    };
    call(*va, *vb);
    // The first side may have switched the second off.
    va = volumeOf(e.a, e.volA);
    vb = volumeOf(e.b, e.volB);
    if (va && vb) call(*vb, *va);
}

std::optional<RayHit> PhysicsWorld::raycast(Vec3 origin, Vec3 direction, float maxLength) const {
    const float len = direction.length();
    if (len == 0.0f) return std::nullopt;
    const Vec3 d = direction * (1.0f / len);
    // The box around the ray, a unit wider for rounding: a volume outside it
    // cannot be hit, and most are far outside.
    const Vec3 end = origin + d * maxLength;
    const Vec3 pad{1, 1, 1};
    const Aabb around{Vec3{std::min(origin.x, end.x), std::min(origin.y, end.y), std::min(origin.z, end.z)} - pad,
                      Vec3{std::max(origin.x, end.x), std::max(origin.y, end.y), std::max(origin.z, end.z)} + pad};
    std::optional<RayHit> best;
    for (Volume* v : volumes_) {
        // Computed afresh, as boxes_ holds the places of the last step.
        const Aabb box = v->worldBox();
        if (!box.overlaps(around)) continue;
        float tmin = -1e30f, tmax = 1e30f;
        const float o[3] = {origin.x, origin.y, origin.z};
        const float dd[3] = {d.x, d.y, d.z};
        const float lo[3] = {box.min.x, box.min.y, box.min.z};
        const float hi[3] = {box.max.x, box.max.y, box.max.z};
        bool miss = false;
        for (int k = 0; k < 3 && !miss; ++k) {
            // A ray parallel to these two faces does not cross them, and dividing by 0 would give
            // infinities or NaN.
            if (dd[k] == 0.0f) {
                if (o[k] < lo[k] || o[k] > hi[k]) miss = true;
                continue;
            }
            float t1 = (lo[k] - o[k]) / dd[k];
            float t2 = (hi[k] - o[k]) / dd[k];
            if (t1 > t2) std::swap(t1, t2);
            tmin = std::max(tmin, t1);
            tmax = std::min(tmax, t2);
            // The ray is in the box only while between the faces on all three axes: 5..8 on x and
            // 9..12 on y share no distance, so it misses.
            if (tmin > tmax) miss = true;
        }
        // A negative tmin means the box is behind the origin or around it.
        if (miss || tmin < 0.0f || tmin > maxLength) continue;
        if (!best || tmin < best->distance) best = RayHit{v, &v->object(), tmin, origin + d * tmin};
    }
    return best;
}

}  // namespace eng
