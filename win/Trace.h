#pragma once
// One line to the debugger output, followed by CR LF.
void TraceLine(const char* message);
