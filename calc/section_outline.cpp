#include "calc/section_outline.h"
