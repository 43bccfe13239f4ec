// The ids of the main dialog's controls and commands, and of the program's icon.
#pragma once

constexpr int IDR_MAINFRAME = 128;

constexpr int IDC_COMBO_A = 1000; // top left
constexpr int IDC_COMBO_B = 1001; // top right
constexpr int IDC_COMBO_D = 1002; // bottom right: the bottom row runs against reading order
constexpr int IDC_COMBO_C = 1003; // bottom left
constexpr int IDC_MAKE_DETERMINANT_1 = 1004;
constexpr int IDC_CALCULATE = 1005;
constexpr int IDC_POWER1 = 1006;
constexpr int IDC_POWER2 = 1007;
constexpr int IDC_POWER3 = 1008;
constexpr int IDC_POWER4 = 1009;
constexpr int IDC_POWER5 = 1010;
constexpr int IDC_POWER6 = 1011;
constexpr int IDC_MAKE_DETERMINANT_2 = 1012;
constexpr int IDC_MAKE_DETERMINANT_MINUS1 = 1013;
constexpr int IDC_MAKE_DETERMINANT_MINUS2 = 1014;
constexpr int IDC_ACTION1 = 1016;
constexpr int IDC_ACTION2 = 1017;
constexpr int IDC_ACTION3 = 1018;
constexpr int IDC_ACTION4 = 1019;
constexpr int IDC_ACTION5 = 1020;
constexpr int IDC_ACTION6 = 1021;

// Commands that no button issues.
constexpr int ID_SHOW_ACTION_PICTURE = 32771; // the picture of A's action (F2)
