/*
 * Reads and writes whole PNG files through libpng's simplified interface, turning the straight
 * alpha that PNG stores into premultiplied alpha on the way in and back again on the way out.
 */
#include "platform/desktop/graphics/PictureFile.h"

#include <png.h>

#include <stdexcept>
#include <string>

namespace scrapline {
namespace {

[[noreturn]] void Fail(const std::string& verb, const std::filesystem::path& file, const png_image& image) {
    throw std::runtime_error("Cannot " + verb + ' ' + file.string() + ": " + image.message);
}

}  // namespace

Bitmap PictureFile::Load(const std::filesystem::path& file) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (png_image_begin_read_from_file(&image, file.c_str()) == 0) {
        Fail("load", file, image);
    }
    // Set between the two calls: the first fills in the file's own format, and the second converts
    // the pixels to the one that stands here.
    image.format = PNG_FORMAT_BGRA;
    Bitmap bitmap(glm::ivec2{image.width, image.height});
    if (png_image_finish_read(&image, nullptr, bitmap.Pixels().data(), 0, nullptr) == 0) {
        Fail("load", file, image);
    }
    bitmap.Premultiply();
    return bitmap;
}

void PictureFile::Save(Bitmap bitmap, const std::filesystem::path& file) {
    // The bitmap came by value, so a caller that passed a copy keeps its premultiplied pixels.
    bitmap.Unpremultiply();
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(bitmap.Size().x),
                    .height = static_cast<png_uint_32>(bitmap.Size().y),
                    .format = PNG_FORMAT_BGRA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    if (png_image_write_to_file(&image, file.c_str(), 0, bitmap.Pixels().data(), 0, nullptr) == 0) {
        Fail("write", file, image);
    }
}

}  // namespace scrapline
