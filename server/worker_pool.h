#pragma once
// A fixed number of worker threads fed from a queue of bounded length: a
// job that finds the queue full is refused at once (the server answers 503)
// instead of waiting in a queue that grows without limit.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace board {

class WorkerPool {
public:
    WorkerPool(int workers, std::size_t queueLimit);
    ~WorkerPool();  // finishes the jobs taken, drops those waiting
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // False when the queue already holds queueLimit jobs.
    bool tryPost(std::function<void()> job);
    std::size_t waiting() const;
    int workers() const { return static_cast<int>(threads_.size()); }

private:
    void work();

    std::size_t limit_;
    mutable std::mutex lock_;
    std::condition_variable ready_;
    std::deque<std::function<void()>> queue_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace board
