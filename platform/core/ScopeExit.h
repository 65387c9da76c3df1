#pragma once
// Runs a cleanup when a scope ends, however it ends:
//
//   aligning_ = true;
//   ScopeExit done([&] { aligning_ = false; });
//
// On a normal exit an error from the cleanup passes on to the caller. While
// an exception is already leaving the scope, the cleanup still runs and the
// first error is the one the caller sees; a second error from the cleanup is
// dropped, as two cannot travel at once.

#include <exception>
#include <utility>

template <class Cleanup>
class [[nodiscard]] ScopeExit {
  public:
    explicit ScopeExit(Cleanup cleanup)
        : cleanup_(std::move(cleanup)), exceptions_(std::uncaught_exceptions()) {}
    ~ScopeExit() noexcept(false) {
        if (!active_)
            return;
        if (std::uncaught_exceptions() > exceptions_) {
            try {
                cleanup_();
            } catch (...) {
            }
            return;
        }
        cleanup_();
    }
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

    // The cleanup will not run.
    void Dismiss() { active_ = false; }

  private:
    Cleanup cleanup_;
    int exceptions_;
    bool active_ = true;
};

// Sets a variable for the rest of the scope and gives it back its former
// value when the scope ends.
template <class T>
class [[nodiscard]] Restore {
  public:
    explicit Restore(T& variable) : variable_(variable), saved_(variable) {}
    Restore(T& variable, T value) : variable_(variable), saved_(std::move(variable)) {
        variable_ = std::move(value);
    }
    ~Restore() { variable_ = std::move(saved_); }
    Restore(const Restore&) = delete;
    Restore& operator=(const Restore&) = delete;

  private:
    T& variable_;
    T saved_;
};
