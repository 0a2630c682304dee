#include "calc/report_content.h"
