#pragma once

#include <QString>
#include <span>

#include "calc/field.h"
#include "ui/controls.h"

class QWidget;

namespace ui {

// How assistive technology sees the window's controls: an option button that
// it selects is clicked, as the user clicks it; pictures are images and frames
// are groups. Before the first control exists: under a screen reader Qt makes
// a control's interface as the control is created, and keeps it.
void InstallAccessibility();

// Tells assistive technology what the controls show by place and picture:
// each text box is named after the label that captions it, or as its row
// says where none does (the grid's cells, by point and column), each picture
// says what it shows, each captioned frame is named by its caption and each
// point button says where it goes.
void DescribeControls(std::span<const BuiltControl> controls);

// A field's state in words. The binding keeps each box's accessible
// description to its field's state, as it keeps its colours.
QString StateDescription(calc::FieldState state);
void DescribeState(QWidget* box, calc::FieldState state);

}  // namespace ui
