/*
 * Lists the speeds in rising order, standstill first; index 6 is one degree a tick.
 */
#include "scene/SpeedTable.h"

const double SpeedTable[speedCount] = {0.0,  0.03125, 0.0625, 0.125, 0.25, 0.5,  1.0,
                                       2.0,  3.0,     4.0,    5.0,   6.0,  8.0,  9.0,
                                       10.0, 12.0,    15.0,   18.0,  20.0, 24.0, 30.0};
