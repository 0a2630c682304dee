#pragma once

#include <QString>

// The numbers in the plots' labels and readout, the same in every locale.
namespace drawing {

// At most four significant digits with trailing zeros dropped: "3.36",
// "44.1", "120.3", "0.0123"; a whole number from 10,000 up ("12346"); never
// "-0".
QString ShortNumber(double value);

}  // namespace drawing
