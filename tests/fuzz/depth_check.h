#pragma once

#include "calc/depth_search.h"
#include "hydraulics/flow_case.h"

namespace fuzz {

// The depth a search shows against the exact normal depth of the flow
// details for the same case, within what the search's stop rule allows: a
// march that ended on its step has the root within two of its last steps;
// one that ended on its residual has Manning's equation hold at the shown
// depth to within the residual's tolerance, which is the tolerance on the
// depth that the residual's slope gives between the two depths. The
// single-precision working of the residual widens both by its rounding.
// `typed` is the case as the sheet held it before the search; the residual
// is taken on its numbers as the sheet reads them, in single precision.
void CheckFoundDepth(const calc::FlowCase& typed, const calc::DepthSearchResult& search,
                     double shown_depth);

}  // namespace fuzz
