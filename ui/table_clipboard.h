#pragma once

#include <string>

namespace ui {

// Puts a table on the clipboard as one item in two forms: tab-separated text,
// which pastes into a spreadsheet cell by cell, and text/csv for the
// programs that ask for it.
void CopyTable(const std::string& tab_separated, const std::string& comma_separated);

}  // namespace ui
