#pragma once

#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

/// Passes a system call's result on, or throws its errno as a std::system_error.
template <typename Result>
Result orThrow(Result result) {
    if (result < 0) throw std::system_error(errno, std::generic_category());
    return result;
}

/// Owns a descriptor. A negative one stands for none.
class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int descriptor) : descriptor(descriptor) {}
    FileDescriptor(FileDescriptor&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        std::swap(descriptor, other.descriptor);
        return *this;
    }
    ~FileDescriptor() {
        if (isOpen()) close(descriptor);
    }

    int get() const { return descriptor; }
    bool isOpen() const { return descriptor >= 0; }

private:
    int descriptor = -1;
};
