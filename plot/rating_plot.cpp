#include "plot/rating_plot.h"
