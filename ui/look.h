#pragma once

#include <QColor>
#include <QFont>

#include "calc/field.h"

class QApplication;
class QPainter;
class QPalette;
class QRect;
class QWidget;

namespace ui {

// The desktop colours the window is drawn in. They are pinned here, not taken
// from the desktop, so that a platform theme cannot change what a field's
// state looks like.
namespace scheme {
inline const QColor kButtonFace{212, 208, 200};
inline const QColor kWindow{255, 255, 255};
inline const QColor kWindowText{0, 0, 0};
inline const QColor kButtonText{0, 0, 0};
inline const QColor kTitleBarText{255, 255, 255};
inline const QColor kGrayText{128, 128, 128};
}  // namespace scheme

// Captions, options, labels and field texts are blue throughout.
inline const QColor kCaptionBlue{0, 0, 255};

struct StateColours {
  QColor background;
  QColor text;
};
StateColours ColoursOf(calc::FieldState state);

// "MS Sans Serif" where it is installed; otherwise Liberation Sans, which has
// nearly its widths (the face fontconfig would pick in its place is wider, and
// the longest captions would not fit their boxes).
QFont WindowFont();

// Style, palette and font of the whole program; before any widget exists, so
// that every widget starts with them.
void ApplyLook(QApplication& app);

// Gives a control the blue text of the window's captions; a disabled control
// keeps the greyed text of the palette.
void SetCaptionColour(QWidget* control);
// The sunken border of text boxes and picture boxes, two pixels wide: shadow
// above and left, highlight below and right.
inline constexpr int kSunkenBorder = 2;
void DrawSunkenBorder(QPainter& painter, const QRect& rect, const QPalette& palette);

// The background and text colours of a text box.
void SetBoxColours(QWidget* box, const QColor& background, const QColor& text);

}  // namespace ui
