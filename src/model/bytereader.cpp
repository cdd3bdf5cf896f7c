/*
 * Reads what needs more than one raw read: texts and counts, both built on readRaw().
 */
#include "bytereader.h"

void ByteReader::fail(const char *what)
{
    if (ok()) {
        m_error = std::string(what) + " (at byte " + std::to_string(m_offset + m_position) + ")";
        // Nothing remains after this, so later reads of a byte or more fail too.
        m_position = m_bytes.size();
    }
}

std::string_view ByteReader::readTextBytes()
{
    if (!ok())
        return {};
    size_t length = static_cast<uint8_t>(readRaw<uint8_t>());
    // 0xFF announces a word, 0xFFFF in it an int: 300 is stored as FF 2C 01.
    if (length == 0xFF) {
        length = readWord();
        if (length == 0xFFFF)
            length = static_cast<uint32_t>(readInt());
    }
    if (!ok())
        return {};
    if (length > remaining()) {
        fail("a text runs past the end of the file");
        return {};
    }
    std::string_view text = m_bytes.substr(m_position, length);
    m_position += length;
    return text;
}

int ByteReader::readCount(size_t minRecordBytes)
{
    const size_t start = m_position;
    int32_t count = readInt();
    if (!ok())
        return 0;
    if (count < 0) {
        // Back to the count, so that the error names its first byte.
        m_position = start;
        fail("a negative count");
        return 0;
    }
    // Dividing cannot overflow as count * minRecordBytes could.
    if (minRecordBytes > 0 && static_cast<size_t>(count) > remaining() / minRecordBytes) {
        m_position = start;
        fail("a count larger than the rest of the file");
        return 0;
    }
    return count;
}
