#include "plot/ticks.h"
