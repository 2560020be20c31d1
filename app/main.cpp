/*
 * Hands control to ProgramEntry, which never returns to main.
 */
#include "ProgramEntry.h"

int main(int argc, char** argv) { tv::app::ProgramEntry(argc, argv); }
