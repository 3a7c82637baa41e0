#pragma once
// Standard input and output as C++ streams that know why a read or a write failed, so that
// the program can say so instead of ending as if all went well.

#include <array>
#include <stdexcept>
#include <streambuf>
#include <string>

namespace engcalc::cli {

// A read of standard input that failed; the message is the one the user sees.
class StreamFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Why a read or a write failed, in words, for an errno value.
std::string failureReason(int error);

// A descriptor 0, 1 or 2 that the caller left closed gets /dev/null opened the wrong way round
// in its place: a file the program opens later never becomes its standard input or output, and
// reading or writing it still fails as the closed descriptor did.
void holdClosedStandardDescriptors();

// Writes to a file descriptor in blocks. After a failed write every later write fails too, and
// `failure()` tells why.
class DescriptorOutput : public std::streambuf {
public:
    explicit DescriptorOutput(int fd) : fd_(fd) {
        setp(buffer_.data(), buffer_.data() + buffer_.size());
    }
    DescriptorOutput(const DescriptorOutput&) = delete;
    DescriptorOutput& operator=(const DescriptorOutput&) = delete;

    bool failed() const { return error_ != 0; }
    std::string failure() const;

protected:
    int_type overflow(int_type c) override;
    int sync() override;

private:
    bool writeBuffered();

    int fd_;
    int error_ = 0;
    std::array<char, 65536> buffer_{};
};

// Reads a file descriptor in blocks. A failed read throws StreamFault with the message.
class DescriptorInput : public std::streambuf {
public:
    explicit DescriptorInput(int fd) : fd_(fd) {}
    DescriptorInput(const DescriptorInput&) = delete;
    DescriptorInput& operator=(const DescriptorInput&) = delete;

protected:
    int_type underflow() override;

private:
    int fd_;
    std::array<char, 65536> buffer_{};
};

} // namespace engcalc::cli
