#include "EmbeddedFiles.h"

#include <QtGlobal>

void LoadEmbeddedFiles() {
    // Also keeps the linker from dropping the resource object out of the static library.
    Q_INIT_RESOURCE(setup_files);
}
