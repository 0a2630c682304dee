#pragma once

#include <QByteArray>
#include <QtGlobal>

// What a window test program runs on, however it is started: the screen that
// draws nowhere and the C locale, set before the application exists. Run by
// hand, it opens no window and reads no number the way the desktop's locale
// writes it.
inline void UseTheTestPlatform() {
  qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
  qputenv("LC_ALL", QByteArrayLiteral("C"));
}
