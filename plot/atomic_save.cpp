#include "plot/atomic_save.h"
