/*
 * Turns a grading scale into a tagged, length-prefixed record and back. Writing fills a separate
 * buffer first, because the length has to go out before the contents. Reading checks the frame,
 * then the kind and its fields, then the scale as a whole, and hands over a result only when all
 * of that passed.
 */
#include "gradingscaleblock.h"

#include "bytereader.h"
#include "bytewriter.h"
#include "gradingscale.h"
#include "textcodec.h"

namespace gradingscaleblock
{

void write(ByteWriter &out, const GradingScale &scale)
{
    ByteWriter contents;
    contents.writeByte(static_cast<uint8_t>(scale.kind));
    if (scale.kind == GradingScale::Kind::Bands) {
        contents.writeInt(static_cast<int32_t>(scale.bands.size()));
        for (const GradingScale::Band &band : scale.bands) {
            contents.writeText(band.name);
            contents.writeFloat(band.lower);
        }
    } else {
        contents.writeFloat(scale.best);
        contents.writeFloat(scale.worst);
        contents.writeByte(static_cast<uint8_t>(scale.decimals));
        contents.writeByte(scale.showTop ? 1 : 0);
    }
    const std::string bytes = contents.takeBytes();
    out.writeBytes(tag);
    out.writeInt(static_cast<int32_t>(bytes.size()));
    out.writeBytes(bytes);
}

bool startsRecord(std::string_view bytes)
{
    return bytes.substr(0, tag.size()) == tag;
}

bool read(std::string_view bytes, size_t offset, GradingScale &scale, size_t &used,
          std::string &error)
{
    // The min keeps substr from throwing when fewer bytes than the tag are left; the check below
    // then rejects the record.
    ByteReader header(bytes.substr(std::min(bytes.size(), tag.size())), offset + tag.size());
    const int32_t length = header.readInt();
    // At least the kind byte must be there, and the length may not reach past the bytes at hand.
    if (!startsRecord(bytes) || !header.ok() || length < 1 || size_t(length) > header.remaining()) {
        error = "the grading scale is cut short (at byte " + std::to_string(offset) + ")";
        return false;
    }
    const size_t contentsAt = tag.size() + 4;
    // Limited to the record's own length, so a damaged field cannot read on into what follows.
    ByteReader in(bytes.substr(contentsAt, size_t(length)), offset + contentsAt);
    GradingScale read;
    // The record holds no letter thresholds, so the caller's are carried over before `scale` is
    // replaced.
    read.letters = scale.letters;
    const uint8_t kind = in.readByte();
    if (kind == static_cast<uint8_t>(GradingScale::Kind::Bands)) {
        read.kind = GradingScale::Kind::Bands;
        const int count = in.readCount(1 + 4);
        for (int i = 0; i < count && in.ok(); ++i) {
            const std::string_view name = in.readTextBytes();
            const float lower = in.readFloat();
            read.bands.push_back({decodeStoredText(name), lower});
        }
    } else if (kind == static_cast<uint8_t>(GradingScale::Kind::Points)) {
        read.kind = GradingScale::Kind::Points;
        read.best = in.readFloat();
        read.worst = in.readFloat();
        read.decimals = in.readByte();
        const uint8_t top = in.readByte();
        read.showTop = top == 1;
        if (in.ok() && top > 1) {
            error = "the grading scale is damaged: a flag is neither 0 nor 1";
            return false;
        }
    } else {
        error = "the grading scale has an unknown kind " + std::to_string(kind) + " (at byte " +
                std::to_string(offset + contentsAt) + ")";
        return false;
    }
    if (!in.ok()) {
        error = "the grading scale is damaged: " + in.error();
        return false;
    }
    if (const GradingScale::Check found = read.check(); !found) {
        error = "the grading scale is damaged: " + GradingScale::describe(found);
        return false;
    }
    // Reached only after the checks above, so a failed read leaves `scale` and `used` as they
    // were.
    scale = std::move(read);
    // Counts the whole length, with any fields after the known ones: a length of 11 gives 4 + 4 +
    // 11 = 19.
    used = contentsAt + size_t(length);
    return true;
}

} // namespace gradingscaleblock
