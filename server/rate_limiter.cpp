#include "server/rate_limiter.h"

#include <algorithm>
#include <cmath>

namespace board {

int RateLimiter::take(const std::string& key, Clock::time_point now) {
    std::lock_guard hold(lock_);
    // Full buckets say nothing a new one would not: forget them so that a
    // stream of addresses cannot grow the table without end.
    if (buckets_.size() > 100000) {
        std::erase_if(buckets_, [&](const auto& kv) {
            return kv.second.tokens + std::chrono::duration<double>(now - kv.second.at).count() * perSecond_ >= burst_;
        });
    }
    auto [it, fresh] = buckets_.try_emplace(key, Bucket{burst_, now});
    Bucket& b = it->second;
    if (!fresh) {
        b.tokens = std::min(burst_, b.tokens + std::chrono::duration<double>(now - b.at).count() * perSecond_);
        b.at = now;
    }
    if (b.tokens >= 1.0) {
        b.tokens -= 1.0;
        return 0;
    }
    if (perSecond_ <= 0) return 3600;
    return std::max(1, static_cast<int>(std::ceil((1.0 - b.tokens) / perSecond_)));
}

}  // namespace board
