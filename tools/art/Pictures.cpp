#include "Pictures.h"

#include <png.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

namespace scrapline {
namespace {

void Run(std::vector<std::string> command) {
    std::vector<char*> arguments;
    for (std::string& argument : command) {
        arguments.push_back(argument.data());
    }
    arguments.push_back(nullptr);

    pid_t child = 0;
    int status = 0;
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0 ||
        waitpid(child, &status, 0) != child || status != 0) {
        throw std::runtime_error(command[0] + " failed");
    }
}

Bitmap ReadPng(const std::filesystem::path& file) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (png_image_begin_read_from_file(&image, file.c_str()) == 0) {
        throw std::runtime_error(image.message);
    }
    image.format = PNG_FORMAT_BGRA;
    Bitmap bitmap(glm::ivec2{image.width, image.height});
    if (png_image_finish_read(&image, nullptr, bitmap.Pixels().data(), 0, nullptr) == 0) {
        throw std::runtime_error(image.message);
    }
    bitmap.Premultiply();
    return bitmap;
}

}  // namespace

Bitmap RenderSvg(const std::filesystem::path& svg, glm::ivec2 size) {
    const std::string png = svg.string() + ".png";
    Run({"rsvg-convert", "-w", std::to_string(size.x), "-h", std::to_string(size.y), "-o", png, svg.string()});
    Bitmap bitmap = ReadPng(png);
    std::filesystem::remove(png);
    return bitmap;
}

void WritePng(Bitmap bitmap, const std::filesystem::path& file) {
    bitmap.Unpremultiply();
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(bitmap.Size().x),
                    .height = static_cast<png_uint_32>(bitmap.Size().y),
                    .format = PNG_FORMAT_BGRA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    if (png_image_write_to_file(&image, file.c_str(), 0, bitmap.Pixels().data(), 0, nullptr) == 0) {
        throw std::runtime_error(file.string() + ": " + image.message);
    }
}

}  // namespace scrapline
