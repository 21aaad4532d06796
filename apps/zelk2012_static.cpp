/*
 * Passes control to program_main and returns its result as exit status.
 */
#include "run/run.h"

int main() { return zelk::program_main(); }
