#pragma once
// What a scoped setter of an outside service or seam returns: while it lives the new value is in place;
// when it goes (end of a test, of a run) the previous one is put back. Moves, never copies.
#include <functional>
#include <utility>

namespace engine {

class [[nodiscard]] ScopedRestore {
public:
    ScopedRestore() = default;
    explicit ScopedRestore(std::function<void()> restore) : restore_(std::move(restore)) {}
    ScopedRestore(ScopedRestore&& other) noexcept : restore_(std::exchange(other.restore_, nullptr)) {}
    ScopedRestore& operator=(ScopedRestore&& other) noexcept {
        if (this != &other) {
            Restore();
            restore_ = std::exchange(other.restore_, nullptr);
        }
        return *this;
    }
    ScopedRestore(const ScopedRestore&) = delete;
    ScopedRestore& operator=(const ScopedRestore&) = delete;
    ~ScopedRestore() { Restore(); }

    // Puts the previous value back now (once); the guard is empty afterwards.
    void Restore() {
        if (auto restore = std::exchange(restore_, nullptr)) restore();
    }

private:
    std::function<void()> restore_;
};

// The scoped form of a static provider setter: Provider::SetProvider and Provider::provider.
template <class Service, class Pointer> ScopedRestore UseProviderOf(Pointer provider) {
    auto previous = Service::provider();
    Service::SetProvider(std::move(provider));
    return ScopedRestore([previous = std::move(previous)] { Service::SetProvider(previous); });
}

}  // namespace engine
