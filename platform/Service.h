#pragma once
// One slot per platform interface: the implementation in force, or the
// headless one when none was installed (tests and batch runs).

namespace plat {

template <class Interface>
class ServiceSlot {
public:
    static Interface& Get() { return current_ ? *current_ : Fallback(); }
    // Installs impl (nullptr: back to the headless one); returns the previous.
    static Interface* Install(Interface* impl) {
        Interface* old = current_;
        current_ = impl;
        return old;
    }

private:
    static Interface& Fallback();  // defined beside the headless implementation
    inline static Interface* current_ = nullptr;
};

// Installs an implementation for the lifetime of the scope.
template <class Interface>
class ScopedService {
public:
    explicit ScopedService(Interface& impl) : old_(ServiceSlot<Interface>::Install(&impl)) {}
    ~ScopedService() { ServiceSlot<Interface>::Install(old_); }
    ScopedService(const ScopedService&) = delete;
    ScopedService& operator=(const ScopedService&) = delete;

private:
    Interface* old_;
};

}  // namespace plat

// Each interface header declares its fallback before use:
//   template <> Interface& ServiceSlot<Interface>::Fallback();
