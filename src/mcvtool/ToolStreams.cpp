/*
 * One lazily created static stream each for standard output and standard error.
 */
#include "ToolStreams.h"

QTextStream& Out() {
    static QTextStream stream(stdout);
    return stream;
}

QTextStream& Err() {
    static QTextStream stream(stderr);
    return stream;
}
