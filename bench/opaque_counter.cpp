/*
 * Keeps one running total in a function-local static, handed out only as its abstract base.
 */
#include "bench/opaque_counter.h"

namespace bench {
namespace {

class Tally : public Counter {
public:
    void hit(int n) override { total_ += n; }
    long long total() const override { return total_; }

private:
    long long total_ = 0;
};

}  // namespace

Counter& opaqueCounter() {
    static Tally tally;
    return tally;
}

}  // namespace bench
