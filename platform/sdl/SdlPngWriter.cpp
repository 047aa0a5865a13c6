#include "platform/sdl/SdlPngWriter.h"

#include <zlib.h>

#include <array>
#include <cstring>

#include "platform/core/Log.h"
#include "platform/prefs/DataFile.h"

namespace engine {
namespace {

void PutBigEndian(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(value >> shift));
}

// One chunk: length, type, data and the CRC of type and data.
void PutChunk(std::vector<uint8_t>& out, const char (&type)[5], const uint8_t* data, size_t length) {
    PutBigEndian(out, uint32_t(length));
    const size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    if (length) out.insert(out.end(), data, data + length);
    const uLong crc = crc32(0L, out.data() + typeAt, uInt(4 + length));
    PutBigEndian(out, uint32_t(crc));
}

// One row with the "Sub" filter: each byte minus the same channel of the pixel to its left.
void FilterRow(const unsigned char* source, int width, int channels, std::vector<uint8_t>& row) {
    row[0] = 1;
    std::array<uint8_t, 4> left{};
    for (int x = 0; x < width; ++x)
        for (int c = 0; c < channels; ++c) {
            const uint8_t value = source[size_t(x) * 4 + size_t(c)];
            row[1 + size_t(x) * size_t(channels) + size_t(c)] = uint8_t(value - left[size_t(c)]);
            left[size_t(c)] = value;
        }
}

// The filtered rows packed as one zlib stream, a row at a time, so no copy of the whole picture is made.
bool Deflate(const std::vector<unsigned char>& rgba, int width, int height, int channels, std::vector<uint8_t>& packed) {
    z_stream stream{};
    if (deflateInit(&stream, Z_BEST_SPEED) != Z_OK) return false;
    std::vector<uint8_t> row(size_t(width) * size_t(channels) + 1);
    std::array<uint8_t, 64 * 1024> chunk;
    int status = Z_OK;
    for (int y = 0; y <= height && status != Z_STREAM_END; ++y) {
        const bool last = y == height;
        if (!last) {
            FilterRow(rgba.data() + size_t(y) * size_t(width) * 4, width, channels, row);
            stream.next_in = row.data();
            stream.avail_in = uInt(row.size());
        }
        do {
            stream.next_out = chunk.data();
            stream.avail_out = uInt(chunk.size());
            status = deflate(&stream, last ? Z_FINISH : Z_NO_FLUSH);
            if (status == Z_STREAM_ERROR) break;
            packed.insert(packed.end(), chunk.data(), chunk.data() + (chunk.size() - stream.avail_out));
        } while (stream.avail_out == 0 || (last && status != Z_STREAM_END));
        if (status == Z_STREAM_ERROR) break;
    }
    deflateEnd(&stream);
    return status == Z_STREAM_END;
}

bool Write(const std::vector<uint8_t>& png, const std::string& path) {
    if (png.empty()) {
        Log::Error("Saving " + path + " failed: the picture could not be encoded");
        return false;
    }
    if (std::string problem = DataFile::WriteWhole(path, png); !problem.empty()) {
        Log::Error("Saving " + path + " failed: " + problem);
        return false;
    }
    return true;
}

bool HasPicture(const std::vector<unsigned char>& rgba, int width, int height, const std::string& path) {
    if (width > 0 && height > 0 && rgba.size() >= size_t(width) * size_t(height) * 4) return true;
    Log::Error("Saving " + path + " failed: no picture");
    return false;
}

}  // namespace

std::vector<uint8_t> SdlPngWriter::Encode(const std::vector<unsigned char>& rgba, int width, int height, int channels) {
    if (width <= 0 || height <= 0 || (channels != 3 && channels != 4) ||
        rgba.size() < size_t(width) * size_t(height) * 4)
        return {};
    std::vector<uint8_t> packed;
    if (!Deflate(rgba, width, height, channels, packed)) return {};
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    png.reserve(packed.size() + 64);
    std::vector<uint8_t> header;
    PutBigEndian(header, uint32_t(width));
    PutBigEndian(header, uint32_t(height));
    // 8 bits a channel; colour type 2 (RGB) or 6 (RGBA); deflate, adaptive filters, no interlace.
    header.insert(header.end(), {8, uint8_t(channels == 4 ? 6 : 2), 0, 0, 0});
    PutChunk(png, "IHDR", header.data(), header.size());
    PutChunk(png, "IDAT", packed.data(), packed.size());
    PutChunk(png, "IEND", nullptr, 0);
    return png;
}

bool SdlPngWriter::SaveRgb(const std::vector<unsigned char>& rgba, int width, int height, const std::string& path) {
    return HasPicture(rgba, width, height, path) && Write(Encode(rgba, width, height, 3), path);
}

bool SdlPngWriter::SaveRgba(const std::vector<unsigned char>& rgba, int width, int height, const std::string& path) {
    return HasPicture(rgba, width, height, path) && Write(Encode(rgba, width, height, 4), path);
}

}  // namespace engine
