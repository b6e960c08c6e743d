// Least body until the design decoder lands: a design loads when its file can be read.
#include "game/files/track_design_file.h"

#include "game/files/filer.h"

int track_design_load(int location, const char* name) {
    FilerHandle* file = filer_open_read(name, location, true);
    if (!file)
        return 0;
    filer_close(file);
    return 1;
}
