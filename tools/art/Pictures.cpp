/*
 * Rasterises an SVG by running rsvg-convert, which writes a PNG beside it that is loaded and then
 * deleted.
 */
#include "Pictures.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

#include "platform/desktop/graphics/PictureFile.h"

namespace scrapline {
namespace {

// The strings are taken by value because the argument list needs writable pointers, which stay
// good until the child has ended.
void Run(std::vector<std::string> command) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& argument : command) {
        arguments.push_back(argument.data());
    }
    arguments.push_back(nullptr);

    pid_t child = 0;
    int status = 0;
    // The wait comes only after a successful spawn. Any status but 0 counts as failure, whether an
    // exit code or a signal.
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0 ||
        waitpid(child, &status, 0) != child || status != 0) {
        throw std::runtime_error(command[0] + " failed");
    }
}

}  // namespace

Bitmap RenderSvg(const std::filesystem::path& svg, glm::ivec2 size) {
    const std::string png = svg.string() + ".png";
    Run({"rsvg-convert", "-w", std::to_string(size.x), "-h", std::to_string(size.y), "-o", png, svg.string()});
    Bitmap bitmap = PictureFile::Load(png);
    std::filesystem::remove(png);
    return bitmap;
}

}  // namespace scrapline
