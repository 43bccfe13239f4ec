// Ending the program in one line and with status 1 when its display goes away while it runs.
#pragma once

#include <QtGlobal>

// From here on every message of Qt's goes on to next and is then followed by a look at the
// display connection, which ends the program once it has broken.
void EndWhenTheDisplayIsLost(QtMessageHandler next);

// main is returning: Qt may still speak as it ends, when there is no connection left to look
// at, so its messages go straight to next again, and the program ends as main says.
void StopWatchingTheDisplay();
