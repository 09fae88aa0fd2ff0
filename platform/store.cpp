#include "platform/store.h"

namespace plat {

void Store::pump() {
    // Without a listener the events wait; a listener that pumps again gets nothing new.
    if (pumping_ || !listener_ || queue_.empty()) return;
    pumping_ = true;
    // Events posted while these are handed out wait for the next pump.
    std::vector<Event> due;
    due.swap(queue_);
    for (const Event& e : due)
        if (listener_) e(*listener_);
    // A listener that left meanwhile: what it did not get is lost with it.
    pumping_ = false;
}

}  // namespace plat
