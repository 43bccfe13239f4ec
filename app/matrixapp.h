// The application object: runs the main dialog and ends the program when it closes.
#pragma once

#include "framework/winapp.h"

class CMatrixApp : public CWinApp
{
public:
    CMatrixApp();

    bool InitInstance() override;
    const MessageMap *GetMessageMap() const override;
};
