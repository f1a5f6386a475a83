/*
 * Runs queued tasks on worker threads, adding one only when too few are idle. The queue, idle
 * count and stop flag share one mutex, which is released while a task runs. Once stopping, a
 * worker leaves only when it finds the queue empty.
 */
#include "quorvel/shell/task_pool.hpp"

#include <cstdio>
#include <exception>

namespace quorvel::shell {

TaskPool::~TaskPool() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (auto& worker : workers_) {
        if (!worker.joinable()) continue;
        // The pool may die inside one of its own tasks (the task held the last handle).
        if (worker.get_id() == std::this_thread::get_id()) {
            worker.detach();
        } else {
            worker.join();
        }
    }
}

void TaskPool::spawn(Task task) {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(task));
    // The queue already counts the new task: with one idle worker and one earlier task unclaimed,
    // 1 >= 2 fails and a thread starts.
    if (idle_ >= queue_.size()) {
        wake_.notify_one();
        return;
    }
    workers_.emplace_back([this] { work(); });
}

std::size_t TaskPool::worker_count() const {
    std::lock_guard lock(mutex_);
    return workers_.size();
}

void TaskPool::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        ++idle_;
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        --idle_;
        if (queue_.empty()) return;  // stopping and nothing left
        Task task = std::move(queue_.front());
        queue_.pop_front();
        lock.unlock();
        try {
            task();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "task failed: %s\n", e.what());
        } catch (...) {
            std::fprintf(stderr, "task failed\n");
        }
        // Destroys the captures while unlocked: a destructor among them may call spawn, which
        // takes this mutex.
        task = nullptr;
        lock.lock();
    }
}

}  // namespace quorvel::shell
