// What issues a dialog's commands besides its buttons: keys, and entries of its fields' context
// menus. Each names a command id, which reaches the message map as a button's click does.
#pragma once

// The function keys, numbered as on the keyboard: VK_F1 + 1 is F2.
constexpr int VK_F1 = 0x70;
constexpr int VK_F2 = 0x71;
constexpr int VK_F12 = 0x7B;

// A key of the dialog, pressed wherever the focus is in its window.
struct Accelerator
{
    int key; // VK_F1 to VK_F12
    int commandId;
};

// An entry that every field's context menu adds below its own; it shows the key that an
// accelerator binds to the same command.
struct MenuItem
{
    int commandId;
    const char *text;
};
