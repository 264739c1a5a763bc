/*
 * Writes small PNG files with libpng in many colour types and depths, decodes them with the engine
 * and compares every pixel with values worked out by hand. A short list of samples is repeated
 * over the whole picture, and the expected pixels repeat in the same rhythm, so each case needs
 * only a few numbers. Files that are cut short must be refused altogether.
 */
#include <gmock/gmock.h>
#include <png.h>

#include <optional>

#include "engine/graphics/Image.h"
#include "tests/support/Picture.h"

namespace engine {
namespace {

using support::Pixel;

// Big enough for every pass of an interlaced picture to hold pixels.
constexpr int kSide = 8;

const png_color kPalette[] = {{255, 0, 0}, {0, 128, 255}, {128, 64, 32}};
const png_byte kPaletteAlpha[] = {255, 128};  // the last colour has none, so it is opaque

// A PNG whose pixels, row after row, go round `samples`: the file's values of one pixel each, or a palette index.
struct PngFile {
    int type = PNG_COLOR_TYPE_RGB;
    int depth = 8;
    // The inner lists hold one value per channel and must all be as long as the first, from which
    // the row size is taken. The outer list must not be empty, as it is used as a divisor.
    std::vector<std::vector<int>> samples;
    std::optional<png_color_16> transparent = {};  // tRNS for a picture without a palette
    bool interlaced = false;
    bool linear = false;  // says gAMA 1.0

    std::string Write() const;
};

// libpng calls this with each piece of output; the pointer it gives back is the string that was
// passed to png_set_write_fn.
void Append(png_structp png, png_bytep data, std::size_t length) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<char*>(data), length);
}

// Packs the samples bit by bit, highest bit first, as PNG stores them. Two-bit samples 0, 1, 2, 3
// become 00 01 10 11, the byte 0x1B, and a 16-bit sample gets its high byte first without any
// special case.
std::vector<png_byte> Row(const PngFile& file, int row) {
    const std::size_t channels = file.samples.front().size();
    // Adding 7 rounds up to whole bytes. Eight two-bit grey pixels need 16 bits, so (16 + 7) / 8 =
    // 2 bytes.
    std::vector<png_byte> bytes((kSide * channels * file.depth + 7) / 8);
    int position = 0;
    for (int column = 0; column < kSide; ++column) {
        // The count runs on from row to row: with three samples, row 1 begins at 8 % 3 = 2, so the
        // columns differ between rows and a mix-up of rows shows.
        for (const int value : file.samples[(row * kSide + column) % file.samples.size()]) {
            for (int bit = file.depth - 1; bit >= 0; --bit, ++position) {
                if (((value >> bit) & 1) != 0) bytes[position / 8] |= 0x80 >> (position % 8);
            }
        }
    }
    return bytes;
}

std::string PngFile::Write() const {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    std::string bytes;
    png_set_write_fn(png, &bytes, Append, nullptr);
    png_set_IHDR(png, info, kSide, kSide, depth, type, interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (linear) png_set_gAMA_fixed(png, info, PNG_GAMMA_LINEAR);
    if (type == PNG_COLOR_TYPE_PALETTE) {
        png_set_PLTE(png, info, kPalette, std::size(kPalette));
        png_set_tRNS(png, info, kPaletteAlpha, std::size(kPaletteAlpha), nullptr);
    }
    // Without a palette, tRNS holds a single colour instead of a table of alphas, hence the null
    // table and the zero count.
    if (transparent) png_set_tRNS(png, info, nullptr, 0, &*transparent);
    png_write_info(png, info);

    std::vector<std::vector<png_byte>> rows(kSide);
    std::vector<png_bytep> pointers(kSide);
    // The rows are kept in `rows` because libpng only gets pointers to them, and they must live
    // until the image is written. An interlaced picture is written in several passes over the same
    // rows.
    for (int row = 0; row < kSide; ++row) pointers[row] = (rows[row] = Row(*this, row)).data();
    png_write_image(png, pointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

std::vector<Pixel> Pixels(const Image& image) {
    std::vector<Pixel> pixels;
    for (std::size_t i = 0; i < image.pixels.size(); i += Image::kBytesPerPixel) {
        pixels.push_back({image.pixels[i], image.pixels[i + 1], image.pixels[i + 2], image.pixels[i + 3]});
    }
    return pixels;
}

// Sixteen bits scale to eight with rounding: 0x10FF is nearer 17 than 16, and 0xFF00 nearer 254 than 255.
TEST(Pictures, DecodeToTheFilesOwnPixelsWhateverTheirKind) {
    struct Case {
        const char* kind;
        PngFile file;
        // A pixel given with three values is opaque. There must be as many pixels here as samples,
        // or the two would drift apart.
        std::vector<Pixel> decoded;  // premultiplied, going round as the samples do
    };
    // Colours are multiplied by alpha and rounded: the second palette colour, 0, 128, 255 at alpha
    // 128, becomes 0, 64, 128. Grey of two bits is stretched to the full range, so level 1 of 3 is
    // 255 / 3 = 85.
    const Case cases[] = {
        {"rgb",
         {PNG_COLOR_TYPE_RGB, 8, {{128, 64, 0}, {0, 200, 255}, {1, 2, 3}}},
         {{128, 64, 0}, {0, 200, 255}, {1, 2, 3}}},
        {"rgb with a transparent colour",
         {PNG_COLOR_TYPE_RGB, 8, {{10, 20, 30}, {128, 64, 0}}, png_color_16{0, 10, 20, 30, 0}},
         {{0, 0, 0, 0}, {128, 64, 0}}},
        {"rgba",
         {PNG_COLOR_TYPE_RGBA, 8, {{128, 64, 0, 255}, {255, 0, 255, 128}, {255, 255, 255, 0}}},
         {{128, 64, 0}, {128, 0, 128, 128}, {0, 0, 0, 0}}},
        {"grey", {PNG_COLOR_TYPE_GRAY, 8, {{128}, {0}, {255}}}, {{128, 128, 128}, {0, 0, 0}, {255, 255, 255}}},
        {"two-bit grey",
         {PNG_COLOR_TYPE_GRAY, 2, {{0}, {1}, {2}, {3}}},
         {{0, 0, 0}, {85, 85, 85}, {170, 170, 170}, {255, 255, 255}}},
        {"grey with a transparent level",
         {PNG_COLOR_TYPE_GRAY, 8, {{128}, {7}}, png_color_16{0, 0, 0, 0, 7}},
         {{128, 128, 128}, {0, 0, 0, 0}}},
        {"grey and alpha",
         {PNG_COLOR_TYPE_GRAY_ALPHA, 8, {{128, 255}, {200, 0}, {255, 128}}},
         {{128, 128, 128}, {0, 0, 0, 0}, {128, 128, 128, 128}}},
        {"palette with alpha",
         {PNG_COLOR_TYPE_PALETTE, 8, {{0}, {1}, {2}}},
         {{255, 0, 0}, {0, 64, 128, 128}, {128, 64, 32}}},
        {"four-bit palette", {PNG_COLOR_TYPE_PALETTE, 4, {{2}, {0}}}, {{128, 64, 32}, {255, 0, 0}}},
        {"16-bit rgb",
         {PNG_COLOR_TYPE_RGB, 16, {{0x10FF, 0xFF00, 0x8080}, {0, 0xFFFF, 0x7F7F}}},
         {{17, 254, 128}, {0, 255, 127}}},
        {"16-bit rgba",
         {PNG_COLOR_TYPE_RGBA,
          16,
          {{0xFFFF, 0, 0xFFFF, 0x8080}, {0x10FF, 0x10FF, 0x10FF, 0xFFFF}, {0xFFFF, 0xFFFF, 0xFFFF, 0}}},
         {{128, 0, 128, 128}, {17, 17, 17}, {0, 0, 0, 0}}},
        {"16-bit grey", {PNG_COLOR_TYPE_GRAY, 16, {{0x10FF}, {0xFF00}}}, {{17, 17, 17}, {254, 254, 254}}},
        {"16-bit grey and alpha",
         {PNG_COLOR_TYPE_GRAY_ALPHA, 16, {{0xFFFF, 0x8080}, {0x10FF, 0xFFFF}, {0xFFFF, 0}}},
         {{128, 128, 128, 128}, {17, 17, 17}, {0, 0, 0, 0}}},
    };
    for (const Case& each : cases) {
        std::vector<Pixel> expected(kSide * kSide);
        for (std::size_t i = 0; i < expected.size(); ++i) expected[i] = each.decoded[i % each.decoded.size()];
        for (const bool interlaced : {false, true}) {
            // Neither interlacing nor a stated gamma may change the result: the samples are to
            // come out as stored, without any gamma correction.
            for (const bool linear : {false, true}) {
                PngFile file = each.file;
                file.interlaced = interlaced;
                file.linear = linear;
                const auto image = Image::DecodePng(file.Write());
                ASSERT_TRUE(image) << each.kind;
                EXPECT_EQ(image->width, kSide);
                EXPECT_EQ(Pixels(*image), expected)
                    << each.kind << (interlaced ? ", interlaced" : "") << (linear ? ", gamma 1.0" : "");
            }
        }
    }
}

TEST(Pictures, AreRefusedUnlessWhole) {
    const std::string whole = PngFile{PNG_COLOR_TYPE_RGB, 8, {{128, 64, 0}}}.Write();
    ASSERT_TRUE(Image::DecodePng(whole));
    // A chunk is a 4-byte length, a 4-byte type, its data and a 4-byte checksum, so the chunk
    // starts 4 bytes before its type.
    const std::size_t end = whole.rfind("IEND") - 4;  // where the last chunk, with its length first, begins
    // The cuts leave the signature alone, half of what comes before the last chunk, everything but
    // the last chunk, and everything but the last byte of its checksum.
    for (const std::size_t length : {std::size_t{8}, end / 2, end, whole.size() - 1}) {
        EXPECT_FALSE(Image::DecodePng(whole.substr(0, length))) << length << " of " << whole.size() << " bytes";
    }
}

}  // namespace
}  // namespace engine
