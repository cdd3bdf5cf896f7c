#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

// Appends little-endian numbers and length-prefixed texts to a byte buffer.
class ByteWriter
{
public:
    void reserve(size_t bytes) { m_bytes.reserve(bytes); }
    void writeByte(uint8_t value) { appendRaw(value); }
    void writeWord(uint16_t value) { appendRaw(value); }
    void writeShort(int16_t value) { appendRaw(value); }
    void writeInt(int32_t value) { appendRaw(value); }
    void writeFloat(float value) { appendRaw(value); }
    void writeText(std::string_view text);
    // Bytes as they are, without a length.
    void writeBytes(std::string_view bytes) { m_bytes.append(bytes); }

    // Room for `bytes` more bytes at the end, for the caller to fill with put().
    char *extend(size_t bytes)
    {
        const size_t at = m_bytes.size();
        m_bytes.resize(at + bytes);
        return m_bytes.data() + at;
    }
    // Writes `value` little-endian at `at`; gives the position after it.
    template <typename T> static char *put(char *at, T value)
    {
        static_assert(std::endian::native == std::endian::little,
                      "gradebook files are little-endian");
        std::memcpy(at, &value, sizeof(T));
        return at + sizeof(T);
    }

    const std::string &bytes() const { return m_bytes; }
    std::string takeBytes() { return std::move(m_bytes); }

private:
    template <typename T> void appendRaw(T value)
    {
        static_assert(std::endian::native == std::endian::little,
                      "gradebook files are little-endian");
        char raw[sizeof(T)];
        std::memcpy(raw, &value, sizeof(T));
        m_bytes.append(raw, sizeof(T));
    }

    std::string m_bytes;
};
