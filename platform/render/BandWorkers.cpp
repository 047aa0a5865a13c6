#include "platform/render/BandWorkers.h"

#include <algorithm>

namespace engine {

BandWorkers::BandWorkers(int threads) {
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
    return std::clamp(cores, 1, std::max(most, 1));
}

void BandWorkers::TakePieces() {
    for (int piece = next_.fetch_add(1); piece < count_; piece = next_.fetch_add(1)) (*work_)(piece);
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
        busy_ = int(workers_.size());
        ++round_;
    }
    wake_.notify_all();
    TakePieces();
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [this] { return busy_ == 0; });
    work_ = nullptr;
}

void BandWorkers::WorkerLoop() {
    unsigned long long seen = 0;
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || round_ != seen; });
            if (stopping_) return;
            seen = round_;
        }
        TakePieces();
        {
            std::lock_guard<std::mutex> lock(mutex_);
            --busy_;
        }
        done_.notify_one();
    }
}

}  // namespace engine
