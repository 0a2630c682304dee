/*
 * Gives the program a look that does not follow the desktop theme: a style based on Fusion, a
 * palette and a font are installed for the whole application, and single widgets are then coloured
 * through their own palettes. The palette is where these parts meet. The style paints a framed
 * text box from the Base colour and border shades it finds there, so colours set on one box show
 * up without drawing code of their own.
 */
#include "ui/look.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

namespace ui {

StateColours ColoursOf(calc::FieldState state) {
  switch (state) {
    case calc::FieldState::Input:
      return {QColor(255, 255, 255), kCaptionBlue};
    case calc::FieldState::Result:
      return {QColor(204, 204, 255), kCaptionBlue};
    // Text and background are the same colour, so an inactive box looks empty although nothing
    // here clears its text.
    case calc::FieldState::Inactive:
      return {scheme::kButtonFace, scheme::kButtonFace};
  }
  // Reached by a value outside the three cases, which gets the colours of an input box.
  return {scheme::kWindow, kCaptionBlue};
}

QFont WindowFont() {
  const QString family = QFontDatabase::families().contains(QStringLiteral("MS Sans Serif"))
                             ? QStringLiteral("MS Sans Serif")
                             : QStringLiteral("Liberation Sans");
  QFont font(family);
  // 8.25 points at 96 dots per inch; in pixels, so that the captions keep the
  // width of the layout whatever the screen's resolution.
  font.setPixelSize(11);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

namespace {

QPalette SchemePalette() {
  QPalette p;
  const QColor light(255, 255, 255);
  const QColor shadow(128, 128, 128);
  const QColor darkShadow(64, 64, 64);
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    const bool disabled = group == QPalette::Disabled;
    p.setColor(group, QPalette::Window, scheme::kButtonFace);
    p.setColor(group, QPalette::Button, scheme::kButtonFace);
    p.setColor(group, QPalette::Base, disabled ? scheme::kButtonFace : scheme::kWindow);
    p.setColor(group, QPalette::AlternateBase, scheme::kButtonFace);
    p.setColor(group, QPalette::WindowText, disabled ? scheme::kGrayText : scheme::kWindowText);
    p.setColor(group, QPalette::Text, disabled ? scheme::kGrayText : scheme::kWindowText);
    p.setColor(group, QPalette::ButtonText, disabled ? scheme::kGrayText : scheme::kButtonText);
    p.setColor(group, QPalette::PlaceholderText, scheme::kGrayText);
    p.setColor(group, QPalette::BrightText, light);
    // DrawSunkenBorder takes its four shades from Light, Midlight, Dark and Shadow, so a change to
    // these roles alters the text box borders too.
    p.setColor(group, QPalette::Light, light);
    p.setColor(group, QPalette::Midlight, scheme::kButtonFace);
    p.setColor(group, QPalette::Mid, QColor(160, 160, 160));
    p.setColor(group, QPalette::Dark, shadow);
    p.setColor(group, QPalette::Shadow, darkShadow);
    p.setColor(group, QPalette::Highlight, disabled ? shadow : QColor(10, 36, 106));
    p.setColor(group, QPalette::HighlightedText, light);
    p.setColor(group, QPalette::ToolTipBase, QColor(255, 255, 225));
    p.setColor(group, QPalette::ToolTipText, scheme::kWindowText);
    p.setColor(group, QPalette::Link, kCaptionBlue);
  }
  return p;
}

// Fusion with the controls of the desktop the layout was drawn for: tick and
// option marks of 13 pixels, 4 from their caption (with Fusion's larger ones
// "Manning's n given Discharge" would not fit its option), and text boxes in a
// sunken border.
class WindowStyle : public QProxyStyle {
 public:
  WindowStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    switch (metric) {
      case PM_IndicatorWidth:
      case PM_IndicatorHeight:
      case PM_ExclusiveIndicatorWidth:
      case PM_ExclusiveIndicatorHeight:
        return 13;
      case PM_CheckBoxLabelSpacing:
      case PM_RadioButtonLabelSpacing:
        return 4;
      case PM_DefaultFrameWidth:
        // Makes a line edit keep clear the two pixels at its edges that DrawSunkenBorder fills. A
        // null widget fails the cast and gets Fusion's width.
        if (qobject_cast<const QLineEdit*>(widget) != nullptr) return kSunkenBorder;
        return QProxyStyle::pixelMetric(metric, option, widget);
      default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
  }

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    // A line edit whose frame is switched off has line width 0 and is left to Fusion. The null
    // test also turns away options of another type and keeps the uses of option below valid.
    if (element == PE_PanelLineEdit && frame != nullptr && frame->lineWidth > 0) {
      // The background goes first: it fills the whole rectangle and would cover the border if
      // painted after it.
      painter->fillRect(option->rect, option->palette.brush(QPalette::Base));
      DrawSunkenBorder(*painter, option->rect, option->palette);
      return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
  }
};

}  // namespace

void ApplyLook(QApplication& app) {
  // The application takes ownership of the style, so nothing here deletes it.
  app.setStyle(new WindowStyle);
  app.setPalette(SchemePalette());
  app.setFont(WindowFont());
}

void DrawSunkenBorder(QPainter& painter, const QRect& rect, const QPalette& palette) {
  // Filled one-unit strips, not lines: a line's pen is centred on its
  // coordinate, and on a screen above 100 % its lower half falls a pixel
  // inside the box, onto the picture or text it surrounds.
  auto bevel = [&painter](const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
    painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), topLeft);
    painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), topLeft);
    // Painted after the top and left strips, so the bottom-left and top-right corners take this
    // colour. right() and bottom() are the last pixels inside the rectangle: a box 67 wide
    // starting at 0 has right() 66.
    painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
    painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
  };
  bevel(rect, palette.color(QPalette::Dark), palette.color(QPalette::Light));
  // The second ring lies one pixel further in: 65 by 17 for a box of 67 by 19. The two rings
  // together have to match kSunkenBorder.
  bevel(rect.adjusted(1, 1, -1, -1), palette.color(QPalette::Shadow),
        palette.color(QPalette::Midlight));
}

void SetCaptionColour(QWidget* control) {
  QPalette p = control->palette();
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    p.setColor(group, QPalette::WindowText, kCaptionBlue);
    p.setColor(group, QPalette::Text, kCaptionBlue);
  }
  control->setPalette(p);
}

void SetBoxColours(QWidget* box, const QColor& background, const QColor& text) {
  QPalette p = box->palette();
  // Disabled is included here, unlike in SetCaptionColour. Without it a disabled box would fall
  // back to the greys of SchemePalette and no longer show the colours it was given.
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    p.setColor(group, QPalette::Base, background);
    p.setColor(group, QPalette::Text, text);
  }
  box->setPalette(p);
}

}  // namespace ui
