// The five residues modulo 5 as the arithmetic writes them, for the tests' oracles: standard
// library only, so that the core's tests and its fuzzer share them with the dialog's.
#pragma once

#include <string_view>

// The balanced texts of the residues 0 to 4, indexed by the residue itself.
inline constexpr const char *kResidueText[5] = {"0", "1", "2", "-2", "-1"};

// The residue a text stands for, or -1 when it is none of the five.
int ResidueOf(std::string_view text);
// The residue whose product with this nonzero one is 1, found by trying each.
int InverseModFive(int residue);
