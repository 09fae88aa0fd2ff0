/*
 * Runs posted jobs on a fixed set of threads. tryPost queues a job under the lock and wakes one
 * worker; the destructor sets the stop flag under the same lock, wakes them all and joins them.
 */
#include "server/worker_pool.h"

namespace board {

WorkerPool::WorkerPool(int workers, std::size_t queueLimit) : limit_(queueLimit) {
    for (int i = 0; i < workers; ++i) threads_.emplace_back([this] { work(); });
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard hold(lock_);
        stopping_ = true;
        queue_.clear();
    }
    ready_.notify_all();
    for (std::thread& t : threads_) t.join();
}

bool WorkerPool::tryPost(std::function<void()> job) {
    {
        std::lock_guard hold(lock_);
        if (stopping_ || queue_.size() >= limit_) return false;
        queue_.push_back(std::move(job));
    }
    ready_.notify_one();
    return true;
}

std::size_t WorkerPool::waiting() const {
    std::lock_guard hold(lock_);
    return queue_.size();
}

void WorkerPool::work() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock hold(lock_);
            ready_.wait(hold, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) return;
            job = std::move(queue_.front());
            queue_.pop_front();
        }
        // Runs outside the lock, so others can post and take jobs meanwhile. An exception escaping
        // the job would end the process.
        job();
    }
}

}  // namespace board
