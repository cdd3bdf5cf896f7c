#include "csvimport.h"

#include "filestorage.h"
#include "textcodec.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>

namespace
{
constexpr char fieldEnd = '\x1F'; // the unit separator: a control character, never kept

// Whether the UTF-8 sequence at `text[i]` is a control character: C0, DEL or C1.
size_t controlLength(std::string_view text, size_t i)
{
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c == 0x7F)
        return 1;
    if (c == 0xC2 && i + 1 < text.size()) {
        const auto next = static_cast<unsigned char>(text[i + 1]);
        if (next >= 0x80 && next <= 0x9F)
            return 2;
    }
    return 0;
}

std::string tooLarge()
{
    return "the file is larger than " + std::to_string(CsvTable::maxBytes >> 20) +
           " MiB, far more than any class list";
}
// Reads the quoted field that opens at `open` into `raw`, quotes undone ("" is a quote), with
// whatever follows the closing quote up to the separator; returns where the field ends. A quote
// that never closes ends the field with its own line (`unclosed`), and the lines after it are
// read as lines of their own: only the first such quote can reach the end, as any quote after
// it is one of a pair.
size_t readQuotedField(std::string_view bytes, size_t open, char separator, int &line,
                       std::string &raw, bool &unclosed)
{
    const size_t n = bytes.size();
    const int openLine = line;
    size_t i = open + 1;
    bool closed = false;
    while (i < n) {
        if (bytes[i] == '"') {
            if (i + 1 < n && bytes[i + 1] == '"') {
                raw += '"';
                i += 2;
                continue;
            }
            ++i;
            closed = true;
            break;
        }
        if (bytes[i] == '\n')
            ++line;
        raw += bytes[i++];
    }
    unclosed = !closed;
    if (unclosed) {
        line = openLine;
        i = open + 1;
        const size_t end = std::min(bytes.find('\n', i), n);
        raw.assign(bytes.substr(i, end - i));
        i = end;
    }
    const size_t start = i;
    while (i < n && bytes[i] != separator && bytes[i] != '\n')
        ++i;
    raw.append(bytes.substr(start, i - start));
    return i;
}

// The number of fields of each of the first `rows` rows of `text` that are not blank, split by
// `separator` as CsvTable::parse splits them.
std::vector<size_t> leadingFieldCounts(std::string_view text, char separator, size_t rows)
{
    std::vector<size_t> counts;
    const size_t n = text.size();
    size_t i = 0;
    int line = 1;
    std::string raw;
    while (i < n && counts.size() < rows) {
        const size_t rowStart = i;
        size_t fields = 1;
        for (;;) {
            if (i < n && text[i] == '"') {
                bool unclosed = false;
                raw.clear();
                i = readQuotedField(text, i, separator, line, raw, unclosed);
            } else {
                while (i < n && text[i] != separator && text[i] != '\n')
                    ++i;
            }
            if (i >= n || text[i] == '\n')
                break;
            ++i;
            ++fields;
        }
        const std::string_view row = text.substr(rowStart, i - rowStart);
        if (!(row.empty() || row == "\r"))
            counts.push_back(fields);
        if (i < n)
            ++i;
    }
    return counts;
}

} // namespace

char CsvTable::separatorCharacter(Separator separator)
{
    switch (separator) {
    case Separator::Semicolon:
        return ';';
    case Separator::Tab:
        return '\t';
    case Separator::Comma:
        break;
    }
    return ',';
}

CsvTable::Separator CsvTable::findSeparator(std::string_view text)
{
    // Enough lines to see the heading and a few students; a class list seldom differs later.
    constexpr size_t rows = 20;
    // So is the first MiB: a file of one huge line is not read three times over. A row the
    // window cuts off would count too few fields, so the window ends at a line's end if it can.
    constexpr size_t windowBytes = size_t{1} << 20;
    if (text.size() > windowBytes) {
        const size_t lineEnd = text.rfind('\n', windowBytes);
        text = text.substr(0, lineEnd == std::string_view::npos ? windowBytes : lineEnd + 1);
    }
    Separator best = Separator::Comma;
    size_t bestAgreeing = 0, bestFields = 1;
    for (const Separator candidate : {Separator::Comma, Separator::Semicolon, Separator::Tab}) {
        std::map<size_t, size_t> frequency; // how many rows have so many fields
        for (const size_t count : leadingFieldCounts(text, separatorCharacter(candidate), rows))
            ++frequency[count];
        // The most frequent count of fields, the larger of two equally frequent.
        size_t fields = 1, agreeing = 0;
        for (const auto &[count, times] : frequency)
            if (times >= agreeing) {
                fields = count;
                agreeing = times;
            }
        if (fields <= 1)
            continue;
        if (agreeing > bestAgreeing || (agreeing == bestAgreeing && fields > bestFields)) {
            best = candidate;
            bestAgreeing = agreeing;
            bestFields = fields;
        }
    }
    return best;
}

void CsvTable::clear()
{
    *this = CsvTable(); // the memory of a larger file read before goes too
}

bool CsvTable::addField(std::string_view raw)
{
    // Most fields are short plain ASCII: they are kept as they are.
    if (raw.size() <= maxFieldCharacters &&
        std::all_of(raw.begin(), raw.end(), [](char ch) { return ch >= 0x20 && ch < 0x7F; })) {
        m_fields.append(raw);
        m_fields += fieldEnd;
        return false;
    }
    const std::string decoded = decodeStoredText(raw);
    const std::string_view text = decoded;
    size_t characters = 0;
    bool cut = false;
    for (size_t i = 0; i < text.size() && !cut;) {
        size_t end = i + controlLength(text, i);
        if (end != i) {
            // Line breaks and tabs part words; the other controls are noise.
            const bool space = text[i] == '\t' || text[i] == '\n' || text[i] == '\r' ||
                               text[i] == '\v' || text[i] == '\f';
            if (space && !(cut = characters == maxFieldCharacters)) {
                m_fields += ' ';
                ++characters;
            }
            i = end;
            continue;
        }
        if ((cut = characters == maxFieldCharacters))
            break;
        // The whole character: its continuation bytes with it.
        ++end;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            ++end;
        m_fields.append(text.substr(i, end - i));
        ++characters;
        i = end;
    }
    m_fields += fieldEnd;
    return cut;
}

namespace
{
// UTF-16 without its byte-order mark, told by its zero bytes: each separator and line end of a
// class list in UTF-16 is the first byte of a character (at an even place) followed by a zero
// in little-endian order, the second one (at an odd place) after a zero in big-endian order.
// UTF-8 and Windows-1252 texts hold no zero bytes; where a file has some anyway, its separators
// and line ends fall at both places and seldom beside them: UTF-16 needs nearly all of them
// to agree.
std::optional<CsvTable::Encoding> utf16WithoutMark(std::string_view bytes)
{
    if (bytes.find('\0') == std::string_view::npos)
        return std::nullopt;
    size_t separators = 0, little = 0, big = 0;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != ',' && bytes[i] != ';' && bytes[i] != '\t' && bytes[i] != '\n')
            continue;
        ++separators;
        if (i % 2 == 0 && i + 1 < bytes.size() && bytes[i + 1] == '\0')
            ++little;
        else if (i % 2 == 1 && bytes[i - 1] == '\0')
            ++big;
    }
    if (little > 3 * (separators - little))
        return CsvTable::Encoding::Utf16LittleEndian;
    if (big > 3 * (separators - big))
        return CsvTable::Encoding::Utf16BigEndian;
    return std::nullopt;
}
} // namespace

std::string_view CsvTable::asUtf8(std::string_view bytes, std::string &converted)
{
    if (bytes.substr(0, 2) == "\xFF\xFE" || bytes.substr(0, 2) == "\xFE\xFF") {
        m_encoding = bytes[0] == '\xFE' ? Encoding::Utf16BigEndian : Encoding::Utf16LittleEndian;
        converted = utf16ToUtf8(bytes.substr(2), m_encoding == Encoding::Utf16BigEndian);
        return converted;
    }
    if (const auto utf16 = utf16WithoutMark(bytes)) {
        m_encoding = *utf16;
        converted = utf16ToUtf8(bytes, m_encoding == Encoding::Utf16BigEndian);
        return converted;
    }
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        bytes.remove_prefix(3);
    return bytes;
}

bool CsvTable::parse(std::string_view bytes, std::string &error, std::optional<Separator> separator)
{
    clear();
    if (bytes.size() > maxBytes) {
        error = tooLarge();
        return false;
    }
    std::string converted;
    bytes = asUtf8(bytes, converted);
    m_separator = separator ? *separator : findSeparator(bytes);
    const char sep = separatorCharacter(m_separator);
    // Room for what the rows take, reserved once: growing by doubling would cost up to twice
    // as much (the old and the new block at once), and shrinking afterwards another copy. A
    // field takes its bytes and an end (as many as the separators and line ends it replaces); a
    // row starts at most at each line.
    m_fields.reserve(bytes.size() + 1);
    m_rowStarts.reserve(static_cast<size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1);

    const size_t n = bytes.size();
    size_t i = 0;
    int line = 1;
    int previousLine = 0;
    std::string raw; // a quoted field's bytes, quotes undone; reused
    while (i < n) {
        if (previousLine != 0 && line != previousLine + 1)
            m_lineJumps.push_back({static_cast<uint32_t>(m_rowStarts.size()), line});
        previousLine = line;
        m_rowStarts.push_back(static_cast<uint32_t>(m_fields.size()));
        const int rowLine = line;
        bool shortened = false;
        for (;;) {
            raw.clear();
            std::string_view unquoted; // an unquoted field is read in place
            const bool quoted = i < n && bytes[i] == '"';
            if (quoted) {
                bool unclosed = false;
                const int openLine = line;
                i = readQuotedField(bytes, i, sep, line, raw, unclosed);
                if (unclosed)
                    m_unclosedQuoteLines.push_back(openLine);
            } else {
                const size_t start = i;
                while (i < n && bytes[i] != sep && bytes[i] != '\n')
                    ++i;
                unquoted = bytes.substr(start, i - start);
            }
            const bool lineEnds = i >= n || bytes[i] == '\n';
            std::string_view field = quoted ? std::string_view(raw) : unquoted;
            if (lineEnds && !field.empty() && field.back() == '\r')
                field.remove_suffix(1);
            shortened = addField(field) || shortened;
            if (lineEnds)
                break;
            ++i; // the separator
        }
        if (shortened)
            m_shortenedLines.push_back(rowLine);
        if (i < n) {
            ++i; // the line feed
            ++line;
        }
    }
    return true;
}

bool CsvTable::readFile(const std::string &path, std::string &error,
                        std::optional<Separator> separator)
{
    clear();
    // Refused before reading: a file this large is no class list, and reading it would cost.
    std::error_code failed;
    const auto size = std::filesystem::file_size(path, failed);
    if (!failed && size > maxBytes) {
        error = tooLarge();
        return false;
    }
    std::string bytes;
    return readWholeFile(path, bytes, error) && parse(bytes, error, separator);
}

int CsvTable::line(size_t row) const
{
    const auto after =
        std::upper_bound(m_lineJumps.begin(), m_lineJumps.end(), row,
                         [](size_t r, const LineJump &jump) { return r < jump.row; });
    if (after == m_lineJumps.begin())
        return static_cast<int>(row) + 1;
    const LineJump &jump = *(after - 1);
    return jump.line + static_cast<int>(row - jump.row);
}

std::string_view CsvTable::rowText(size_t row) const
{
    const size_t start = m_rowStarts[row];
    const size_t end = row + 1 < m_rowStarts.size() ? m_rowStarts[row + 1] : m_fields.size();
    return std::string_view(m_fields).substr(start, end - start);
}

std::string CsvTable::field(size_t row, int column) const
{
    if (row >= m_rowStarts.size() || column < 1)
        return {};
    std::string_view text = rowText(row);
    for (int c = 1; c < column; ++c) {
        const size_t end = text.find(fieldEnd);
        if (end + 1 >= text.size())
            return {};
        text.remove_prefix(end + 1);
    }
    return std::string(text.substr(0, text.find(fieldEnd)));
}

size_t CsvTable::fieldCount(size_t row) const
{
    if (row >= m_rowStarts.size())
        return 0;
    const std::string_view text = rowText(row);
    return static_cast<size_t>(std::count(text.begin(), text.end(), fieldEnd));
}

size_t CsvTable::widestRow() const
{
    size_t widest = 0;
    for (size_t row = 0; row < rowCount(); ++row)
        widest = std::max(widest, fieldCount(row));
    return widest;
}

std::string CsvRow::field(int column) const
{
    if (column < 1 || static_cast<size_t>(column) > fields.size())
        return {};
    return fields[static_cast<size_t>(column) - 1];
}

std::vector<std::string> CsvTable::fields(size_t row) const
{
    std::vector<std::string> all;
    if (row >= m_rowStarts.size())
        return all;
    std::string_view text = rowText(row);
    for (size_t end = text.find(fieldEnd); end != std::string_view::npos;
         end = text.find(fieldEnd)) {
        all.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    return all;
}

std::vector<CsvRow> parseCsv(std::string_view bytes)
{
    CsvTable table;
    std::string error;
    std::vector<CsvRow> rows;
    if (!table.parse(bytes, error))
        return rows;
    rows.reserve(table.rowCount());
    for (size_t r = 0; r < table.rowCount(); ++r)
        rows.push_back({table.line(r), table.fields(r)});
    return rows;
}
