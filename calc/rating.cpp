#include "calc/rating.h"
