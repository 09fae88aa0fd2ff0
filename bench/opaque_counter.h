#pragma once
// A counter behind a virtual call the compiler cannot see through: its one
// implementation lives in another translation unit, so a call through it is
// a real indirect call (no devirtualising, no inlining). The dispatch
// benchmark's baseline.
namespace bench {

struct Counter {
    virtual ~Counter() = default;
    virtual void hit(int n) = 0;
    virtual long long total() const = 0;
};

Counter& opaqueCounter();

}  // namespace bench
