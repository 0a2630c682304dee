#include "plot/plot_colors.h"
