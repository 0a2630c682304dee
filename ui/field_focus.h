#pragma once

class QLineEdit;

namespace ui {

// Puts the focus in the box with its whole text selected, so that what the
// user types next replaces it; an empty box gets the caret at its start.
void FocusWholeText(QLineEdit* box);

}  // namespace ui
