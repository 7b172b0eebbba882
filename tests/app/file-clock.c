// Preloaded into the game, this stops its wall clock at the modification time of the file that CLOCK_FILE names, so
// that a test can let an hour pass with `touch`. The clocks that pace the frames run on.
#include <stdlib.h>
#include <sys/stat.h>
#include <time.h>

int timespec_get(struct timespec* now, int base) {
    struct stat file;
    if (stat(getenv("CLOCK_FILE"), &file) != 0) {
        abort();
    }
    *now = file.st_mtim;
    return base;
}
