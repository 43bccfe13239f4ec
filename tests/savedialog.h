// Plays the user's part in the file dialog that saving a picture opens.
#pragma once

#include <QString>

#include <functional>

// Does what opens the dialog, and answers it with the path as a user types it and presses
// Save; on the offscreen platform the desktop's dialog is Qt's own.
void AnswerTheSaveDialog(const std::function<void()> &ask, const QString &path);
