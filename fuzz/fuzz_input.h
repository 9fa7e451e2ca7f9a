#pragma once
// Helpers shared by the fuzz targets: taking structured values off the front of the input, and the
// invariant check that turns a broken invariant into a crash the fuzzer records.
#include <QByteArray>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

[[noreturn]] inline void fail(const char* what, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: invariant broken: %s\n", file, line, what);
    std::abort();
}

#define FUZZ_REQUIRE(condition) ((condition) ? void(0) : ::fuzz::fail(#condition, __FILE__, __LINE__))

// Reads values off the front of the input; past the end every value is 0 and every byte run empty.
class Input {
public:
    Input(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    size_t remaining() const { return size_ - position_; }

    uint8_t byte() { return position_ < size_ ? data_[position_++] : 0; }

    uint32_t u32() {
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i) value = value << 8 | byte();
        return value;
    }

    // A value in [low, high].
    int64_t in_range(int64_t low, int64_t high) {
        // Unsigned arithmetic: the full int64_t range has a span of 2^64, which wraps to 0.
        const uint64_t span = uint64_t(high) - uint64_t(low) + 1;
        const uint64_t high_word = u32();
        const uint64_t raw = high_word << 32 | u32();
        return int64_t(uint64_t(low) + (span == 0 ? raw : raw % span));
    }

    // Up to `length` bytes.
    QByteArray bytes(size_t length) {
        const size_t taken = length < remaining() ? length : remaining();
        QByteArray run(reinterpret_cast<const char*>(data_ + position_), qsizetype(taken));
        position_ += taken;
        return run;
    }

    // A run whose length is the next byte.
    QByteArray short_bytes() { return bytes(byte()); }

    QByteArray rest() { return bytes(remaining()); }

private:
    const uint8_t* data_;
    size_t size_;
    size_t position_ = 0;
};

}  // namespace fuzz
