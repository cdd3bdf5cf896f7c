#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A student list in comma-separated form, as spreadsheets write it. Its fields are separated by
// commas, semicolons (as spreadsheets on German or French desktops save "CSV") or tabs: the
// reader finds which from the first lines, or is told. A field that begins with a double quote
// is quoted: it runs to the closing quote, may hold separators and line breaks, and "" inside
// it is one quote. Any other field runs to the next separator or the end of the line, quotes
// included. Lines end with LF or CRLF; the last may have no end.
//
// The text is UTF-8 (a byte-order mark is skipped), UTF-16 with its byte-order mark (either
// byte order), or Windows-1252: a field whose bytes are not UTF-8 is read as Windows-1252.
// What a field keeps is what a student's entry can hold: tabs and line breaks become spaces,
// NUL and every other control character is left out, and a field is cut to
// `maxFieldCharacters` characters (the lines where that happened are listed).
//
// A quote that never closes does not swallow the rest of the file: its field runs to the end
// of its own line, the line is listed, and the lines after it are read as usual.
//
// The table keeps the fields of all rows in one buffer, so that it takes about the size of the
// file (at most five bytes for each byte of the file, for a file of nothing but line breaks).
class CsvTable
{
public:
    // The largest file read: a class list of a thousand students takes under 100 KB.
    static constexpr size_t maxBytes = size_t(64) << 20;
    static constexpr size_t maxFieldCharacters = 255;

    enum class Encoding { Utf8, Utf16LittleEndian, Utf16BigEndian };
    enum class Separator { Comma, Semicolon, Tab };
    static char separatorCharacter(Separator separator);
    // The separator of `text` (UTF-8): of comma, semicolon and tab, the one that splits most of
    // the first lines into the same number of fields, more than one, quotes respected (the
    // most fields where two do that equally well, a comma where none does).
    static Separator findSeparator(std::string_view text);

    // Reads `bytes` as a CSV file, its fields separated by `separator`, or by the one
    // findSeparator finds without it. False, with the reason in `error` and an empty table,
    // when they are more than `maxBytes`.
    bool parse(std::string_view bytes, std::string &error,
               std::optional<Separator> separator = std::nullopt);
    // Reads the file at `path`: a regular file of at most `maxBytes`, refused before anything
    // is read when it is larger. False, with the reason in `error`, when it cannot be read.
    bool readFile(const std::string &path, std::string &error,
                  std::optional<Separator> separator = std::nullopt);

    size_t rowCount() const { return m_rowStarts.size(); }
    // The line of the file where `row` (counted from 0) starts, counted from 1.
    int line(size_t row) const;
    // Field `column` of `row`, counted from 1; empty where the row does not reach it.
    std::string field(size_t row, int column) const;
    size_t fieldCount(size_t row) const;
    // Every field of `row` (for a few rows: each is a string of its own).
    std::vector<std::string> fields(size_t row) const;

    Encoding encoding() const { return m_encoding; }
    // The separator the fields were read with.
    Separator separator() const { return m_separator; }
    // The most fields of any row.
    size_t widestRow() const;
    // The lines, rising, with a field cut to `maxFieldCharacters` characters.
    const std::vector<int> &shortenedLines() const { return m_shortenedLines; }
    // The lines, rising, of quotes that never close.
    const std::vector<int> &unclosedQuoteLines() const { return m_unclosedQuoteLines; }

private:
    // The text of `bytes` as UTF-8 (UTF-16 converted into `converted`, a byte-order mark
    // skipped; UTF-16 without one is told by the zero bytes beside its commas and line ends);
    // sets the encoding.
    std::string_view asUtf8(std::string_view bytes, std::string &converted);
    void clear();
    std::string_view rowText(size_t row) const;
    // Appends one field, decoded and cleaned, to m_fields; true when it had to be cut.
    bool addField(std::string_view raw);

    // Every field of every row, each ended by `fieldEnd` (a control character, so never part
    // of a field); rows follow each other.
    std::string m_fields;
    std::vector<uint32_t> m_rowStarts; // where each row begins in m_fields
    // The line of a row is the line of the row before plus one, except after a row whose
    // quoted field spans lines: such rows are listed with their line.
    struct LineJump {
        uint32_t row;
        int line;
    };
    std::vector<LineJump> m_lineJumps;
    Encoding m_encoding = Encoding::Utf8;
    Separator m_separator = Separator::Comma;
    std::vector<int> m_shortenedLines;
    std::vector<int> m_unclosedQuoteLines;
};

// One row with all its fields as texts, for callers that want them all at once.
struct CsvRow {
    int line = 0; // where the row starts in the file, counted from 1
    std::vector<std::string> fields;

    // Field `column` counted from 1; empty where the row does not reach it.
    std::string field(int column) const;
};

// Every row of `bytes` read as CsvTable reads them, each with all its fields; nothing for more
// than CsvTable::maxBytes. Costs a string for every field: large files want CsvTable.
std::vector<CsvRow> parseCsv(std::string_view bytes);
