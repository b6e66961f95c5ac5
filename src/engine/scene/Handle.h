#pragma once
// Typed weak references to objects and components. A handle tests empty once its target has been
// destroyed (at the end of the frame in which Destroy was called), so holders never dangle.
#include <memory>

namespace eng {

// Shared by a target and the handles to it; `alive` goes false when the target is destroyed.
struct LifeToken {
    bool alive = true;
};

template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) { Reset(target); }

    template <typename U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other)
        : token_(other.Token()), target_(other.Raw()) {}

    void Reset(T* target) {
        if (target) {
            token_ = target->Life();
            target_ = target;
        } else {
            token_.reset();
            target_ = nullptr;
        }
    }

    T* Get() const {
        auto t = token_.lock();
        return t && t->alive ? target_ : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }

    const std::weak_ptr<LifeToken>& Token() const { return token_; }
    T* Raw() const { return target_; }

private:
    std::weak_ptr<LifeToken> token_;
    T* target_ = nullptr;
};

// Base of everything a handle can point at.
class Lifetime {
public:
    Lifetime() : life_(std::make_shared<LifeToken>()) {}
    Lifetime(const Lifetime&) : life_(std::make_shared<LifeToken>()) {}
    // Assignment keeps each object's own token: handles stay with the object, not with its value.
    Lifetime& operator=(const Lifetime&) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)
    ~Lifetime() { life_->alive = false; }

    const std::shared_ptr<LifeToken>& Life() const { return life_; }
    bool IsAlive() const { return life_->alive; }

protected:
    void MarkDead() { life_->alive = false; }

private:
    std::shared_ptr<LifeToken> life_;
};

}  // namespace eng
