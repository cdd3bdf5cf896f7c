#pragma once

#include <string>
#include <string_view>

class ByteWriter;
class GradingScale;

// The grading scale record of the notes block (version 2 on), after the reasons: kept only
// for a scale other than the letters, whose thresholds stay in the settings.
//
// Layout: the tag "QLGS", the length int of what follows, the kind byte (1 bands, 2 points);
// bands: the count int (2 to 30), then per grade its name text and lower bound float (percent),
// in the order the teacher keeps them; points: the best and the worst float (at 100 % and at
// 0 %), the decimals byte (0 to 3) and a byte 1 when "/best" follows the points. A newer
// version may add fields after these, inside the length: they are skipped.
namespace gradingscaleblock
{
inline constexpr std::string_view tag = "QLGS";

void write(ByteWriter &out, const GradingScale &scale);
bool startsRecord(std::string_view bytes);
// Reads the record at the start of `bytes` (at file byte `offset`) into `scale` (keeping its
// letter thresholds); `used` is its size. False with `error` for a damaged record or a scale
// that does not pass GradingScale::check.
bool read(std::string_view bytes, size_t offset, GradingScale &scale, size_t &used,
          std::string &error);
} // namespace gradingscaleblock
