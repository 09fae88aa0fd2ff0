/*
 * Feeds selected game state, field by field, through a running 64-bit hash, so the order of the
 * calls shapes the result as much as the values do, and a changed field list makes earlier
 * fingerprints incomparable.
 */
#include "app/playtest/run_hash.h"

#include <cstring>
#include <string_view>

#include "engine/runtime.h"
#include "game/core/class_values.h"

namespace app::playtest {
namespace {

// FNV-1a, 64 bits.
class Hasher {
public:
    void bytes(const void* p, std::size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (std::size_t i = 0; i < n; ++i) h_ = (h_ ^ b[i]) * 0x100000001b3ull;
    }
    // The length goes in after the characters, so "ab" then "c" does not hash like "a" then "bc".
    void text(std::string_view s) {
        bytes(s.data(), s.size());
        number(static_cast<int>(s.size()));
    }
    void number(int v) { bytes(&v, sizeof v); }
    // Floats by their bits: a run that drifts by one ulp is another run.
    void vec(eng::Vec3 v) {
        for (float f : {v.x, v.y, v.z}) {
            std::uint32_t u = 0;
            std::memcpy(&u, &f, sizeof u);
            bytes(&u, sizeof u);
        }
    }
    std::uint64_t value() const { return h_; }

private:
    std::uint64_t h_ = 0xcbf29ce484222325ull;
};

}  // namespace

std::uint64_t runHash(eng::Runtime& rt) {
    Hasher h;
    const game::ClassValues& v = rt.context<game::ClassValues>();
    h.number(v.point);
    h.number(v.collect);
    // A missing rider or course root adds nothing, so a scene without them still gives a value.
    if (const eng::GameObject* rider = rt.world.findRoot("rider")) {
        h.vec(rider->worldPosition());
        if (const eng::GameObject* col = rider->find("h/v/s/chr/col")) h.vec(col->worldPosition());
    }
    if (const eng::GameObject* road = rt.world.findRoot("road")) {
        for (const eng::GameObject* c : road->children()) {
            h.text(c->name());
            h.number(c->activeSelf() ? 1 : 0);
            h.vec(c->localPosition());
            // Grandchildren enter by their number alone; one that moves leaves the hash as it was.
            h.number(static_cast<int>(c->childCount()));
        }
    }
    return h.value();
}

}  // namespace app::playtest
