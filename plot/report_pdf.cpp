#include "plot/report_pdf.h"
