#pragma once
// The asynchronous runtime: detached tasks on worker threads. A worker blocked on slow I/O never
// delays another task: when no worker is idle a new one is started. Workers stay parked between
// tasks, so there are as many as the most tasks that ever ran at once.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace quorvel::shell {

class TaskPool {
public:
    using Task = std::function<void()>;

    TaskPool() = default;
    TaskPool(const TaskPool&) = delete;
    TaskPool& operator=(const TaskPool&) = delete;
    ~TaskPool();  // lets queued and running tasks finish, then joins every worker

    void spawn(Task task);

    [[nodiscard]] std::size_t worker_count() const;

private:
    void work();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Task> queue_;
    std::vector<std::thread> workers_;
    std::size_t idle_ = 0;
    bool stopping_ = false;
};

}  // namespace quorvel::shell
