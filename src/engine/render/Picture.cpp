#include "engine/render/Picture.h"

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>

// Downloads are read by the reference decoders, which are made for untrusted input; stb only writes.
#include <jpeglib.h>
#include <png.h>
#include <stb_image_write.h>

// Both libraries report an error by a jump back to the function that set it up, past their own frames and
// the callbacks here. Each function below that sets up such a jump holds nothing that has a destructor, and
// reads nothing after the jump that it changed before it: what lives longer belongs to its caller.

namespace ragtag {
namespace {

struct PngInput {
    std::string_view bytes;
    std::size_t at = 0;
};

void ReadPngBytes(png_structp png, png_bytep out, std::size_t count) {
    PngInput& input = *static_cast<PngInput*>(png_get_io_ptr(png));
    if (count > input.bytes.size() - input.at) png_error(png, "the file ends early");
    std::memcpy(out, input.bytes.data() + input.at, count);
    input.at += count;
}

// Quiet: the caller tells what a refused picture means, and libpng would otherwise print to the terminal.
[[noreturn]] void StopPng(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void IgnorePngWarning(png_structp, png_const_charp) {}

struct PngReader {
    PngReader() {
        png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, StopPng, IgnorePngWarning);
        if (png) info = png_create_info_struct(png);
    }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    ~PngReader() { png_destroy_read_struct(&png, &info, nullptr); }

    png_structp png = nullptr;
    png_infop info = nullptr;
};

/// Reads up to the pixels, and asks for them as 8-bit red, green, blue and alpha. False on an error.
bool ReadPngHeader(png_structp png, png_infop info) {
    if (setjmp(png_jmpbuf(png))) return false;
    // A picture is only its pixels and their transparency: colour profiles, text and the like are skipped
    // unread, so that what remains to go wrong in a good picture is an error.
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    png_set_benign_errors(png, 0);
    png_read_info(png, info);
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    return true;
}

/// Reads the pixels. False on an error. What follows the last row is left unread: the picture is whole by
/// then, and a hostile file could make its compressed tail inflate for seconds.
bool ReadPngPixels(png_structp png, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_image(png, rows);
    return true;
}

/// Fills the image with red, green, blue and alpha bytes, the top row first.
bool DecodePng(std::string_view bytes, int longestSide, Image& image) {
    PngReader reader;
    if (!reader.info) return false;
    PngInput input{bytes};
    png_set_read_fn(reader.png, &input, ReadPngBytes);
    if (!ReadPngHeader(reader.png, reader.info)) return false;
    const png_uint_32 width = png_get_image_width(reader.png, reader.info);
    const png_uint_32 height = png_get_image_height(reader.png, reader.info);
    if (width > static_cast<png_uint_32>(longestSide) || height > static_cast<png_uint_32>(longestSide))
        return false;
    // The rows below hold four bytes to the pixel, and libpng must not write more.
    if (png_get_rowbytes(reader.png, reader.info) != width * 4) return false;

    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    image.pixels.resize(static_cast<std::size_t>(width) * height);
    std::vector<png_bytep> rows(height);
    for (png_uint_32 y = 0; y < height; ++y) rows[y] = reinterpret_cast<png_bytep>(&image.pixels[y * width]);
    return ReadPngPixels(reader.png, rows.data());
}

struct JpegErrors {
    jpeg_error_mgr manager;  // first, since the library hands back a pointer to it
    std::jmp_buf stop;
};

// As quiet as the PNG's.
[[noreturn]] void StopJpeg(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->stop, 1);
}
// A warning says that the data is damaged and the decoder makes up what is missing: that is refused too.
void StopJpegOnWarning(j_common_ptr info, int level) {
    if (level < 0) StopJpeg(info);
}

struct JpegReader {
    JpegReader() {
        info.err = jpeg_std_error(&errors.manager);
        errors.manager.error_exit = StopJpeg;
        errors.manager.emit_message = StopJpegOnWarning;
    }
    JpegReader(const JpegReader&) = delete;
    JpegReader& operator=(const JpegReader&) = delete;
    // Safe on a reader that never got as far as being created.
    ~JpegReader() { jpeg_destroy_decompress(&info); }

    jpeg_decompress_struct info{};
    JpegErrors errors{};
};

/// Reads up to the pixels. False on an error.
bool ReadJpegHeader(JpegReader& reader, std::string_view bytes) {
    if (setjmp(reader.errors.stop)) return false;
    jpeg_create_decompress(&reader.info);
    jpeg_mem_src(&reader.info, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&reader.info, TRUE);
    return true;
}

/// Reads the pixels as red, green, blue and alpha into rows of the picture's width. False on an error.
bool ReadJpegPixels(JpegReader& reader, unsigned char* pixels) {
    if (setjmp(reader.errors.stop)) return false;
    jpeg_decompress_struct& info = reader.info;
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = pixels + static_cast<std::size_t>(info.output_scanline) * info.output_width * 4;
        jpeg_read_scanlines(&info, &row, 1);
    }
    return true;
}

/// Like `DecodePng`.
bool DecodeJpeg(std::string_view bytes, int longestSide, Image& image) {
    JpegReader reader;
    if (!ReadJpegHeader(reader, bytes)) return false;
    const JDIMENSION width = reader.info.image_width, height = reader.info.image_height;
    if (width > static_cast<JDIMENSION>(longestSide) || height > static_cast<JDIMENSION>(longestSide))
        return false;

    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    image.pixels.resize(static_cast<std::size_t>(width) * height);
    return ReadJpegPixels(reader, reinterpret_cast<unsigned char*>(image.pixels.data()));
}

}  // namespace

std::shared_ptr<const Sprite> DecodePicture(std::string_view bytes, int longestSide) {
    Image image{.id = Image::MakeId(Image::Kind::Decoded, std::hash<std::string_view>{}(bytes))};
    const bool decoded = bytes.starts_with("\x89PNG\r\n\x1a\n")
                             ? DecodePng(bytes, longestSide, image)
                             : bytes.starts_with("\xFF\xD8\xFF") && DecodeJpeg(bytes, longestSide, image);
    if (!decoded) return nullptr;

    // The decoders left four bytes in each pixel: red, green, blue and alpha.
    for (std::uint32_t& pixel : image.pixels) {
        std::uint8_t rgba[4];
        std::memcpy(rgba, &pixel, sizeof rgba);
        const std::uint32_t alpha = rgba[3];
        pixel =
            alpha << 24 | rgba[0] * alpha / 255 << 16 | rgba[1] * alpha / 255 << 8 | rgba[2] * alpha / 255;
    }

    auto sprite = std::make_shared<Sprite>();
    sprite->bounds = Rect::Around({}, {static_cast<float>(image.width), static_cast<float>(image.height)});
    sprite->images.push_back(std::move(image));
    return sprite;
}

bool SavePng(const Image& image, const std::string& path) {
    if (image.pixels.empty()) return false;
    std::vector<unsigned char> rgb;
    rgb.reserve(image.pixels.size() * 3);
    for (const std::uint32_t pixel : image.pixels) {
        for (const int shift : {16, 8, 0}) rgb.push_back(static_cast<unsigned char>(pixel >> shift));
    }
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    return stbi_write_png(path.c_str(), image.width, image.height, 3, rgb.data(), image.width * 3) != 0;
}

}  // namespace ragtag
