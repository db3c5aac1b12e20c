#pragma once
// A weak reference to an engine-owned object (a GameObject or a Component). It reads
// as empty once its target has been destroyed, so no raw pointer outlives its target.
#include <memory>

namespace engine {

// What a referable object carries: a token whose expiry marks its destruction.
class Lifetime {
public:
    Lifetime() : token_(std::make_shared<char>(0)) {}
    Lifetime(const Lifetime&) : Lifetime() {}
    Lifetime& operator=(const Lifetime&) { return *this; }

    std::weak_ptr<const void> watch() const { return token_; }
    void end() { token_.reset(); }

private:
    std::shared_ptr<const void> token_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target) {
            target_ = target;
            alive_ = target->lifetime().watch();
        }
    }
    template <class U>
    Ref(const Ref<U>& other) : target_(other.get()), alive_(other.watch()) {}

    T* get() const { return alive_.expired() ? nullptr : target_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

    std::weak_ptr<const void> watch() const { return alive_; }

private:
    T* target_ = nullptr;
    std::weak_ptr<const void> alive_;
};

}  // namespace engine
