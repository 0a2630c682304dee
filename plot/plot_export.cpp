#include "plot/plot_export.h"
