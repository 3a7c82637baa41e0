#include "standard_streams.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace engcalc::cli {

std::string failureReason(int error) {
    switch (error) {
    case ENOSPC:
        return "设备上没有剩余空间";
    case EDQUOT:
        return "超出了磁盘配额";
    case EFBIG:
        return "文件过大";
    case EISDIR:
        return "是一个目录";
    case EBADF:
        return "没有打开";
    case EIO:
        return "输入输出错误";
    case EPIPE:
        return "管道的读取端已关闭";
    default:
        return std::strerror(error);
    }
}

void holdClosedStandardDescriptors() {
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (fcntl(fd, F_GETFD) == -1 && errno == EBADF) {
            // open() takes the lowest free descriptor, which is this one
            const int held = open("/dev/null", fd == STDIN_FILENO ? O_WRONLY : O_RDONLY);
            if (held != fd && held >= 0) {
                close(held);
            }
        }
    }
}

std::string DescriptorOutput::failure() const {
    return "无法写入标准输出：" + failureReason(error_);
}

bool DescriptorOutput::writeBuffered() {
    const char* next = pbase();
    while (error_ == 0 && next < pptr()) {
        const ssize_t n = write(fd_, next, static_cast<std::size_t>(pptr() - next));
        if (n > 0) {
            next += n;
        } else if (n < 0 && errno != EINTR) {
            error_ = errno;
        }
    }
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return error_ == 0;
}

DescriptorOutput::int_type DescriptorOutput::overflow(int_type c) {
    if (!writeBuffered()) {
        return traits_type::eof();
    }
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

int DescriptorOutput::sync() {
    return writeBuffered() ? 0 : -1;
}

DescriptorInput::int_type DescriptorInput::underflow() {
    if (gptr() < egptr()) {
        return traits_type::to_int_type(*gptr());
    }
    ssize_t n;
    do {
        n = read(fd_, buffer_.data(), buffer_.size());
    } while (n < 0 && errno == EINTR);
    if (n < 0) {
        throw StreamFault("无法读取标准输入：" + failureReason(errno));
    }
    setg(buffer_.data(), buffer_.data(), buffer_.data() + n);
    return n == 0 ? traits_type::eof() : traits_type::to_int_type(*gptr());
}

} // namespace engcalc::cli
