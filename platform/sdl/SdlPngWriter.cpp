#include "platform/sdl/SdlPngWriter.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <system_error>
#include <thread>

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
template <int Channels> void FilterRowOf(const unsigned char* source, int width, uint8_t* row) {
    *row++ = 1;
    std::array<uint8_t, Channels> left{};
    for (int x = 0; x < width; ++x, source += 4)
        for (int c = 0; c < Channels; ++c) {
            *row++ = uint8_t(source[c] - left[size_t(c)]);
            left[size_t(c)] = source[c];
        }
}

void FilterRow(const unsigned char* source, int width, int channels, std::vector<uint8_t>& row) {
    if (channels == 4) FilterRowOf<4>(source, width, row.data());
    else FilterRowOf<3>(source, width, row.data());
}

// Rows [from, to) filtered and packed as raw deflate data: ended by a flush to a byte boundary, or as
// the last block of the stream when `last`. `adler` is the checksum of the filtered bytes.
bool DeflateBand(const SdlPngWriter::RowReader& rows, int width, int channels, int from, int to, bool last,
                 std::vector<uint8_t>& packed, uLong& adler) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) return false;
    std::vector<uint8_t> row(size_t(width) * size_t(channels) + 1);
    std::vector<unsigned char> source(size_t(width) * 4);
    std::array<uint8_t, 64 * 1024> chunk;
    adler = adler32(0L, Z_NULL, 0);
    const int flush = last ? Z_FINISH : Z_SYNC_FLUSH;
    int status = Z_OK;
    bool done = false;
    for (int y = from; y <= to && !done; ++y) {
        const bool end = y == to;
        if (!end) {
            rows(y, source.data());
            FilterRow(source.data(), width, channels, row);
            adler = adler32(adler, row.data(), uInt(row.size()));
            stream.next_in = row.data();
            stream.avail_in = uInt(row.size());
        }
        do {
            stream.next_out = chunk.data();
            stream.avail_out = uInt(chunk.size());
            status = deflate(&stream, end ? flush : Z_NO_FLUSH);
            if (status == Z_STREAM_ERROR) break;
            packed.insert(packed.end(), chunk.data(), chunk.data() + (chunk.size() - stream.avail_out));
        } while (stream.avail_out == 0);
        if (status == Z_STREAM_ERROR) break;
        done = end;
    }
    deflateEnd(&stream);
    return last ? status == Z_STREAM_END : status == Z_OK || status == Z_BUF_ERROR;
}

// The filtered rows as one zlib stream. Bands of rows are packed on threads of their own, each into
// deflate data of its own that the next continues, so a large picture takes a fraction of the time.
bool Deflate(const SdlPngWriter::RowReader& rows, int width, int height, int channels, std::vector<uint8_t>& packed) {
    constexpr int kRowsPerBandAtLeast = 64;
    const int threads = int(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
    const int bands = std::clamp(height / kRowsPerBandAtLeast, 1, threads);
    std::vector<std::vector<uint8_t>> pieces(static_cast<size_t>(bands));
    std::vector<uLong> adlers(static_cast<size_t>(bands));
    std::vector<char> packedWell(static_cast<size_t>(bands), 0);
    auto pack = [&](int band) {
        const int from = height * band / bands, to = height * (band + 1) / bands;
        packedWell[size_t(band)] = DeflateBand(rows, width, channels, from, to, band == bands - 1,
                                               pieces[size_t(band)], adlers[size_t(band)]);
    };
    std::vector<std::thread> helpers;
    for (int band = 1; band < bands; ++band) {
        try {
            helpers.emplace_back(pack, band);
        } catch (const std::system_error&) {
            pack(band);  // no thread to spare: packed here instead
        }
    }
    pack(0);
    for (std::thread& helper : helpers) helper.join();
    // The zlib wrapping: a header (32 KiB window, fastest level) and the checksum of all filtered bytes.
    packed = {0x78, 0x01};
    uLong adler = adler32(0L, Z_NULL, 0);
    const size_t rowBytes = size_t(width) * size_t(channels) + 1;
    for (int band = 0; band < bands; ++band) {
        if (!packedWell[size_t(band)]) return false;
        const int rowCount = height * (band + 1) / bands - height * band / bands;
        adler = adler32_combine(adler, adlers[size_t(band)], z_off_t(size_t(rowCount) * rowBytes));
        packed.insert(packed.end(), pieces[size_t(band)].begin(), pieces[size_t(band)].end());
    }
    PutBigEndian(packed, uint32_t(adler));
    return true;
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

// The rows of a picture held whole.
SdlPngWriter::RowReader RowsOf(const std::vector<unsigned char>& rgba, int width) {
    return [&rgba, width](int y, unsigned char* into) {
        std::memcpy(into, rgba.data() + size_t(y) * size_t(width) * 4, size_t(width) * 4);
    };
}

}  // namespace

std::vector<uint8_t> SdlPngWriter::Encode(const RowReader& rows, int width, int height, int channels) {
    if (width <= 0 || height <= 0 || (channels != 3 && channels != 4)) return {};
    std::vector<uint8_t> packed;
    if (!Deflate(rows, width, height, channels, packed)) return {};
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

std::vector<uint8_t> SdlPngWriter::Encode(const std::vector<unsigned char>& rgba, int width, int height, int channels) {
    if (width <= 0 || height <= 0 || rgba.size() < size_t(width) * size_t(height) * 4) return {};
    return Encode(RowsOf(rgba, width), width, height, channels);
}

bool SdlPngWriter::Save(const RowReader& rows, int width, int height, int channels, const std::string& path) {
    if (width <= 0 || height <= 0) {
        Log::Error("Saving " + path + " failed: no picture");
        return false;
    }
    return Write(Encode(rows, width, height, channels), path);
}

bool SdlPngWriter::SaveRgb(const std::vector<unsigned char>& rgba, int width, int height, const std::string& path) {
    return HasPicture(rgba, width, height, path) && Save(RowsOf(rgba, width), width, height, 3, path);
}

bool SdlPngWriter::SaveRgba(const std::vector<unsigned char>& rgba, int width, int height, const std::string& path) {
    return HasPicture(rgba, width, height, path) && Save(RowsOf(rgba, width), width, height, 4, path);
}

}  // namespace engine
