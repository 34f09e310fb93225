/*
 * Turns a Cairo image surface into JPEG bytes in memory through libjpeg, one row at a time, and
 * chooses between JPEG and PNG from a path's extension. The libjpeg calls depend on their order:
 * error manager, create, destination, settings, start, rows, finish, destroy.
 */
#include "assetgen/writers/JpegEncoder.h"

#include "assetgen/painters/Canvas.h"

// jpeglib.h uses FILE and size_t without including what declares them.
#include <cstdio>

#include <jpeglib.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace assetgen {
namespace {

// Looks only at what follows the last dot, in lower case: "sky.JPG" is a JPEG, "sky.jpg.png" is
// not.
bool namesJpeg(const std::string& path) {
    const size_t dot = path.rfind('.');
    if (dot == std::string::npos) {
        return false;
    }
    std::string ext = path.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == "jpg" || ext == "jpeg";
}

}  // namespace

std::string JpegEncoder::encode(const Canvas& canvas, int quality) {
    cairo_surface_t* surface = canvas.surface();
    // Completes pending drawing, as the pixels are read straight from memory below.
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* pixels = cairo_image_surface_get_data(surface);

    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // Set before the create call, which may already report errors through it.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so that is set first; the quality follows, as
    // the defaults would overwrite it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);

    // Cairo keeps premultiplied ARGB in native-endian words: the colour channels already are the
    // picture laid over black.
    std::vector<unsigned char> row(static_cast<size_t>(width) * 3);
    // jpeg_write_scanlines advances next_scanline, which ends the loop. Rows are found by stride,
    // since Cairo may pad them.
    while (info.next_scanline < info.image_height) {
        const auto* words =
            reinterpret_cast<const uint32_t*>(pixels + static_cast<size_t>(info.next_scanline) * stride);
        for (int x = 0; x < width; ++x) {
            const uint32_t argb = words[x];
            // The cast keeps the low byte: 0xFF336699 gives 0x33, 0x66, 0x99.
            row[x * 3 + 0] = static_cast<unsigned char>(argb >> 16);
            row[x * 3 + 1] = static_cast<unsigned char>(argb >> 8);
            row[x * 3 + 2] = static_cast<unsigned char>(argb);
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // The buffer and size are final only after the finish call. libjpeg allocated the memory, and
    // freeing it falls to the caller, so the bytes are copied out first.
    std::string bytes(reinterpret_cast<const char*>(buffer), size);
    std::free(buffer);
    return bytes;
}

std::string JpegEncoder::encodeFor(const std::string& path, const Canvas& canvas) {
    return namesJpeg(path) ? encode(canvas) : canvas.encodePng();
}

}  // namespace assetgen
