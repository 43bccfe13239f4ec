// What the program says when no window system can start: its own line first, saying why, then
// the toolkit's reason, and status 1.
#pragma once

#include <QtGlobal>

class Translations;

// The language of the lines below, which may be said before Qt's application object exists;
// without it, English. The translations must outlive the start.
void SayTheStartIn(const Translations &language);

// Holds back what Qt says while its window system starts, so that, when it cannot start, the
// program's own line comes first; debug output, which the user turned on, goes out at once.
// Returns the message handler it replaced.
QtMessageHandler HoldBackStartupMessages();

// Says in one line why no window can open, then Qt's first complaint, and ends with status 1.
[[noreturn]] void EndWithoutAWindowSystem();

// The window system has started: what Qt said meanwhile goes out now, and anything later at
// once.
void ReleaseStartupMessages();
