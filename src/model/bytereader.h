#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

// Reads little-endian numbers and length-prefixed texts from a byte buffer. It never reads
// past the end: the first failure is remembered, and every later read gives zero.
class ByteReader
{
public:
    // `offset`: where `bytes` begin in the file, so that errors name the file's byte.
    explicit ByteReader(std::string_view bytes, size_t offset = 0)
        : m_bytes(bytes), m_offset(offset)
    {
    }

    uint8_t readByte() { return readRaw<uint8_t>(); }
    uint16_t readWord() { return readRaw<uint16_t>(); }
    int16_t readShort() { return readRaw<int16_t>(); }
    int32_t readInt() { return readRaw<int32_t>(); }
    float readFloat() { return readRaw<float>(); }
    // The next `count` bytes as they are, for the caller to take apart with take(); null and
    // a failure when fewer remain.
    const char *readBytes(size_t count)
    {
        if (remaining() < count) {
            fail("the file ends too early");
            return nullptr;
        }
        const char *at = m_bytes.data() + m_position;
        m_position += count;
        return at;
    }
    // The little-endian value at `at`; moves `at` past it.
    template <typename T> static T take(const char *&at)
    {
        static_assert(std::endian::native == std::endian::little,
                      "gradebook files are little-endian");
        T value;
        std::memcpy(&value, at, sizeof(T));
        at += sizeof(T);
        return value;
    }
    // A text's raw bytes, to be decoded by the caller.
    std::string_view readTextBytes();
    // A record count: fails unless 0 <= count and `count` records of at least
    // `minRecordBytes` each could still follow.
    int readCount(size_t minRecordBytes);

    bool ok() const { return m_error.empty(); }
    const std::string &error() const { return m_error; }
    size_t position() const { return m_position; }
    size_t remaining() const { return m_bytes.size() - m_position; }

private:
    template <typename T> T readRaw()
    {
        static_assert(std::endian::native == std::endian::little,
                      "gradebook files are little-endian");
        T value{};
        if (remaining() < sizeof(T)) {
            fail("the file ends too early");
            return value;
        }
        std::memcpy(&value, m_bytes.data() + m_position, sizeof(T));
        m_position += sizeof(T);
        return value;
    }
    void fail(const char *what);

    std::string_view m_bytes;
    size_t m_offset = 0;
    size_t m_position = 0;
    std::string m_error;
};
