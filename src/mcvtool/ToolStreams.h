#pragma once
// The tool's standard output and standard error, one stream each for every command.

#include <QTextStream>

QTextStream& Out();
QTextStream& Err();
