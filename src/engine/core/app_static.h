#pragma once

#include <optional>
#include <stdexcept>

namespace lochos {

namespace detail {

class AppStaticBase {
public:
    AppStaticBase(const AppStaticBase &) = delete;
    AppStaticBase &operator=(const AppStaticBase &) = delete;

    static void ResetAll() {
        while (AppStaticBase *used = _lastUsed) {
            _lastUsed = used->_previous;
            used->Reset();
        }
    }

protected:
    constexpr AppStaticBase() = default;
    ~AppStaticBase() = default;

    void Enlist() {
        _previous = _lastUsed;
        _lastUsed = this;
    }

private:
    virtual void Reset() = 0;

    static inline constinit AppStaticBase *_lastUsed = nullptr;
    AppStaticBase *_previous = nullptr;
};

} // namespace detail

/// A static variable that lasts as long as the running App: it is a fresh `T{}` on first use, and
/// again in the next App of the process. A static Ref needs none of this, as it empties by itself.
/// The first use must be on the main thread.
template <class T> class AppStatic final : private detail::AppStaticBase {
public:
    constexpr AppStatic() = default;

    T &operator*() {
        if (!_value) {
            _value.emplace(Fresh{});
            Enlist();
        }
        return _value->value;
    }
    T *operator->() { return &**this; }

private:
    struct Fresh {};
    struct Holder {
        explicit Holder(Fresh) : value() {}
        T value;
    };

    void Reset() override { _value.reset(); }

    std::optional<Holder> _value;
};

/// The base of the App's parts (physics, audio and so on): gives `T::Get()` while one exists.
template <class T> class AppPart {
public:
    AppPart(const AppPart &) = delete;
    AppPart &operator=(const AppPart &) = delete;

    static T &Get() {
        if (!_current)
            throw std::logic_error("The engine is used without a running App");
        return *static_cast<T *>(_current);
    }
    static bool IsRunning() { return _current != nullptr; }

protected:
    AppPart() { _current = this; }
    ~AppPart() { _current = nullptr; }

private:
    static inline constinit AppPart *_current = nullptr;
};

} // namespace lochos
