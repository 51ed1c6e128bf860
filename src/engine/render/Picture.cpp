#include "engine/render/Picture.h"

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <stop_token>

// Downloads are read by the reference decoders, which are made for untrusted input; stb only writes.
#include <jpeglib.h>
#include <png.h>
#include <stb_image_write.h>

// Both libraries report an error by a jump back to the function that set it up, past their own frames and
// the callbacks here. Each function below that sets up such a jump, and each callback that it may jump past,
// holds nothing that has a destructor, and reads nothing after the jump that it changed before it: what
// lives longer belongs to its caller.

namespace ragtag {
namespace {

/// How much of a PNG the reader is given at once. It stops in the piece that holds the last row.
constexpr std::size_t PngPieceBytes = 16 << 10;

/// What the reader's callbacks share with the function that feeds it.
struct PngProgress {
    int longestSide;
    const std::stop_token& stop;
    Image& image;
    int passes = 1;
    bool complete = false;
};

PngProgress& ProgressOf(png_structp png) { return *static_cast<PngProgress*>(png_get_progressive_ptr(png)); }

// Quiet: the caller tells what a refused picture means, and libpng would otherwise print to the terminal.
[[noreturn]] void StopPng(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void IgnorePngWarning(png_structp, png_const_charp) {}

/// Once the header is in: asks for 8-bit red, green, blue and alpha, and makes room for them, unless the
/// picture is too large.
void StartPngRows(png_structp png, png_infop info) {
    PngProgress& progress = ProgressOf(png);
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    progress.passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    const auto longestSide = static_cast<png_uint_32>(progress.longestSide);
    if (width > longestSide || height > longestSide) png_error(png, "too large");
    // The rows hold four bytes to the pixel, and libpng must not write more.
    if (png_get_rowbytes(png, info) != width * 4) png_error(png, "not four bytes to the pixel");
    progress.image.width = static_cast<int>(width);
    progress.image.height = static_cast<int>(height);
    progress.image.pixels.resize(static_cast<std::size_t>(width) * height);
}

/// Each row of each pass; rows that a pass leaves alone come without pixels. With interlacing handled, the
/// last of all is the picture's last row in the seventh pass, even where some passes hold no pixel.
void TakePngRow(png_structp png, png_bytep row, png_uint_32 number, int pass) {
    PngProgress& progress = ProgressOf(png);
    if (progress.stop.stop_requested()) png_error(png, "given up");
    Image& image = progress.image;
    if (row) {
        png_progressive_combine_row(
            png, reinterpret_cast<png_bytep>(&image.pixels[std::size_t{number} * image.width]), row);
    }
    if (number + 1 == static_cast<png_uint_32>(image.height) && pass + 1 == progress.passes)
        progress.complete = true;
}

void FeedPng(png_structp png, png_infop info, std::string_view bytes, const PngProgress& progress) {
    for (std::size_t at = 0; at < bytes.size() && !progress.complete && !progress.stop.stop_requested();
         at += PngPieceBytes) {
        // libpng only reads what it is given.
        auto* piece = reinterpret_cast<png_bytep>(const_cast<char*>(bytes.data() + at));
        png_process_data(png, info, piece, std::min(PngPieceBytes, bytes.size() - at));
    }
}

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

/// Reads the picture a piece at a time, and stops as soon as its last row is in. Whatever follows is left
/// unread, unchecked and uninflated: the picture is whole by then, and a hostile file could make its
/// compressed tail inflate for seconds. False on an error, for a picture that ends before its last row, and
/// once `stop` is requested.
bool ReadPng(png_structp png, png_infop info, std::string_view bytes, PngProgress& progress) {
    if (setjmp(png_jmpbuf(png))) return false;
    // A picture is only its pixels and their transparency: colour profiles, text and the like are skipped
    // unread, so that what remains to go wrong in a good picture is an error.
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    png_set_benign_errors(png, 0);
    png_set_progressive_read_fn(png, &progress, StartPngRows, TakePngRow, nullptr);
    FeedPng(png, info, bytes, progress);
    return progress.complete;
}

/// Fills the image with red, green, blue and alpha bytes, the top row first.
bool DecodePng(std::string_view bytes, int longestSide, const std::stop_token& stop, Image& image) {
    PngReader reader;
    if (!reader.info) return false;
    PngProgress progress{longestSide, stop, image};
    return ReadPng(reader.png, reader.info, bytes, progress);
}

constexpr int MaxJpegScans = 100;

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
    explicit JpegReader(const std::stop_token& stop) : stop(stop) {
        info.err = jpeg_std_error(&errors.manager);
        errors.manager.error_exit = StopJpeg;
        errors.manager.emit_message = StopJpegOnWarning;
        progress.progress_monitor = GiveUpWhenAsked;
        info.client_data = this;
    }
    JpegReader(const JpegReader&) = delete;
    JpegReader& operator=(const JpegReader&) = delete;
    // Safe on a reader that never got as far as being created.
    ~JpegReader() { jpeg_destroy_decompress(&info); }

    // Asked between rows, and between those of each scan that a progressive picture reads before its first.
    // Each scan goes over every pixel again, and encoders make a dozen at most: a file of hundreds of tiny
    // ones would cost hundreds of times its pixels.
    static void GiveUpWhenAsked(j_common_ptr info) {
        const bool tooManyScans = reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > MaxJpegScans;
        if (static_cast<JpegReader*>(info->client_data)->stop.stop_requested() || tooManyScans)
            StopJpeg(info);
    }

    const std::stop_token& stop;
    jpeg_decompress_struct info{};
    JpegErrors errors{};
    jpeg_progress_mgr progress{};
};

/// Reads up to the pixels. False on an error.
bool ReadJpegHeader(JpegReader& reader, std::string_view bytes) {
    if (setjmp(reader.errors.stop)) return false;
    jpeg_create_decompress(&reader.info);
    // Only now, since creating clears it.
    reader.info.progress = &reader.progress;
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
bool DecodeJpeg(std::string_view bytes, int longestSide, const std::stop_token& stop, Image& image) {
    JpegReader reader(stop);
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

std::shared_ptr<const Sprite> DecodePicture(std::string_view bytes, int longestSide,
                                            const std::stop_token& stop) {
    Image image;
    const bool decoded =
        bytes.starts_with("\x89PNG\r\n\x1a\n")
            ? DecodePng(bytes, longestSide, stop, image)
            : bytes.starts_with("\xFF\xD8\xFF") && DecodeJpeg(bytes, longestSide, stop, image);
    if (!decoded) return nullptr;

    // The decoders left four bytes in each pixel: red, green, blue and alpha.
    for (std::uint32_t& pixel : image.pixels) {
        std::uint8_t rgba[4];
        std::memcpy(rgba, &pixel, sizeof rgba);
        const std::uint32_t alpha = rgba[3];
        pixel =
            alpha << 24 | rgba[0] * alpha / 255 << 16 | rgba[1] * alpha / 255 << 8 | rgba[2] * alpha / 255;
    }

    // Of the pixels, not of the file, whose tail may be long and is never read.
    const std::string_view pixels(reinterpret_cast<const char*>(image.pixels.data()),
                                  image.pixels.size() * 4);
    image.id = Image::MakeId(Image::Kind::Decoded, std::hash<std::string_view>{}(pixels) ^ image.width);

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
