/*
 * Puts a text behind the shortest length prefix that ByteReader::readTextBytes takes apart again.
 */
#include "bytewriter.h"

void ByteWriter::writeText(std::string_view text)
{
    const size_t length = text.size();
    if (length < 0xFF) {
        m_bytes += static_cast<char>(length);
    } else if (length < 0xFFFE) {
        m_bytes += '\xFF';
        writeWord(static_cast<uint16_t>(length));
    } else {
        // A length of 0xFFFE comes here too.
        m_bytes += '\xFF';
        writeWord(0xFFFF);
        writeInt(static_cast<int32_t>(static_cast<uint32_t>(length)));
    }
    m_bytes.append(text);
}
