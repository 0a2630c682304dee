#include "plot/section_plot.h"
