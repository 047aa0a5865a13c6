/*
 * Shares numbered pieces of one job between the calling thread and waiting workers. Run publishes
 * the job under the mutex and raises the round number, which wakes the workers. They and the
 * caller then draw piece numbers from one atomic counter until it passes the count.
 */
#include "platform/render/BandWorkers.h"

#include <algorithm>

namespace engine {

BandWorkers::BandWorkers(int threads) {
    // Starts at 1 because the caller is a thread too: 4 starts three workers.
    for (int i = 1; i < threads; ++i) workers_.emplace_back([this] { WorkerLoop(); });
}

BandWorkers::~BandWorkers() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& worker : workers_) worker.join();
}

int BandWorkers::Suggested(int most) {
    const int cores = int(std::thread::hardware_concurrency());
    // The core count may be reported as 0, which becomes 1.
    return std::clamp(cores, 1, std::max(most, 1));
}

void BandWorkers::TakePieces(const std::function<void(int)>& work) {
    for (int piece = next_.fetch_add(1); piece < count_; piece = next_.fetch_add(1)) {
        work(piece);
        if (finished_.fetch_add(1) + 1 == count_) {
            // Taking the mutex keeps this notice from falling between Run's check of finished_ and
            // its sleep, where it would be lost.
            std::lock_guard<std::mutex> lock(mutex_);
            done_.notify_all();
        }
    }
}

void BandWorkers::Run(int count, const std::function<void(int)>& work) {
    if (count <= 0) return;
    if (workers_.empty() || count == 1) {
        for (int piece = 0; piece < count; ++piece) work(piece);
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        work_ = &work;
        count_ = count;
        next_.store(0);
        finished_.store(0);
        ++round_;
    }
    wake_.notify_all();
    TakePieces(work);
    std::unique_lock<std::mutex> lock(mutex_);
    // Done when every piece is: a worker the system has not woken yet finds nothing left and is not
    // waited for. Those already at work are, as they still hold `work`.
    done_.wait(lock, [&] { return finished_.load() == count; });
    // Cleared under the mutex, so a worker waking from here on skips the round and cannot pick up
    // a job whose caller has returned.
    work_ = nullptr;
    done_.wait(lock, [&] { return inside_ == 0; });
}

void BandWorkers::WorkerLoop() {
    unsigned long long seen = 0;
    for (;;) {
        const std::function<void(int)>* work = nullptr;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || round_ != seen; });
            if (stopping_) return;
            seen = round_;
            if (!work_) continue;  // woken too late: that round is over
            work = work_;
            ++inside_;
        }
        TakePieces(*work);
        {
            std::lock_guard<std::mutex> lock(mutex_);
            --inside_;
        }
        done_.notify_all();
    }
}

}  // namespace engine
