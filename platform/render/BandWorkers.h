#pragma once
// A few threads that share out numbered pieces of work (bands of a picture) with the calling thread.
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class BandWorkers {
public:
    // `threads` counts the caller too: 1 runs everything on the calling thread.
    explicit BandWorkers(int threads);
    ~BandWorkers();
    BandWorkers(const BandWorkers&) = delete;
    BandWorkers& operator=(const BandWorkers&) = delete;

    int threads() const { return int(workers_.size()) + 1; }
    // Calls work(0) .. work(count - 1), each once, spread over the threads; returns when all are done.
    // `work` must not throw.
    void Run(int count, const std::function<void(int)>& work);

    // One thread per core, at most `most`.
    static int Suggested(int most);

private:
    void WorkerLoop();
    void TakePieces(const std::function<void(int)>& work);

    std::vector<std::thread> workers_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    const std::function<void(int)>* work_ = nullptr;
    int count_ = 0;
    std::atomic<int> next_{0};
    std::atomic<int> finished_{0};
    // Workers holding this round's work.
    int inside_ = 0;
    unsigned long long round_ = 0;
    bool stopping_ = false;
};

}  // namespace engine
