#pragma once
// SmallFunction<R(Args...)>: a callable held by value, for the many small
// accessors of the class tables. It takes only callables that are trivially
// copyable and at most a few words large (a captureless lambda, or one that
// captures member pointers and plain pointers), so copying it is copying its
// bytes: no allocation, and no per-callable management code, which
// std::function would generate for each of the hundreds of accessors.

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

template <class Signature>
class SmallFunction;

template <class R, class... Args>
class SmallFunction<R(Args...)> {
  public:
    static constexpr std::size_t kCapacity = 4 * sizeof(void*);

    SmallFunction() = default;
    SmallFunction(std::nullptr_t) {}

    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, SmallFunction> &&
                                                std::is_invocable_r_v<R, F&, Args...>>>
    SmallFunction(F f) {
        static_assert(std::is_trivially_copyable_v<F>, "the callable must be trivially copyable");
        static_assert(sizeof(F) <= kCapacity, "the callable is too large");
        static_assert(alignof(F) <= alignof(void*), "the callable is over-aligned");
        ::new (static_cast<void*>(storage_)) F(f);
        invoke_ = [](const unsigned char* storage, Args... args) -> R {
            const F& callable = *std::launder(reinterpret_cast<const F*>(storage));
            return callable(std::forward<Args>(args)...);
        };
    }

    explicit operator bool() const { return invoke_ != nullptr; }

    R operator()(Args... args) const { return invoke_(storage_, std::forward<Args>(args)...); }

  private:
    using Invoke = R (*)(const unsigned char*, Args...);
    alignas(void*) unsigned char storage_[kCapacity] = {};
    Invoke invoke_ = nullptr;
};
