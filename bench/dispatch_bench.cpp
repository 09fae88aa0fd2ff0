// A named-message dispatch against a virtual call through a pointer the
// compiler cannot see (bench/opaque_counter.cpp), in the same binary.
#include <benchmark/benchmark.h>

#include "bench/opaque_counter.h"
#include "engine/core/messages.h"
#include "engine/runtime.h"
#include "engine/store/memory_store.h"

namespace {

class Target : public eng::ComponentOf<Target> {
public:
    static constexpr const char* kClassName = "BenchTarget";
    static void describe(eng::ClassBuilder<Target>& b) { b.message<&Target::Hit>("Hit"); }
    void Hit(int n) { total += n; }
    long long total = 0;
};

// Two more components on the target, as game objects usually carry.
class Other : public eng::ComponentOf<Other> {
public:
    static constexpr const char* kClassName = "BenchOther";
};

struct Fixture {
    eng::MemoryStore store;
    eng::Runtime rt{[this] {
        eng::RuntimeConfig c;
        c.store = &store;
        return c;
    }()};
    eng::GameObject* object = nullptr;
    Target* target = nullptr;
    Fixture() {
        object = rt.world.create("target");
        object->add<Other>();
        object->add<eng::Volume>();
        target = object->add<Target>();
    }
};

void BM_NamedMessage(benchmark::State& state) {
    Fixture f;
    using namespace eng::literals;
    const eng::MessageArg arg{1};
    for (auto _ : state) eng::send(f.object, "Hit"_n, arg);
    benchmark::DoNotOptimize(f.target->total);
}
BENCHMARK(BM_NamedMessage);

void BM_VirtualCall(benchmark::State& state) {
    bench::Counter* c = &bench::opaqueCounter();
    for (auto _ : state) {
        benchmark::DoNotOptimize(c);
        c->hit(1);
    }
    benchmark::DoNotOptimize(c->total());
}
BENCHMARK(BM_VirtualCall);

}  // namespace
