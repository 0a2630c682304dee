#pragma once

#include <QKeySequence>

namespace ui {

// Opens the flow details from the main window.
inline QKeySequence OpenDetailsKeys() { return QKeySequence(Qt::CTRL | Qt::Key_D); }
// Copies the inputs, results and details, in either window.
inline QKeySequence CopyDetailsKeys() { return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C); }

// Saves the report as a PDF, and prints it, in the details window.
inline QKeySequence SaveReportKeys() { return QKeySequence(Qt::CTRL | Qt::Key_S); }
inline QKeySequence PrintReportKeys() { return QKeySequence(Qt::CTRL | Qt::Key_P); }

}  // namespace ui
